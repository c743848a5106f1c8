# Tests the layering check on a copy of Classes/: the copy passes as it is, and fails, naming
# the file, once a back edge (a record including the network layer) or an undeclared folder is
# planted in it. Run as
#   cmake -DSOURCE_DIR=<repo> -DRULES=<build>/client_layers.cmake -DWORK_DIR=<scratch> -P CheckLayeringTest.cmake
cmake_minimum_required(VERSION 3.25)

set(check ${SOURCE_DIR}/cmake/CheckLayering.cmake)

function(run_check tree out_result out_output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DRULES=${RULES} -P ${check}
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

file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the layering check refuses planted back edges and undeclared folders")
