// Texts drawn in a colour close to what lies behind them can be made out: 3:1 at least, measured
// on the painted screen.
#include <gtest/gtest.h>

#include "Classes/promo/EleTicketCard.h"
#include "Classes/promo/EleTicketCell.h"
#include "Classes/promo/MyInviteCell.h"
#include "Platform/UIKit/Label.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::contrastRatio;
using render::testing::RenderScope;

// An e-coupon's white texts on its card, whatever colour the server names and when the coupon
// is used or expired (grey, under its seal): the lightest part of the card, its top, where the
// merchant's name stands, is dark enough for white.
TEST(ReadableColoursPaintTest, AnECouponsWhiteTextsCanBeReadOnEveryCard) {
    RenderScope scope;
    const struct {
        const char* colorName;
        int status;
    } cards[] = {{"yellow", 1}, {"purple", 1}, {"sky-blue", 1}, {"dark-blue", 1},
                 {"green", 1},  {"orange", 1}, {"yellow", 3},   {"yellow", 4}};
    for (const auto& each : cards) {
        SCOPED_TRACE(std::string(each.colorName) + " " + std::to_string(each.status));
        auto cell = std::make_shared<EleTicketCell>();
        cell->setCard(eleTicketCard(platform::ValueRef(platform::Value{{"colorName", each.colorName},
                                                                       {"status", each.status},
                                                                       {"merchantName", "星巴克"},
                                                                       {"typeName", "代金券"},
                                                                       {"value", "30"},
                                                                       {"eCouponCode", "EC20260001"},
                                                                       {"effectiveTimeStr", "2027-01-28"}})));
        cell->setFrame({0, 100, 375, EleTicketCell::kRowHeight});
        scope.window->addSubview(cell);
        const QImage image = scope.paint();
        const QRectF card = RenderScope::frameOf(*cell->cardView());
        const QColor top = image.pixelColor(int((card.left() + 4) * 2), int((card.top() + 2) * 2));
        EXPECT_GE(contrastRatio(Qt::white, top), 3.0) << "card " << top.name().toStdString();
        cell->removeFromSuperview();
    }
}

// A friend who has invested: "已投资" in a green that shows on the white row.
TEST(ReadableColoursPaintTest, AFriendWhoInvestedReadsInGreenOnTheRow) {
    RenderScope scope;
    auto cell = std::make_shared<MyInviteCell>();
    cell->setTexts({"138****1001", "2026-12-11", "已投资", true});
    cell->setFrame({0, 100, 375, MyInviteCell::kRowHeight});
    scope.window->addSubview(cell);
    const QImage image = scope.paint();
    const QRectF status = RenderScope::frameOf(*cell->investedStatusLB());
    const auto ink = render::testing::commonestInk(image, status, Qt::white);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GT(ink->green(), ink->red() + 60) << "still green";
    EXPECT_GE(contrastRatio(*ink, Qt::white), 3.0) << "ink " << ink->name().toStdString();
}

}  // namespace
