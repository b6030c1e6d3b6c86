# fizzle_library(<name> <folder> [PUBLIC|PRIVATE <library>...]...)
# The static library fizzle_<name>, made of every source file below the folder but a main.cpp.
function(fizzle_library name folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(fizzle_${name} STATIC ${sources})
    target_include_directories(fizzle_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    if(ARGN)
        target_link_libraries(fizzle_${name} ${ARGN})
    endif()
endfunction()

# fizzle_watched_glob(<variable> <pattern>): the files that match, looked for again at every build, and after
# them a file that lists them and changes only when the list does. A rule that depends on all of these runs
# again when a file is taken away, or put back with an old time, as well as when one changes.
function(fizzle_watched_glob variable pattern)
    file(GLOB found CONFIGURE_DEPENDS ${pattern})
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${variable}.list)
    list(JOIN found "\n" lines)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${lines}\n" @ONLY)
    set(${variable} ${found} ${listing} PARENT_SCOPE)
endfunction()
