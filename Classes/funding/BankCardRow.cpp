#include "Classes/funding/BankCardRow.h"

#include "Classes/common/Tools.h"
#include "Platform/UIKit/Utf16.h"

using platform::ValueRef;

ValueRef cardInUse(ValueRef cards) {
    if (!cards.isArray()) return {};
    for (size_t index = 0; index < cards.size(); ++index) {
        const ValueRef card = cards[index];
        if (card.isDictionary() && card["unbindStatus"].integerValue() == 0) return card;
    }
    return {};
}

std::string cardKind(ValueRef card) {
    return card["cardType"].integerValue() == 2 ? "储蓄卡" : "银行卡";
}

namespace {

// A text or a number as the text it reads; anything else gives nothing.
std::string textOf(ValueRef value) {
    if (value.isString()) return value.text();
    return value.isNumber() ? value.stringValue() : std::string();
}

}  // namespace

std::string cardTail(ValueRef card) {
    const std::u32string points = platform::codePoints(textOf(card["cardNo"]));
    return platform::toUtf8(std::u32string_view(points).substr(points.size() > 4 ? points.size() - 4 : 0));
}

BankCardRow bankCardRow(ValueRef card) {
    if (!card.isDictionary()) return {};
    BankCardRow row;
    row.bankName = card["bankName"].text();
    row.tail = "尾号" + cardTail(card) + cardKind(card);
    row.logo = Tools::getImageName(Tools::getStringWithRange(textOf(card["bankCode"]), 1, 3));
    return row;
}
