#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// One of the user's bank cards: an entry of the card list that "bank/getBankMessage.htm"
// answers in `msg`. The server marks the card in use with `unbindStatus` 0; any other value is
// a card unbound since. Every page that needs the user's card picks it here.
struct BankCard {
    // Texts as the answer gives them (a number as its decimal text); "" for anything else.
    std::string cardNo;    // the full card number
    std::string bankName;  // the bank's Chinese name
    std::string bankCode;  // its second to fourth characters are the three-digit logo code

    // Which card in use a page takes should a list hold more than one: the card pages, the
    // recharge and withdraw pages and the order-confirm page take the first; the older
    // purchase page, the older 鲸鲸宝 transfer-in and the fund purchase take the last.
    enum class Pick { first, last };

    // A card in use: a dictionary whose `unbindStatus` reads as the integer 0 (a missing one
    // reads 0 too).
    static bool isInUse(platform::ValueRef entry);
    // The index of the card in use; nothing when the list holds none (or is no list).
    static std::optional<size_t> indexInUse(platform::ValueRef cards, Pick pick = Pick::first);
    // The entry of the card in use; a missing value when there is none.
    static platform::ValueRef entryInUse(platform::ValueRef cards, Pick pick = Pick::first);
    // The card in use, read; nothing when there is none.
    static std::optional<BankCard> inUse(platform::ValueRef cards, Pick pick = Pick::first);

    // The card of an entry; every field empty for anything but a dictionary.
    static BankCard from(platform::ValueRef entry);

    bool operator==(const BankCard&) const = default;
};
