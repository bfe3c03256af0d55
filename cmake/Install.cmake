# cmake --install: the runnable tree under the prefix (default /opt/tvr7) as <prefix>/Version.ini
# and <prefix>/V300/, and the desktop's entries: links in bin/, the menu entry, the icon and
# the data files' MIME type. TVR7_DESKTOP_PREFIX puts the desktop's entries elsewhere (the
# package gives /usr, so the menu and the shell find them); empty keeps them under the prefix.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX /opt/tvr7 CACHE PATH "Where cmake --install puts tvr7" FORCE)
endif()
set(TVR7_DESKTOP_PREFIX "" CACHE STRING
    "Absolute folder for bin/ links and share/ desktop files; empty: the install prefix")

set(TVR7_PROGRAM_FOLDER_NAME V300)
if(TVR7_DESKTOP_PREFIX)
    set(TVR7_DESKTOP_DIR ${TVR7_DESKTOP_PREFIX})
else()
    set(TVR7_DESKTOP_DIR .)
endif()

# The 48 px icon, painted from the same shapes as the scalable one.
set(TVR7_ICON_PNG ${CMAKE_BINARY_DIR}/desktop/tvr7.png)
add_custom_command(
    OUTPUT ${TVR7_ICON_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tvr7-splash> ${TVR7_ICON_PNG} icon 48
    DEPENDS tvr7-splash
    COMMENT "Painting the 48 px icon")
add_custom_target(tvr7_icon ALL DEPENDS ${TVR7_ICON_PNG})

install(FILES ${TVR7_DIST_DIR}/Version.ini DESTINATION .)
install(TARGETS tvr7 tvr7-cli tvr7-radiosim RUNTIME DESTINATION ${TVR7_PROGRAM_FOLDER_NAME})
install(FILES ${TVR7_PROGRAM_DIR}/dec.tbl ${TVR7_PROGRAM_DIR}/StartE.jpg
              ${TVR7_PROGRAM_DIR}/StartC.jpg
        DESTINATION ${TVR7_PROGRAM_FOLDER_NAME})
install(FILES ${TVR7_PROGRAM_DIR}/language/english.ini ${TVR7_PROGRAM_DIR}/language/chinese.ini
        DESTINATION ${TVR7_PROGRAM_FOLDER_NAME}/language)
# The first-run settings from the sources: the build tree's copy holds whatever its runs wrote.
install(FILES ${CMAKE_SOURCE_DIR}/data/language/mysetup.ini
        DESTINATION ${TVR7_PROGRAM_FOLDER_NAME}/language)
install(DIRECTORY ${TVR7_PROGRAM_DIR}/Init DESTINATION ${TVR7_PROGRAM_FOLDER_NAME}
        FILES_MATCHING PATTERN "*.dat")

# The menu entry names the installed program by its full path, wherever the prefix ends up.
set(TVR7_DESKTOP_FILE ${CMAKE_BINARY_DIR}/desktop/tvr7.desktop)
# Links beside the desktop's entries: relative ones under the prefix, absolute ones elsewhere.
if(TVR7_DESKTOP_PREFIX)
    set(TVR7_LINK_FOLDER "${TVR7_DESKTOP_PREFIX}")
    set(TVR7_LINK_TARGET "\${CMAKE_INSTALL_PREFIX}/${TVR7_PROGRAM_FOLDER_NAME}")
else()
    set(TVR7_LINK_FOLDER "\${CMAKE_INSTALL_PREFIX}")
    set(TVR7_LINK_TARGET "../${TVR7_PROGRAM_FOLDER_NAME}")
endif()
install(CODE "
    set(TVR7_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TVR7_PROGRAM_FOLDER_NAME}/tvr7\")
    configure_file(\"${CMAKE_SOURCE_DIR}/data/desktop/tvr7.desktop.in\"
                   \"${TVR7_DESKTOP_FILE}\" @ONLY)
    set(bin \"\$ENV{DESTDIR}${TVR7_LINK_FOLDER}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    foreach(program tvr7 tvr7-cli)
        message(STATUS \"Linking: \${bin}/\${program} -> ${TVR7_LINK_TARGET}/\${program}\")
        file(CREATE_LINK \"${TVR7_LINK_TARGET}/\${program}\" \"\${bin}/\${program}\" SYMBOLIC)
    endforeach()
")
install(FILES ${TVR7_DESKTOP_FILE} DESTINATION ${TVR7_DESKTOP_DIR}/share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/tvr7.svg
        DESTINATION ${TVR7_DESKTOP_DIR}/share/icons/hicolor/scalable/apps)
install(FILES ${TVR7_ICON_PNG} DESTINATION ${TVR7_DESKTOP_DIR}/share/icons/hicolor/48x48/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/tvr7-data.xml
        DESTINATION ${TVR7_DESKTOP_DIR}/share/mime/packages RENAME tvr7.xml)
