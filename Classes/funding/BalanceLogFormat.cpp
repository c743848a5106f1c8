#include "Classes/funding/BalanceLogFormat.h"

#include "Platform/Foundation/Decimal.h"

using platform::ValueRef;

namespace {

// A text as is, a number in its shortest decimal text, anything absent as blank.
std::string shown(ValueRef value) {
    if (value.isNil()) return "";
    return value.isString() ? value.text() : value.stringValue();
}

bool isGain(ValueRef amount) {
    const auto value = platform::Decimal::fromValue(amount);
    return value && *value > platform::Decimal(0);
}

}  // namespace

BalanceLogRowTexts balanceLogRowTexts(ValueRef entry) {
    const std::string amountF = shown(entry["amountF"]);
    return {shown(entry["tradeTypeCn"]) + ":" + shown(entry["desc"]),
            isGain(entry["amount"]) ? "+" + amountF : amountF, shown(entry["createTime"]),
            "余额：" + shown(entry["remainingF"])};
}
