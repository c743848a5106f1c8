/*
 * Builds the small phone-sized HTML pages: escapeHtml turns five markup characters into entities,
 * and htmlPage wraps a body in a fixed head with the escaped title and an inline style.
 */
#include "Sandbox/src/routes/HtmlPage.h"

namespace sandbox {

// Works byte by byte, so UTF-8 text passes unchanged; `a<b & "c"` becomes `a&lt;b &amp;
// &quot;c&quot;`.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            // Escaping single quotes too lets the text sit inside single-quoted attribute values.
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string htmlPage(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>" +
           escapeHtml(title) +
           "</title><style>body{font-family:sans-serif;margin:16px;color:#333}"
           "button,a.button{display:block;width:100%;padding:12px;margin:12px 0;border:0;border-radius:5px;"
           "background:#307dc9;color:#fff;font-size:16px;text-align:center;text-decoration:none}"
           "a.secondary{background:#bbb}.row{margin:8px 0}</style></head><body>" +
           body + "</body></html>";
}

}  // namespace sandbox
