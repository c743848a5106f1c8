#pragma once

#include <span>
#include <string_view>

#include "Platform/UIKit/Color.h"

// The banks the platform supports, in the order the bank picker lists them: each with its
// Chinese name as the server sends it in a card's `bankName`, its logo image and the colour of
// its card face. One table serves the bank picker (by row), the card face and the pay sheet's
// card row (by exact bank name).
//
// Screens that know a card's three-digit bank code instead use Tools::getImageName, whose
// logos are a separate set of image files.
struct BankEntry {
    std::string_view bankName;
    std::string_view logo;
    platform::Color faceColor;
};

namespace BankTable {

// The card-face colours.
platform::Color red();
platform::Color green();
platform::Color blue();
// The colour of a card face whose bank is not (yet) known.
platform::Color unknownFace();

// The fourteen banks, picker order.
std::span<const BankEntry> banks();
// The bank whose name is exactly `bankName`, or null.
const BankEntry* named(std::string_view bankName);

}  // namespace BankTable
