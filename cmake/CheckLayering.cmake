# The client's layering check: every #include "Classes/<folder>/..." in Classes/<x> names x
# itself or a folder x declares it uses (Classes/CMakeLists.txt); every declared use is one that
# some file of x includes (a stale declaration would let a back edge in unnoticed later); every
# folder of Classes is declared; and nothing in Classes includes the programs, the renderer, the
# Sandbox, the tests or the benchmarks and fuzz targets, which are built on top of the client or
# beside it. Run as
#   cmake -DSOURCE_DIR=<tree holding Classes/> -DRULES=<build>/client_layers.cmake -P CheckLayering.cmake
# It lists every offending line and fails when there is one.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT RULES)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<dir> -DRULES=<client_layers.cmake> -P CheckLayering.cmake")
endif()
include(${RULES})

# The top-level folders of the repository that the client may never include.
set(outside_client App Render Sandbox tests bench fuzz)

set(problems "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/Classes ${SOURCE_DIR}/Classes/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${SOURCE_DIR}/Classes/${entry} AND NOT entry IN_LIST JJ_CLIENT_FOLDERS)
        string(APPEND problems "\n  Classes/${entry}: a folder that Classes/CMakeLists.txt does not declare")
    endif()
endforeach()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]")
foreach(folder IN LISTS JJ_CLIENT_FOLDERS)
    set(included "")
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/Classes/${folder}/*.h
         ${SOURCE_DIR}/Classes/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${include_line}[^/\">]+/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "${include_line}([^/\">]+)/.*$" "\\1" top "${line}")
            string(STRIP "${line}" line)
            if(top IN_LIST outside_client)
                string(APPEND problems "\n  ${file}: ${line} (the client never includes ${top}/)")
                continue()
            endif()
            if(NOT top STREQUAL "Classes")
                continue()
            endif()
            string(REGEX REPLACE "${include_line}Classes/([^/\">]+).*$" "\\1" used "${line}")
            list(APPEND included ${used})
            if(NOT used STREQUAL folder AND NOT used IN_LIST JJ_CLIENT_USES_${folder})
                string(APPEND problems "\n  ${file}: ${line} (${folder} does not declare that it uses ${used})")
            endif()
        endforeach()
    endforeach()
    foreach(used IN LISTS JJ_CLIENT_USES_${folder})
        if(NOT used IN_LIST included)
            string(APPEND problems "\n  Classes/${folder} declares that it uses ${used}, "
                                   "but none of its files includes Classes/${used}/")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Client layering broken:${problems}\n"
                        "Declare a use in Classes/CMakeLists.txt (only of a folder declared above) and drop "
                        "one no longer used, or open the other folder's screen through its routes header.")
endif()
message(STATUS "Client layering holds for: ${JJ_CLIENT_FOLDERS}")
