# add_layer(name FOLDERS folder... [USES target...] [WRAPS target...])
#
# A library of every source file in the folders, except a main.cpp. Its include path holds links to just those folders,
# so an include that points up the layers does not compile. USES is passed on to its users; WRAPS is not.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${link} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
endfunction()

# add_program(name source... USES target...)
#
# An executable in the top of the build folder, beside the content that it needs.
function(add_program name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    add_dependencies(${name} content)
    if(TROTWELL_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/sanitizers/LeakChecker.cpp)
    endif()
endfunction()
