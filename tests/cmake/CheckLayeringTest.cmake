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

# The tree as it is.
set(tree ${WORK_DIR}/as-is)
fresh_copy(${tree})
run_check(${tree} result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check refuses the unchanged tree:\n${output}")
endif()

# A back edge: the records include the network layer above them.
set(tree ${WORK_DIR}/back-edge)
fresh_copy(${tree})
file(WRITE ${tree}/Classes/model/PlantedBackEdge.h "#pragma once\n\n#include \"Classes/net/APISDK.h\"\n")
run_check(${tree} result output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check let a back edge from model to net through:\n${output}")
endif()
if(NOT output MATCHES "Classes/model/PlantedBackEdge.h" OR NOT output MATCHES "does not declare that it uses net")
    message(FATAL_ERROR "the check failed without naming the planted back edge:\n${output}")
endif()

# A folder that nobody declared.
set(tree ${WORK_DIR}/undeclared-folder)
fresh_copy(${tree})
file(WRITE ${tree}/Classes/planted/Planted.cpp "#include \"Classes/model/Claim.h\"\n")
run_check(${tree} result output)
if(result EQUAL 0 OR NOT output MATCHES "Classes/planted: a folder that Classes/CMakeLists.txt does not declare")
    message(FATAL_ERROR "the check let an undeclared folder through:\n${output}")
endif()

# The client including the programs built on top of it.
set(tree ${WORK_DIR}/includes-app)
fresh_copy(${tree})
file(WRITE ${tree}/Classes/shell/PlantedProgramInclude.cpp "#include \"App/ClientProgram.h\"\n")
run_check(${tree} result output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check let an include of App/ from the client through:\n${output}")
endif()
if(NOT output MATCHES "Classes/shell/PlantedProgramInclude.cpp" OR NOT output MATCHES "the client never includes App/")
    message(FATAL_ERROR "the check failed without naming the planted include of App/:\n${output}")
endif()

# A declared use that no file of the folder includes: a planted folder declares that it uses
# the records but includes nothing of the client.
set(tree ${WORK_DIR}/unused-use)
fresh_copy(${tree})
file(WRITE ${tree}/Classes/planted/Planted.cpp "#include <string>\n")
set(planted_rules ${WORK_DIR}/planted-rules.cmake)
file(WRITE ${planted_rules} "include(${RULES})\nlist(APPEND JJ_CLIENT_FOLDERS planted)\n"
                            "set(JJ_CLIENT_USES_planted model)\n")
run_check(${tree} result output ${planted_rules})
if(result EQUAL 0)
    message(FATAL_ERROR "the check let a declared use that nothing includes through:\n${output}")
endif()
if(NOT output MATCHES "Classes/planted declares that it uses model, but none of its files includes Classes/model/")
    message(FATAL_ERROR "the check failed without naming the unused declared use:\n${output}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the layering check refuses planted back edges, undeclared folders, includes of App/ "
               "and declared uses that nothing includes")
