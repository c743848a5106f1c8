/*
 * Checks the text forms the routes take and shortens mobile and card numbers for display; every
 * digit test is on single bytes, so any character outside '0' to '9', multi-byte ones included,
 * fails it.
 */
#include "Sandbox/src/routes/RouteHelpers.h"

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
    // The first 17 characters must be digits; their weighted sum modulo 11 picks the expected last
    // character, so a remainder of 2 wants 'X', and a lowercase 'x' is read as 'X'.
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
    // A number shorter than 11 comes back unmasked; a longer one keeps everything after the
    // seventh character.
    if (mobile.size() < 11) return mobile;
    return mobile.substr(0, 3) + "****" + mobile.substr(7);
}

std::string cardTail(const std::string& cardNo) {
    return "尾号" + (cardNo.size() > 4 ? cardNo.substr(cardNo.size() - 4) : cardNo);
}

}  // namespace sandbox
