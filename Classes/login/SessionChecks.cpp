/*
 * Pre-send form checks: each function tests its fields in a fixed order and returns the toast text
 * of the first check that fails, or an empty string when all pass.
 */
#include "Classes/login/SessionChecks.h"

#include "Platform/UIKit/Utf16.h"

namespace SessionCheck {

namespace {

// Lengths count characters as the platform's text fields do (UTF-16 units), not bytes.
bool isPasswordLength(const std::string& password) {
    // More than five UTF-16 units means at least six, so "12345" fails and "123456" passes; a
    // character outside the BMP counts as two.
    return platform::utf16Length(password) > 5;
}

}  // namespace

std::string loginProblem(const std::string& mobile, const std::string& password) {
    if (mobile.empty()) return "用户名有误！";
    if (!isPasswordLength(password)) return "密码至少为6位！";
    return "";
}

std::string codeAndPasswordProblem(const std::string& code, const std::string& password) {
    // Three units or fewer fails, so four is the shortest code accepted; the code is judged before
    // the password, so a form wrong in both reports only the code.
    if (platform::utf16Length(code) <= 3) return "验证码有误！";
    if (!isPasswordLength(password)) return "密码至少为6位！";
    return "";
}

std::string mobileCodeAndPasswordProblem(std::initializer_list<std::string> mobiles, const std::string& code,
                                         const std::string& password) {
    for (const std::string& mobile : mobiles) {
        if (platform::utf16Length(mobile) != 11) return "手机号码有误！";
    }
    return codeAndPasswordProblem(code, password);
}

}  // namespace SessionCheck
