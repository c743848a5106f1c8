# The client's layering check: every #include "Classes/<folder>/..." in Classes/<x> names x
# itself or a folder x declares it uses (Classes/CMakeLists.txt), and every folder of Classes
# is declared. Run as
#   cmake -DSOURCE_DIR=<tree holding Classes/> -DRULES=<build>/client_layers.cmake -P CheckLayering.cmake
# It lists every offending line and fails when there is one.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT RULES)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<dir> -DRULES=<client_layers.cmake> -P CheckLayering.cmake")
endif()
include(${RULES})

set(problems "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/Classes ${SOURCE_DIR}/Classes/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${SOURCE_DIR}/Classes/${entry} AND NOT entry IN_LIST JJ_CLIENT_FOLDERS)
        string(APPEND problems "\n  Classes/${entry}: a folder that Classes/CMakeLists.txt does not declare")
    endif()
endforeach()

foreach(folder IN LISTS JJ_CLIENT_FOLDERS)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/Classes/${folder}/*.h
         ${SOURCE_DIR}/Classes/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]Classes/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]Classes/([^/\">]+).*$" "\\1" used "${line}")
            if(NOT used STREQUAL folder AND NOT used IN_LIST JJ_CLIENT_USES_${folder})
                string(STRIP "${line}" line)
                string(APPEND problems "\n  ${file}: ${line} (${folder} does not declare that it uses ${used})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Client layering broken:${problems}\n"
                        "Declare the use in Classes/CMakeLists.txt (only of a folder declared above), "
                        "or open the other folder's screen through its routes header.")
endif()
message(STATUS "Client layering holds for: ${JJ_CLIENT_FOLDERS}")
