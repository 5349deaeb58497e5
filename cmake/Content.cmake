# Turns content/ into the folder "content" beside the executables. Each script redoes only what has changed.
find_program(CONTENT_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(content ALL)

# add_content(name SCRIPT file SOURCE folder OUTPUT folder [WATCH pattern...])
function(add_content name)
    cmake_parse_arguments(ARG "" "SCRIPT;SOURCE;OUTPUT" "WATCH" ${ARGN})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS tools/assets/*.py ${ARG_WATCH})
    set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.stamp)
    # The list is an input too, so that removing a file is noticed.
    file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${inputs}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CONTENT_PYTHON} -B tools/assets/${ARG_SCRIPT} ${ARG_SOURCE} ${PROJECT_BINARY_DIR}/${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${inputs} ${stamp}.inputs
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Building ${name}")
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(content ${name})
endfunction()

add_content(art SCRIPT build_art.py SOURCE content/art OUTPUT content/art WATCH content/art/*.svg content/art/*.py)
add_content(sounds SCRIPT build_sounds.py SOURCE content/sound OUTPUT content/sound WATCH content/sound/*)
add_content(data SCRIPT build_data.py SOURCE content OUTPUT content WATCH content/text/* content/config/* content/levels/* content/pages/*)
