/*
 * Turns a server card dictionary into the row's three texts. The tail is cut by code points, so a
 * multi-byte character is never split.
 */
#include "Classes/funding/BankCardRow.h"

#include "Classes/common/Tools.h"
#include "Classes/model/BankCard.h"
#include "Platform/UIKit/Utf16.h"

using platform::ValueRef;

std::string cardKind(ValueRef card) {
    return card["cardType"].integerValue() == 2 ? "储蓄卡" : "银行卡";
}

std::string cardTail(ValueRef card) {
    const std::u32string points = platform::codePoints(BankCard::from(card).cardNo);
    // A number of four or fewer code points is kept whole; a 16-digit number keeps its last 4.
    return platform::toUtf8(std::u32string_view(points).substr(points.size() > 4 ? points.size() - 4 : 0));
}

BankCardRow bankCardRow(ValueRef card) {
    // Anything but a dictionary gives the all-empty row.
    if (!card.isDictionary()) return {};
    const BankCard read = BankCard::from(card);
    BankCardRow row;
    row.bankName = read.bankName;
    row.tail = "尾号" + cardTail(card) + cardKind(card);
    row.logo = Tools::getImageName(Tools::getStringWithRange(read.bankCode, 1, 3));
    return row;
}
