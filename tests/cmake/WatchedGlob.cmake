# Builds a small project whose rule joins the files of a folder, as the levels' rule reads the boards, and
# checks that the joined file follows the folder when a file is taken away and put back with its old time.
# Run with -DSOURCE=<the project's folder> -DWORK=<a scratch folder> -DGENERATOR=<a CMake generator>.

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/project/parts/a.txt "a")
file(WRITE ${WORK}/project/parts/b.txt "b")
file(WRITE ${WORK}/project/join.cmake [[
file(GLOB parts ${FOLDER}/*.txt)
set(joined "")
foreach(part ${parts})
    file(READ ${part} text)
    string(APPEND joined ${text})
endforeach()
file(WRITE ${OUT} "${joined}")
]])
file(WRITE ${WORK}/project/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(Joined LANGUAGES NONE)
include(${SOURCE}/cmake/Targets.cmake)
fizzle_watched_glob(parts \${PROJECT_SOURCE_DIR}/parts/*.txt)
add_custom_command(OUTPUT joined.txt
    COMMAND \${CMAKE_COMMAND} -DFOLDER=\${PROJECT_SOURCE_DIR}/parts -DOUT=joined.txt -P \${PROJECT_SOURCE_DIR}/join.cmake
    DEPENDS \${parts})
add_custom_target(joined ALL DEPENDS joined.txt)
")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
endfunction()

function(expect_joined step wanted)
    run(${CMAKE_COMMAND} --build ${WORK}/build)
    file(READ ${WORK}/build/joined.txt joined)
    if(NOT joined STREQUAL wanted)
        message(FATAL_ERROR "${step}: the folder joins to \"${wanted}\", but the rule left \"${joined}\"")
    endif()
endfunction()

run(${CMAKE_COMMAND} -G ${GENERATOR} -S ${WORK}/project -B ${WORK}/build)
expect_joined("at first" "ab")
file(COPY ${WORK}/project/parts/b.txt DESTINATION ${WORK}/aside)
file(REMOVE ${WORK}/project/parts/b.txt)
expect_joined("with b taken away" "a")
file(COPY ${WORK}/aside/b.txt DESTINATION ${WORK}/project/parts)
expect_joined("with b put back" "ab")
