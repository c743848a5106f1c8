jj_bench(claim_list_mapping_bench ${CMAKE_CURRENT_LIST_DIR}/ClaimListMapping.cpp DEPS client platform_foundation)
