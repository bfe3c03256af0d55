# The program's own files: the table file dec.tbl and the splash pictures, painted by
# tvr7-splash (tools/splash) at build time from our own drawing.
configure_file(${CMAKE_CURRENT_LIST_DIR}/app/dec.tbl ${TVR7_PROGRAM_DIR}/dec.tbl COPYONLY)

foreach(picture StartE:english StartC:chinese)
    string(REPLACE ":" ";" parts ${picture})
    list(GET parts 0 name)
    list(GET parts 1 language)
    add_custom_command(
        OUTPUT ${TVR7_PROGRAM_DIR}/${name}.jpg
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:tvr7-splash> ${TVR7_PROGRAM_DIR}/${name}.jpg ${language}
        DEPENDS tvr7-splash
        COMMENT "Painting ${name}.jpg")
    list(APPEND TVR7_SPLASH_PICTURES ${TVR7_PROGRAM_DIR}/${name}.jpg)
endforeach()
add_custom_target(tvr7_splash_pictures ALL DEPENDS ${TVR7_SPLASH_PICTURES})

# The About windows show the program's version.
target_compile_definitions(tvr7gui PRIVATE TVR7_VERSION_TEXT="${PROJECT_VERSION}")
