if(JJ_WITH_RENDER)
    jj_bench(busy_screens_bench ${CMAKE_CURRENT_LIST_DIR}/BusyScreens.cpp DEPS render client platform_testing)
endif()
