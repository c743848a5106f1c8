/*
 * Maps the account information to the account centre's texts and flags. Missing keys give blank
 * strings or unset optionals, and yes/no fields are read through boolValue.
 */
#include "Classes/account/AccountCentreTexts.h"

#include "Platform/UIKit/Utf16.h"

using platform::ValueRef;

namespace {

// A value as a format's %@ prints it, or blank when the answer does not give it.
std::string shown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

}  // namespace

AccountCentreTexts accountCentreTexts(ValueRef info) {
    AccountCentreTexts texts;
    // The nickname and e-mail stay unset when their key is absent, so the screen keeps its
    // default; a value that is present but empty still sets them.
    if (!info["loginName"].isNil()) texts.nickName = shown(info["loginName"]);
    texts.phone = shown(info["Mobile"]);
    const std::string bankMsg = shown(info["bankMsg"]);
    texts.card = shown(info["bankName"]) + bankMsg;
    // Counts UTF-16 units of bankMsg: an empty message gives 0 and no bound card, while any
    // message of two or more units counts as bound.
    texts.cardBound = platform::utf16Length(bankMsg) >= 2;
    if (!info["mail"].isNil()) texts.email = shown(info["mail"]);
    texts.loginPasswordTitle = info["isSetLoginPwd"].boolValue() ? "修改登录密码" : "登录密码设置";
    texts.hasTradePassword = info["hasTradePwd"].boolValue();
    texts.tradePasswordTitle = texts.hasTradePassword ? "修改交易密码" : "交易密码设置";
    texts.certified = info["isCert"].boolValue();
    texts.certification = texts.certified ? "已认证" : "未认证";
    return texts;
}

int64_t passwordSectionRows(bool hasTradePassword) {
    return hasTradePassword ? 3 : 2;
}
