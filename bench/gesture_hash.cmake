jj_bench(gesture_hash_bench ${CMAKE_CURRENT_LIST_DIR}/GestureHash.cpp DEPS client platform_foundation)
