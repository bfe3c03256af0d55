# Files of persistence in the runnable tree: Version.ini beside the program folder, the
# language files and mysetup.ini in language/, and the start-up data files in Init/, which
# tvr7-mkinit (tools/mkinit) builds from their readable sources.
find_program(TVR7_ICONV iconv REQUIRED)

set(TVR7_STORAGE_OUTPUTS)

function(tvr7_copy_data source target)
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target}
        DEPENDS ${source} VERBATIM)
    set(TVR7_STORAGE_OUTPUTS ${TVR7_STORAGE_OUTPUTS} ${target} PARENT_SCOPE)
endfunction()

tvr7_copy_data(${CMAKE_CURRENT_SOURCE_DIR}/Version.ini ${TVR7_DIST_DIR}/Version.ini)
tvr7_copy_data(${CMAKE_CURRENT_SOURCE_DIR}/language/english.ini
               ${TVR7_PROGRAM_DIR}/language/english.ini)

# mysetup.ini is written by the program; the build gives a fresh tree its first-run settings
# and leaves an existing one alone.
add_custom_command(OUTPUT ${TVR7_PROGRAM_DIR}/language/mysetup.ini
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_SOURCE_DIR}/language/mysetup.ini
            ${TVR7_PROGRAM_DIR}/language/mysetup.ini
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/language/mysetup.ini VERBATIM)
list(APPEND TVR7_STORAGE_OUTPUTS ${TVR7_PROGRAM_DIR}/language/mysetup.ini)

# The Chinese file is kept as UTF-8 in the repository and read as GBK (code page 936).
add_custom_command(OUTPUT ${TVR7_PROGRAM_DIR}/language/chinese.ini
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TVR7_PROGRAM_DIR}/language
    COMMAND ${TVR7_ICONV} -f UTF-8 -t GBK
            -o ${TVR7_PROGRAM_DIR}/language/chinese.ini
            ${CMAKE_CURRENT_SOURCE_DIR}/language/chinese.utf8.ini
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/language/chinese.utf8.ini VERBATIM)
list(APPEND TVR7_STORAGE_OUTPUTS ${TVR7_PROGRAM_DIR}/language/chinese.ini)

file(GLOB TVR7_INIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/init/*.ini)
foreach(source ${TVR7_INIT_SOURCES})
    get_filename_component(stem ${source} NAME_WE)
    set(target ${TVR7_PROGRAM_DIR}/Init/${stem}.dat)
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TVR7_PROGRAM_DIR}/Init
        COMMAND tvr7-mkinit ${source} ${target}
        DEPENDS ${source} tvr7-mkinit VERBATIM)
    list(APPEND TVR7_STORAGE_OUTPUTS ${target})
endforeach()

add_custom_target(tvr7_storage_data ALL DEPENDS ${TVR7_STORAGE_OUTPUTS})
