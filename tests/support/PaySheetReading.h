#pragma once
// The order-confirm page's pay sheet as the user reads it. The sheet waits below the page until
// an order slides it up, its card row and limits filled as the page's answers come.
#include <memory>
#include <string>

#include "Classes/purchase/PayView.h"
#include "Platform/Testing/ScreenDriver.h"

namespace testsupport {

// The card's limits the sheet shows ("单笔限额：…"); empty until the card and its limits came.
inline std::string payLimitsShown(platform::testing::ScreenDriver& app) {
    const auto sheet = app.findFirst<PayView>();
    return sheet ? sheet->limitLable()->text() : std::string();
}

// The card row: "（尾号1234）" of the card in use; empty until the card came.
inline std::string payCardShown(platform::testing::ScreenDriver& app) {
    const auto sheet = app.findFirst<PayView>();
    return sheet ? sheet->cardNum()->text() : std::string();
}

// The bank the card row shows.
inline std::string payBankShown(platform::testing::ScreenDriver& app) {
    const auto sheet = app.findFirst<PayView>();
    return sheet ? sheet->bankLable()->text() : std::string();
}

// The sheet has slid up onto the bottom of the page (the password panel may have slid in over
// it).
inline bool paySheetUp(platform::testing::ScreenDriver& app) {
    const auto sheet = app.findFirst<PayView>();
    const auto page = sheet ? sheet->superview() : nullptr;
    return page && sheet->frame().maxY() <= page->bounds().height();
}

}  // namespace testsupport
