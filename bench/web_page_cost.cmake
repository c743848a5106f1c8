jj_bench(web_page_cost_bench ${CMAKE_CURRENT_LIST_DIR}/WebPageCost.cpp DEPS platform_uikit)
