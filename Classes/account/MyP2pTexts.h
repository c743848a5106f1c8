#pragma once

#include <optional>
#include <string>

#include "Classes/model/MyP2pRecord.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Color.h"

class Reply;

// What the P2P assets page, its holding lists and a holding's receipt plan show, from the
// server's answers. Values are shown as the server formatted them; a value the answer does
// not give (missing, null or empty) shows "—".

inline constexpr const char* kMyP2pMissing = "—";

// The header's three totals, from the `msg` of "user/claimsAsset.htm".
struct MyP2pHeaderTexts {
    std::string principal;
    std::string interest;
    std::string interestRate;  // the extra interest (加息)
};
MyP2pHeaderTexts myP2pHeaderTexts(platform::ValueRef msg);

// One row of MyP2pAmountCell. A part without a text is hidden; every part is set for every row,
// so a reused cell keeps nothing of the row it showed before.
struct MyP2pCellTexts {
    std::string leftOne;
    std::optional<std::string> leftTwo;
    std::optional<std::string> leftThree;
    std::optional<std::string> leftThreeOne;
    std::optional<std::string> leftThreeTwo;
    std::string midOne;
    std::string midTwo;
    std::optional<std::string> right;
    // The colour of `right`; none: the default text colour.
    std::optional<platform::Color> rightColor;
    bool showsButton = false;

    bool operator==(const MyP2pCellTexts&) const = default;
};

// 收款中, 已收完 and 订单记录.
MyP2pCellTexts receivableCellTexts(const MyP2pReceivable& holding);
MyP2pCellTexts finishCellTexts(const MyP2pFinish& holding);
MyP2pCellTexts recordCellTexts(const MyP2pRecord& order);
// A period of a holding's receipt plan, by its `status`: 1 and 3 expected, 2 and 4 received,
// any other the period line alone.
MyP2pCellTexts receiptPlanCellTexts(platform::ValueRef period);

// What a page or total that did not arrive says: the server's `msg` for an answer it refused
// (an expired login included), "系统忙，请稍后再试" when no usable answer came.
std::string loadFailureText(const Reply& reply);
// How a request ended, for the log: the envelope's `success`, or "no answer". Never the answer
// itself, which holds the user's holdings.
std::string myP2pEnding(const Reply& reply);
