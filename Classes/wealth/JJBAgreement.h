#pragma once

#include <string>

// The wealth tool's service agreement as the transfer-in page shows it in its overlay.
class JJBAgreement {
public:
    JJBAgreement() = delete;

    static constexpr const char* kLinkTitle = "《鲸鲸宝委托理财服务协议》";
    static constexpr const char* kTitle = "“鲸鲸宝”委托理财服务协议";

    // The text shown. The operator's legal text comes with the product; until it is supplied
    // this is a placeholder that says so.
    static const std::string& text();
};
