// The two asset summary screens (资产总览): the figures of "asset/assetInfo.htm" on the static
// table, the prototype table that asks nothing, their 交易记录 button and the bar's hairline.
#include <gtest/gtest.h>

#include <functional>

#include "AccountTestSupport.h"
#include "Classes/account/AssetListViewController.h"
#include "Classes/account/AssetOneCell.h"
#include "Classes/account/AssetTwoCell.h"
#include "Classes/account/AssetViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/TableView.h"

using accounttest::answer;
using accounttest::hud;
using platform::Value;

namespace {

// The list screen's request path, used both to register the answer and to find the requests that
// were sent.
constexpr const char* kAssetListPath = AssetListViewController::kPath;

// A successful summary in which every figure is already formatted; the list is expected to show
// them unchanged.
Value summary() {
    return Value{{"success", 1},
                 {"msg",
                  {{"totalAssetF", "70,380.50"},
                   {"totalIncomeF", "1,234.56"},
                   {"remainingF", "52,380.50"},
                   {"freezeF", "100.00"},
                   {"p2pAmountF", "18,000.00"},
                   {"fpAmountF", "30,000.00"},
                   {"jjbAmountF", "5,000.00"}}}};
}

void logIn(shelltest::ShellScope& scope) {
    scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
}

// Builds the scene from the Main storyboard as a plain ViewController. Pushed then leaves it on a
// stack above an opener, two controllers in all.
std::shared_ptr<platform::ViewController> summaryScene(const char* identifier) {
    return fundingtest::scene<platform::ViewController>("Main", identifier);
}

}  // namespace

TEST(AssetSummaryTest, TheListShowsTheFiguresAsTheServerWroteThem) {
    shelltest::ShellScope scope;
    logIn(scope);
    scope.platform.http().respond(kAssetListPath, answer(summary()));
    accounttest::Pushed pushed(scope, summaryScene("AssetListViewController"));
    auto& app = pushed.app;
    EXPECT_TRUE(app.shows("资产总览"));
    const auto sent = scope.platform.http().requestsTo(kAssetListPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("version"), "1.1");
    // field returns an optional that is dereferenced on the assumption that sign was sent; only
    // its length of 32 is checked, not its value.
    EXPECT_EQ(sent[0].field("sign")->size(), 32u);
    for (const char* text :
         {"70,380.50", "累计收益  1,234.56", "52,380.50", "100.00", "18,000.00", "30,000.00", "5,000.00"}) {
        EXPECT_TRUE(app.shows(text)) << text;
    }
    auto& table = *app.findFirst<platform::TableView>();
    // Section 0's summary row is 160 points, the others 110, with a 5-point header above section
    // 1.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 160);
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 0}).height(), 110);
    EXPECT_EQ(table.rectForHeaderInSection(1).height(), 5);
    EXPECT_EQ(hud(), "");
}

// A refusal with a message shows it; a null msg falls back to the generic busy text. Either way
// the labels keep their captions alone.
TEST(AssetSummaryTest, ARefusalSaysSoAndLeavesTheLabelsAsTheyWere) {
    const struct {
        Value answer;
        const char* toast;
    } cases[] = {
        {Value{{"success", 0}, {"msg", "请先登录"}}, "error:请先登录"},
        {Value{{"success", 4}, {"msg", nullptr}}, "error:系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        shelltest::ShellScope scope;
        logIn(scope);
        scope.platform.http().respond(kAssetListPath, answer(c.answer));
        accounttest::Pushed pushed(scope, summaryScene("AssetListViewController"));
        EXPECT_EQ(hud(), c.toast) << "no mask";
        EXPECT_TRUE(pushed.app.shows("累计收益  ")) << "the income line keeps its caption alone";
        EXPECT_TRUE(pushed.app.shows("总资产（元）"));
    }
}

TEST(AssetSummaryTest, ThePrototypeTableShowsFiveFixedRowsAndAsksNothing) {
    shelltest::ShellScope scope;
    logIn(scope);
    accounttest::Pushed pushed(scope, summaryScene("AssetViewController"));
    auto& table = *pushed.app.findFirst<platform::TableView>();
    // Five sections: an AssetOneCell at the top and an AssetTwoCell in each of sections 1 to 4,
    // with 10-point headers rather than the list's 5.
    ASSERT_EQ(table.numberOfSections(), 5);
    EXPECT_NE(std::dynamic_pointer_cast<AssetOneCell>(table.cellForRowAtIndexPath({0, 0})), nullptr);
    for (int64_t section = 1; section < 5; ++section) {
        EXPECT_EQ(table.numberOfRowsInSection(section), 1);
        EXPECT_NE(std::dynamic_pointer_cast<AssetTwoCell>(table.cellForRowAtIndexPath({section, 0})), nullptr)
            << section;
        EXPECT_EQ(table.rectForRowAtIndexPath({section, 0}).height(), 110);
        EXPECT_EQ(table.rectForHeaderInSection(section).height(), 10);
    }
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 160);
    // This table sends no request at all, even with a login token stored.
    EXPECT_TRUE(scope.platform.http().requests().empty());
    ASSERT_TRUE(pushed.app.tapCell(table, {2, 0}));
    // A tap selects the row and deselects it at once, and nothing is pushed, so the stack keeps
    // its two controllers.
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value()) << "a tap only deselects";
    EXPECT_EQ(pushed.stack->viewControllers().size(), 2u);
}

TEST(AssetSummaryTest, TradeRecordsOpenAnewOnEveryTapAndTheHairlineStaysHidden) {
    for (const char* identifier : {"AssetListViewController", "AssetViewController"}) {
        SCOPED_TRACE(identifier);
        shelltest::ShellScope scope;
        logIn(scope);
        scope.platform.http().respond(kAssetListPath, answer(summary()));
        accounttest::Pushed pushed(scope, summaryScene(identifier));
        auto& app = pushed.app;
        const auto& bar = pushed.stack->navigationBar();
        // The bar's hairline is hidden as soon as either summary screen is shown.
        EXPECT_TRUE(bar.hairlineView()->isHidden());

        std::shared_ptr<platform::ViewController> first;
        // Two taps check that each opens a fresh TradRecordController. first is null on the first
        // pass, so EXPECT_NE only bites on the second.
        for (int tap = 0; tap < 2; ++tap) {
            ASSERT_TRUE(app.tap("交易记录"));
            app.runUntilIdle();
            const auto records = app.visible<TradRecordController>();
            ASSERT_NE(records, nullptr) << tap;
            EXPECT_NE(records, first) << "a new trade-records screen each time";
            // Three on the stack: the opener, the summary and the records.
            EXPECT_EQ(pushed.stack->viewControllers().size(), 3u);
            EXPECT_TRUE(bar.hairlineView()->isHidden()) << "on the screens that follow";
            first = records;
            // Popped without animation, so the next tap starts again from the summary.
            pushed.stack->popViewController(false);
            app.runUntilIdle();
        }
        // Gone from the stack, the screen leaves the line hidden below it too.
        pushed.stack->popViewController(false);
        app.runUntilIdle();
        EXPECT_EQ(pushed.stack->topViewController(), pushed.opener);
        EXPECT_TRUE(bar.hairlineView()->isHidden());
    }
}
