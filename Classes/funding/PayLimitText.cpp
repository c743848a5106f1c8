#include "Classes/funding/PayLimitText.h"

namespace PayLimitText {

namespace {

// A limit as the server sends it (a number or a numeric text), shown as it came; one the
// answer does not give shows as "—".
std::string limitText(platform::ValueRef value) {
    if (value.isMissing() || value.isNull()) return "—";
    return value.stringValue();
}

std::string limit(platform::ValueRef value, const char* none, const char* prefix) {
    if (value.integerValue() == -1) return none;
    return prefix + limitText(value) + "元";
}

}  // namespace

std::string perPayment(platform::ValueRef limits) {
    return limit(limits["paySingle"], "单笔限额：无限额", "单笔限额");
}

std::string perDay(platform::ValueRef limits) {
    return limit(limits["payOneDay"], "单日限额：无限额", "单日限额");
}

std::string rechargeLine(platform::ValueRef limits) {
    return perPayment(limits) + "，" + perDay(limits) + "。";
}

std::string cardBinLine(platform::ValueRef limits) {
    return perPayment(limits) + "," + perDay(limits) + ".";
}

}  // namespace PayLimitText
