file(GLOB_RECURSE content_files CONFIGURE_DEPENDS content/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/content/builtin.zip
    COMMAND thornmarch-pack ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/content
    DEPENDS thornmarch-pack ${content_files}
    COMMENT "Packing the content")
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content/builtin.zip)

foreach(program thornmarch thornmarch-standin thornmarch-drive)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()

if(TARGET thornmarch-drive)
    add_dependencies(thornmarch-drive thornmarch-standin)
endif()
