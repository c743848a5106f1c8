#include "Classes/model/BankCard.h"

using platform::ValueRef;

namespace {

// A text as is, a number as its decimal text; anything else (null, missing, true, a list)
// gives nothing, so a card never shows or sends "<null>" for a number it lacks.
std::string cardText(ValueRef value) {
    if (value.isString()) return value.text();
    return value.isNumber() ? value.stringValue() : std::string();
}

}  // namespace

bool BankCard::isInUse(ValueRef entry) {
    return entry.isDictionary() && entry["unbindStatus"].integerValue() == 0;
}

std::optional<size_t> BankCard::indexInUse(ValueRef cards, Pick pick) {
    if (!cards.isArray()) return std::nullopt;
    std::optional<size_t> found;
    for (size_t index = 0; index < cards.size(); ++index) {
        if (!isInUse(cards[index])) continue;
        found = index;
        if (pick == Pick::first) break;
    }
    return found;
}

ValueRef BankCard::entryInUse(ValueRef cards, Pick pick) {
    const auto index = indexInUse(cards, pick);
    return index ? cards[*index] : ValueRef();
}

std::optional<BankCard> BankCard::inUse(ValueRef cards, Pick pick) {
    const auto index = indexInUse(cards, pick);
    if (!index) return std::nullopt;
    return from(cards[*index]);
}

BankCard BankCard::from(ValueRef entry) {
    if (!entry.isDictionary()) return {};
    return BankCard{cardText(entry["cardNo"]), cardText(entry["bankName"]), cardText(entry["bankCode"])};
}
