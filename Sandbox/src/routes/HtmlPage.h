#pragma once

#include <string>

namespace sandbox {

// A small phone-sized HTML page. `body` is trusted markup; texts from requests go through
// escapeHtml first.
std::string htmlPage(const std::string& title, const std::string& body);
std::string escapeHtml(const std::string& text);

}  // namespace sandbox
