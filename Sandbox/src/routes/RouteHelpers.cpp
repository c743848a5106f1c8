#include "Sandbox/src/routes/RouteHelpers.h"

#include <cstdio>
#include <ctime>

namespace sandbox {

bool isMobileNumber(const std::string& text) {
    if (text.size() != 11 || text[0] != '1') return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool isIdentityNumber(const std::string& text) {
    if (text.size() != 18) return false;
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = "10X98765432";
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        sum += (text[i] - '0') * weights[i];
    }
    const char last = text[17] == 'x' ? 'X' : text[17];
    return checks[sum % 11] == last;
}

bool isTradePassword(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string maskMobile(const std::string& mobile) {
    if (mobile.size() < 11) return mobile;
    return mobile.substr(0, 3) + "****" + mobile.substr(7);
}

std::string cardTail(const std::string& cardNo) {
    return "尾号" + (cardNo.size() > 4 ? cardNo.substr(cardNo.size() - 4) : cardNo);
}

namespace {
std::tm chinaTime(int64_t ms) {
    // China Standard Time has no daylight saving: UTC+8 all year.
    const std::time_t seconds = std::time_t(ms / 1000 + 8 * 3600);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}
}  // namespace

std::string formatDateTime(int64_t ms) {
    const std::tm t = chinaTime(ms);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string formatDate(int64_t ms) {
    return formatDateTime(ms).substr(0, 10);
}

}  // namespace sandbox
