# Tests the layering check on a copy of Classes/: the copy passes as it is, and fails, naming
# the file or the folder, once a back edge (a record including the network layer), an undeclared
# folder, an include of the programs (App/) or a declared use that nothing includes is planted
# in it. Run as
#   cmake -DSOURCE_DIR=<repo> -DRULES=<build>/client_layers.cmake -DWORK_DIR=<scratch> -P CheckLayeringTest.cmake
cmake_minimum_required(VERSION 3.25)

set(check ${SOURCE_DIR}/cmake/CheckLayering.cmake)

# run_check(<tree> <result var> <output var> [<rules file>]): the rules of the build unless given.
function(run_check tree out_result out_output)
    set(rules ${RULES})
    if(ARGC GREATER 3)
        set(rules ${ARGV3})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DRULES=${rules} -P ${check}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

function(fresh_copy tree)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    file(COPY ${SOURCE_DIR}/Classes DESTINATION ${tree})
endfunction()

# expect_refused(<case> <planted file> <its text> <what> <texts the refusal names...>
#                [RULES <rules file>]): a fresh copy with the file planted fails the check, and
# its report holds every text given.
function(expect_refused case planted text what)
    cmake_parse_arguments(ARG "" "RULES" "" ${ARGN})
    set(tree ${WORK_DIR}/${case})
    fresh_copy(${tree})
    file(WRITE ${tree}/${planted} "${text}")
    run_check(${tree} result output ${ARG_RULES})
    if(result EQUAL 0)
        message(FATAL_ERROR "the check let ${what} through:\n${output}")
    endif()
    foreach(named IN LISTS ARG_UNPARSED_ARGUMENTS)
        if(NOT output MATCHES "${named}")
            message(FATAL_ERROR "the check refused ${what} without naming '${named}':\n${output}")
        endif()
    endforeach()
endfunction()

# The tree as it is.
set(tree ${WORK_DIR}/as-is)
fresh_copy(${tree})
run_check(${tree} result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check refuses the unchanged tree:\n${output}")
endif()

# A back edge: the records include the network layer above them.
expect_refused(back-edge Classes/model/PlantedBackEdge.h "#pragma once\n\n#include \"Classes/net/APISDK.h\"\n"
               "a back edge from model to net" "Classes/model/PlantedBackEdge.h" "does not declare that it uses net")

# A folder that nobody declared.
expect_refused(undeclared-folder Classes/planted/Planted.cpp "#include \"Classes/model/Claim.h\"\n"
               "an undeclared folder" "Classes/planted: a folder that Classes/CMakeLists.txt does not declare")

# The client including the programs built on top of it.
expect_refused(includes-app Classes/shell/PlantedProgramInclude.cpp "#include \"App/ClientProgram.h\"\n"
               "an include of App/ from the client" "Classes/shell/PlantedProgramInclude.cpp"
               "the client never includes App/")

# A declared use that no file of the folder includes: a planted folder declares that it uses
# the records but includes nothing of the client.
set(planted_rules ${WORK_DIR}/planted-rules.cmake)
file(WRITE ${planted_rules} "include(${RULES})\nlist(APPEND JJ_CLIENT_FOLDERS planted)\n"
                            "set(JJ_CLIENT_USES_planted model)\n")
expect_refused(unused-use Classes/planted/Planted.cpp "#include <string>\n" "a declared use that nothing includes"
               "Classes/planted declares that it uses model, but none of its files includes Classes/model/"
               RULES ${planted_rules})

file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the layering check refuses planted back edges, undeclared folders, includes of App/ "
               "and declared uses that nothing includes")
