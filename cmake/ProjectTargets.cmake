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
