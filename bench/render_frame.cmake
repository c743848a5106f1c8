if(JJ_WITH_RENDER)
    jj_bench(render_frame_bench ${CMAKE_CURRENT_LIST_DIR}/RenderFrame.cpp DEPS render platform_testing)
endif()
