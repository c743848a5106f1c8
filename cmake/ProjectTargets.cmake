# Helpers shared by the per-folder build files. Sources are gathered by glob so that adding a
# file never means editing a shared list.

# jj_library(<target> <folder...> [DEPS <libs...>])
function(jj_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
endfunction()

# jj_tests(<name> <folder> DEPS <libs...>): one GoogleTest program per test folder; skipped
# while the folder has no sources yet.
function(jj_tests name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    # jj_test_main (tests/support) sets the time zone and the headless Qt platform itself.
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} jj_test_main GTest::gtest GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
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
