jj_bench(reading_check_bench ${CMAKE_CURRENT_LIST_DIR}/ReadingCheck.cpp DEPS platform_testing platform_uikit)
