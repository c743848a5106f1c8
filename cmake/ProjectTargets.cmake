# Helpers shared by the per-folder build files. Sources are gathered by glob so that adding a
# file never means editing a shared list.

# Precompiled headers. Parsing the same heavy headers (the JSON library, the standard library,
# GoogleTest, the platform's views) in every file was most of the build, and a precompiled
# header per target compiled them once per target again; so there are only a few, each built
# once and reused by every target whose compile flags and definitions are the same (GCC refuses
# a precompiled header built with other definitions, with a -Winvalid-pch warning):
#   jj_library_pch  the platform and client libraries;
#   jj_test_pch     the test programs, which all link the same test libraries (jj_test_deps).
# A target with definitions of its own (Qt's, the Sandbox's) passes OWN_PCH and builds its own.
set(JJ_LIBRARY_PCH_HEADERS
    <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
    <vector> <nlohmann/json.hpp>
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/Value.h"
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/RunLoop.h"
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/UserDefaults.h"
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/NotificationCenter.h"
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/Config.h"
    "${PROJECT_SOURCE_DIR}/Platform/Foundation/Log.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/View.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/ViewController.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/Label.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/Button.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/TextField.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/ImageView.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/TableView.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/NavigationController.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/Storyboard.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/ProgressHUD.h"
    "${PROJECT_SOURCE_DIR}/Platform/UIKit/Screen.h")
set(JJ_TEST_PCH_HEADERS ${JJ_LIBRARY_PCH_HEADERS}
    <filesystem> <thread> <gtest/gtest.h> <gmock/gmock.h>
    "${PROJECT_SOURCE_DIR}/Platform/Testing/PlatformTestScope.h"
    "${PROJECT_SOURCE_DIR}/Platform/Testing/ScreenDriver.h")

# Everyday (Dev) builds compile test programs without optimisation: they are built far more
# often than they run long, and the code under test keeps the build's own flags.
set(JJ_TEST_COMPILE_OPTIONS $<$<CONFIG:Dev>:-O0>)

# The holder of a shared precompiled header: an otherwise empty library.
function(jj_pch_holder target)
    set(source ${CMAKE_BINARY_DIR}/${target}.cpp)
    file(WRITE ${source} "// holds the precompiled header shared by the targets that reuse it\n")
    add_library(${target} STATIC ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# jj_library(<target> <folder...> [DEPS <libs...>] [OWN_PCH])
function(jj_library target)
    cmake_parse_arguments(ARG "OWN_PCH" "" "DEPS" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A layer whose first files have not landed yet still builds, as an empty library.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${placeholder} "// no sources yet\n")
        set(sources ${placeholder})
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_OWN_PCH)
        target_precompile_headers(${target} PRIVATE ${JJ_LIBRARY_PCH_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM jj_library_pch)
    endif()
endfunction()

# jj_tests(<name> <folder...> DEPS <libs...> [OWN_PCH] [PROPERTIES <ctest properties...>]
#          [SHARDS <n>] [SANITIZED_SHARDS <n>] [SANITIZED_ENVIRONMENT <VAR=value...>]): a
# GoogleTest program of the tests in the folders; skipped while they have no sources yet. SHARDS
# runs it in n shards in every build, for a program of many short cases that its start would
# outweigh. SANITIZED_SHARDS runs it in n shards in the sanitized build, for a program whose
# tests are long there. The sanitized build runs it with the given environment besides.
function(jj_tests name)
    cmake_parse_arguments(ARG "OWN_PCH" "SHARDS;SANITIZED_SHARDS" "DEPS;PROPERTIES;SANITIZED_ENVIRONMENT" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    # jj_test_main (tests/support) sets the time zone and the headless Qt platform itself.
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} jj_test_deps)
    target_compile_options(${name} PRIVATE ${JJ_TEST_COMPILE_OPTIONS})
    if(ARG_OWN_PCH)
        target_precompile_headers(${name} PRIVATE ${JJ_TEST_PCH_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM jj_test_pch)
    endif()
    if(JJ_SANITIZE OR ARG_SHARDS)
        # A sanitized test program takes seconds to start (the client's tests: hundreds of
        # megabytes whose every global is registered), far longer than most of its tests run;
        # there each program runs in a few shards (GoogleTest's own sharding), about ten
        # source files' worth of tests each, rather than in a process per test.
        list(LENGTH sources source_count)
        math(EXPR shards "(${source_count} + 9) / 10")
        if(ARG_SHARDS)
            set(shards ${ARG_SHARDS})
        endif()
        if(JJ_SANITIZE AND ARG_SANITIZED_SHARDS)
            set(shards ${ARG_SANITIZED_SHARDS})
        endif()
        set(environment)
        if(JJ_SANITIZE)
            set(environment ${ARG_SANITIZED_ENVIRONMENT})
        endif()
        math(EXPR last "${shards} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            set(test ${name}_shard_${number}_of_${shards})
            add_test(NAME ${test} COMMAND ${name})
            set_tests_properties(${test} PROPERTIES
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${environment}"
                ${ARG_PROPERTIES})
        endforeach()
    elseif(ARG_PROPERTIES)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# jj_client_folder(<folder> [USES <folders...>]): the library client_<folder> of Classes/<folder>,
# linked with the folders it uses and the platform libraries. A folder may use only folders
# declared before it, so the graph between folders has no cycle.
function(jj_client_folder folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(used_targets)
    foreach(used IN LISTS ARG_USES)
        if(NOT TARGET client_${used})
            message(FATAL_ERROR "Classes/${folder} uses '${used}', which is not declared above it")
        endif()
        list(APPEND used_targets client_${used})
    endforeach()
    jj_library(client_${folder} ${folder} DEPS ${used_targets} ${platform_libs})
    set_property(GLOBAL APPEND PROPERTY JJ_CLIENT_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY JJ_CLIENT_USES_${folder} "${ARG_USES}")
endfunction()

# jj_client_layers(<target>): <target> links every declared folder (for the programs and the
# tests), and the declarations are written to ${CMAKE_BINARY_DIR}/client_layers.cmake for the
# layering check (cmake/CheckLayering.cmake).
function(jj_client_layers target)
    get_property(folders GLOBAL PROPERTY JJ_CLIENT_FOLDERS)
    set(rules "# Written by Classes/CMakeLists.txt: the client's folders and what each may use.\n")
    string(APPEND rules "set(JJ_CLIENT_FOLDERS \"${folders}\")\n")
    set(targets)
    foreach(folder IN LISTS folders)
        get_property(uses GLOBAL PROPERTY JJ_CLIENT_USES_${folder})
        string(APPEND rules "set(JJ_CLIENT_USES_${folder} \"${uses}\")\n")
        list(APPEND targets client_${folder})
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/client_layers.cmake CONTENT "${rules}")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${targets})
endfunction()
