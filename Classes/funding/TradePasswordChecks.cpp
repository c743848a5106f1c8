/*
 * Each problem function tests its fields in a fixed order and returns the toast text for the first
 * that fails, or an empty string once all pass. Lengths of numbers, codes and identity numbers are
 * counted with utf16Length. isSixDigits and maskedMobile work byte by byte.
 */
#include "Classes/funding/TradePasswordChecks.h"

#include <algorithm>

#include "Platform/UIKit/Utf16.h"

using platform::utf16Length;

namespace TradePasswordCheck {

namespace {

constexpr size_t kMobileLength = 11;
constexpr size_t kHiddenFrom = 3;
constexpr size_t kHiddenCount = 4;
constexpr size_t kShortestCode = 4;
constexpr size_t kShortestIdNumber = 14;

// One to three units fails and four or more passes, with no upper bound and no test of which
// characters they are.
bool codeTooShort(std::string_view code) {
    return utf16Length(code) < kShortestCode;
}

}  // namespace

std::string maskedMobile(std::string_view stored) {
    // A number is plain digits; anything else cannot be masked character by character here.
    const bool plain = std::all_of(stored.begin(), stored.end(), [](char c) { return (c & 0x80) == 0; });
    // Only all-ASCII text of at least seven bytes is masked: "1234567" gives "123****", while a
    // six-byte number gives "".
    if (!plain || stored.size() < kHiddenFrom + kHiddenCount) return "";
    std::string masked(stored);
    masked.replace(kHiddenFrom, kHiddenCount, "****");
    return masked;
}

// Six bytes, each '0' to '9'. Any multi-byte character makes the text fail.
bool isSixDigits(std::string_view text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string codeRequestProblem(std::string_view mobile) {
    return utf16Length(mobile) == kMobileLength ? "" : "手机号码有误";
}

std::string setProblem(std::string_view mobile, std::string_view code, std::string_view newPwd,
                       std::string_view confirm) {
    if (utf16Length(mobile) != kMobileLength) return "手机号码有误！";
    if (codeTooShort(code)) return "验证码有误！";
    if (!isSixDigits(newPwd) || !isSixDigits(confirm)) return "请输入六位纯数字密码";
    if (newPwd != confirm) return "两次密码不一致！";
    return "";
}

std::string changeProblem(std::string_view mobile, std::string_view code, std::string_view newPwd,
                          std::string_view confirm) {
    if (utf16Length(mobile) != kMobileLength) return "手机号码有误！";
    if (codeTooShort(code)) return "验证码有误！";
    // For example, a new entry "123456" with a confirmation "12345" passes here and is then
    // reported as a mismatch.
    if (!isSixDigits(newPwd)) return "请输入六位纯数字密码";
    if (newPwd != confirm) return "两次密码不一致！";
    return "";
}

std::string mobileStepProblem(std::string_view mobile, std::string_view code) {
    if (utf16Length(mobile) != kMobileLength) return "手机号码有误！";
    if (codeTooShort(code)) return "验证码有误！";
    return "";
}

std::string identityProblem(std::string_view name, std::string_view idNumber) {
    if (name.empty()) return "请输入姓名！";
    // Only a lower bound: fourteen units or more passes, whatever the characters are.
    if (utf16Length(idNumber) < kShortestIdNumber) return "身份证号码有误！";
    return "";
}

std::string newPasswordProblem(std::string_view pwd, std::string_view again) {
    // The two entries are not compared with each other here.
    return isSixDigits(pwd) && isSixDigits(again) ? "" : "请输入六位纯数字密码";
}

}  // namespace TradePasswordCheck
