// The order-confirm page takes an interest ticket and a red packet from the coupon and
// red-packet choosers, against the local Sandbox over HTTPS (the real libcurl client), and the
// order it creates carries both.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "Classes/net/APISDK.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/HongBaoCell.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"

namespace {

class PromoPickersSandboxTest : public ::testing::Test {
protected:
    PromoPickersSandboxTest() { registerStoryboardScenes(); }

    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }

    std::optional<ClaimDetail> claim(const std::string& id) {
        std::optional<Reply> detail;
        APISDK::getProductByPid(id, [&detail](const Reply& result) { detail = result; });
        if (!pumpUntil([&] { return detail.has_value(); }) || !detail->record<ClaimDetail>())
            return std::nullopt;
        return *detail->record<ClaimDetail>();
    }

    platform::Value orders() {
        std::ifstream file(live.server().stateDir() / "state.json");
        std::stringstream text;
        text << file.rdbuf();
        return platform::Value::parse(text.str())["orders"];
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

// The coupon row's text once an interest ticket is in use.
std::string ticketText(platform::testing::ScreenDriver& app) {
    for (const auto& label : app.findAll<platform::Label>())
        if (label->hasAttributedText() && label->attributedText().string().starts_with("附加年化"))
            return label->attributedText().string();
    return {};
}

TEST_F(PromoPickersSandboxTest, TheOrderPageTakesAnInterestTicketAndARedPacketFromTheChoosers) {
    testsupport::logInDemoUser(live);
    const auto detail = claim("1004");
    ASSERT_TRUE(detail);
    auto opener = std::make_shared<platform::ViewController>();
    auto stack = std::make_shared<MainNavigationController>(opener);
    platform::testing::ScreenDriver app(scope, stack);
    stack->pushViewController(makePaymentControllerViewController(detail, std::nullopt, "1000", "JJ2026"),
                              false);
    const auto order = app.visible<PaymentControllerViewController>();
    ASSERT_NE(order, nullptr);
    const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
        app.findByTag(PaymentControllerViewController::kPayBtnTag));
    ASSERT_TRUE(pumpUntil([&] {
        return payBtn->currentTitle() == "实付:995.00元" && !testsupport::payLimitsShown(app).empty();
    })) << payBtn->currentTitle();

    // The coupon chooser lists the one usable coupon, the interest ticket; a tap on its card
    // hands it back.
    const auto awardBox = app.findByTag(PaymentControllerViewController::kAwardBtnTag);
    ASSERT_TRUE(awardBox);
    const platform::Rect box = awardBox->bounds();
    ASSERT_EQ(app.tapAt(awardBox->convertPointToView({box.midX(), box.midY()}, nullptr)), awardBox);
    const auto coupons = app.visible<AwardViewController>();
    ASSERT_NE(coupons, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app.shows("JXQ7002"); }));
    ASSERT_TRUE(app.tap("JXQ7002"));
    ASSERT_TRUE(pumpUntil([&] { return app.visibleViewController() == order; }));
    EXPECT_EQ(ticketText(app), "附加年化0.5%收益");
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& label : app.findAll<platform::Label>())
            if (label->text().starts_with("加息收益：") && label->text().ends_with("元(+0.5%)")) return true;
        return false;
    }));

    // The red-packet chooser, from the best packet's amount, lists the packets usable for this
    // bid; the one of 2 replaces it.
    ASSERT_TRUE(app.tap("5元"));
    const auto packets = app.visible<HongBaoController>();
    ASSERT_NE(packets, nullptr);
    EXPECT_EQ(packets->bidAmount, "1000");
    auto& table = *app.findFirst<platform::TableView>();
    ASSERT_TRUE(pumpUntil([&] { return table.numberOfSections() == 4; }));
    // Every amount shows whole (the packet of 1.50 too, a figure wider than its label).
    std::optional<int64_t> two;
    std::vector<std::string> amounts;
    for (int64_t section = 0; section < table.numberOfSections(); ++section) {
        table.scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        app.runUntilIdle();
        const auto cell = std::dynamic_pointer_cast<HongBaoCell>(table.cellForRowAtIndexPath({section, 0}));
        if (!cell) continue;
        const std::string amount = cell->moneyLB()->text();
        amounts.push_back(amount);
        EXPECT_EQ(app.readingFaults(amount), std::vector<std::string>{}) << amount;
        if (amount == "2") two = section;
    }
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), "1.5"), amounts.end());
    ASSERT_TRUE(two);
    ASSERT_TRUE(app.tapCell(table, {*two, 0}));
    ASSERT_TRUE(pumpUntil([&] { return app.visibleViewController() == order; }));

    // Both show on the page: the packet is deducted, the ticket stays.
    EXPECT_TRUE(app.shows("2元"));
    EXPECT_FALSE(app.shows("5元"));
    EXPECT_EQ(ticketText(app), "附加年化0.5%收益");
    EXPECT_EQ(payBtn->currentTitle(), "实付:998.00元");

    // The order carries both.
    ASSERT_TRUE(app.tap(*payBtn));
    ASSERT_TRUE(pumpUntil([&] { return !PayModel::sharedPayModel()->orderId.empty(); }))
        << testing::PrintToString(app.visibleTexts());
    EXPECT_EQ(live.server().requests("claim/bidCommit.htm").at(0).param("cashRedId"), "8003");
    const platform::Value kept = orders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["cashRedId"], "8003");
    EXPECT_EQ(kept[0]["incInterestTicketId"], "7002");
    EXPECT_EQ(kept[0]["payAmount"], 99800);
}

}  // namespace
