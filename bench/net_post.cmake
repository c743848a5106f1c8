jj_bench(net_post_bench ${CMAKE_CURRENT_LIST_DIR}/NetPost.cpp
    DEPS platform_net platform_foundation sandbox_server PkgConfig::HTTPLIB PkgConfig::CURL OpenSSL::SSL)
