// Texts the app's own font and art draw wider than a phone's would, shown whole in them: the CJK
// font draws "×" and "·" a full em wide, and a button's art takes its room before its title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/claim/DetailAmountSection.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/cardShowViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/NotReadyOverlay.h"
#include "Classes/ui/popWindowView.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TextFit.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::installClientTestConfig;
using render::testing::RenderScope;
using ::testing::IsEmpty;

std::vector<std::string> faultsOnScreen(RenderScope& scope) {
    scope.window->layoutAndDisplayIfNeeded();
    std::vector<std::string> messages;
    for (const auto& fault : platform::readingFaultsOnScreen(*scope.window))
        messages.push_back(fault.message);
    return messages;
}

// The large "×" of the pop-up boxes, in boxes of 20 and 25 points: each button widens about
// its box's centre to hold it, so that its glyph is whole where the box put it.
TEST(WholeTextPaintTest, AClosePopUpsLargeCrossShowsWholeWhereItsBoxPutsIt) {
    RenderScope scope;
    auto box = std::make_shared<popWindowView>(scope.window->bounds());
    box->textLB->setText("恭喜您获得新手红包");
    scope.window->addSubview(box);
    EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
    EXPECT_EQ(box->backBtn->frame().midX(), 295);  // the 20-point box's centre
    EXPECT_EQ(box->backBtn->frame().minY(), 10);
    box->removeFromSuperview();

    const NotReadyOverlay overlay =
        NotReadyOverlay::make("请先设置交易密码", "去设置", platform::Color::orange());
    scope.window->addSubview(overlay.backView);
    EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
    EXPECT_EQ(overlay.close->frame().midX(), 297.5);  // the 25-point box's centre
}

// The not-ready box's own messages, in the fonts its screens give them, on every phone: a message
// long enough to reach the corner wraps clear of the large "×" instead of running under it, and
// still stands above the box's button.
TEST(WholeTextPaintTest, TheNotReadyBoxsMessagesReadWholeBesideItsCloseCrossOnEveryPhone) {
    const struct {
        const char* name;
        std::function<NotReadyOverlay()> make;
    } boxes[] = {
        {"account centre",
         [] {
             return NotReadyOverlay::make("请通过绑定银行卡来完成实名认证操作", "去绑卡",
                                          platform::Color::orange());
         }},
        {"claim page, no card",
         [] { return NotReadyOverlay::beforeBuying(true, platform::Color::orange()); }},
        {"claim page, no trade password",
         [] { return NotReadyOverlay::beforeBuying(false, platform::Color::orange()); }},
        {"transfer-in, no card",
         [] {
             NotReadyOverlay overlay = NotReadyOverlay::beforeBuying(true, platform::Color::orange());
             overlay.setMessageFont(platform::Font::systemFont(15));
             return overlay;
         }},
    };
    for (const platform::Size phone : {platform::Size{320, 568}, {375, 667}, {414, 736}}) {
        for (const auto& box : boxes) {
            SCOPED_TRACE(std::string(box.name) + " at " + std::to_string(int(phone.width)));
            RenderScope scope;
            scope.platform.screen().setSize(phone);
            scope.window->setFrame({0, 0, phone.width, phone.height});
            const NotReadyOverlay overlay = box.make();
            scope.window->addSubview(overlay.backView);
            EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
            EXPECT_LE(overlay.message->frame().maxY(), overlay.action->frame().minY());
            EXPECT_DOUBLE_EQ(overlay.message->frame().midX(), overlay.action->frame().midX()) << "centred";
        }
    }
}

// The claim page's all-in button: its box art and its title "全投" both show, unticked and
// ticked.
TEST(WholeTextPaintTest, TheAllInButtonShowsItsTitleBesideItsTickBox) {
    RenderScope scope;
    DetailAmountSection amount({}, [] {});
    const auto cell = amount.cell(0);
    cell->setFrame({0, 100, 375, amount.rowHeight()});
    scope.window->addSubview(cell);
    for (const bool allIn : {false, true}) {
        SCOPED_TRACE(allIn);
        if (allIn) amount.toggleAllIn("1034700");
        EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
        std::shared_ptr<platform::Button> button;
        for (const auto& view : cell->contentView()->subviews()) {
            if (auto found = std::dynamic_pointer_cast<platform::Button>(view)) button = found;
        }
        ASSERT_TRUE(button);
        EXPECT_GT(button->currentImage().size().width, 0);
        EXPECT_LT(button->currentImage().size().width, button->frame().width() - 30);
    }
}

// The card face's masked number: three groups of four dots, each dot a full em wide in the
// app's font, shrink to fit the face (about 0.4 of their 50 points) instead of losing the last
// groups to an ellipsis.
TEST(WholeTextPaintTest, TheCardFaceShowsAllThreeGroupsOfItsMaskedNumber) {
    RenderScope scope;
    installClientTestConfig();
    scope.platform.http().respond("bank/getBankMessage.htm",
                                  platform::FakeHttpClient::Answer::ok(
                                      R"({"success":1,"msg":[{"unbindStatus":0,"cardNo":"6214830000001234",)"
                                      R"("bankName":"招商银行","bankCode":"0308","cardType":2}]})"));
    scope.window->setRootViewController(
        std::make_shared<MainNavigationController>(makeCardShowViewController()));
    scope.platform.runUntilIdle();

    std::shared_ptr<platform::Label> masked;
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view);
            label && label->text() == cardShowViewController::kMaskedDigits)
            masked = label;
    }
    ASSERT_TRUE(masked);
    EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
    const platform::FittedText fitted = platform::fitText(*masked);
    ASSERT_EQ(fitted.layout.lines.size(), 1u);
    EXPECT_EQ(fitted.layout.lines[0], cardShowViewController::kMaskedDigits) << "no ellipsis";
    EXPECT_LT(fitted.scale, 0.5);
}

// A fund plan's introduction in the app's font, where 计息规则 takes fourteen lines and 投资期限
// six: each section's label is as tall as its text, so the page read through shows every text
// whole at its top and at its end, and 计息规则 scrolled to its section shows every line in its
// row, "募集期：" first, under its title and above the next.
TEST(WholeTextPaintTest, EveryLineOfTheFundIntroductionShowsInItsSection) {
    RenderScope scope;
    installClientTestConfig();
    scope.platform.defaults().setObject(platform::Value("101"), SessionKey::productId);
    scope.platform.defaults().setObject(platform::Value("002"), SessionKey::periodNo);
    scope.platform.http().respond(
        introduceDetailViewController::kPath,
        platform::FakeHttpClient::Answer::ok(
            R"({"success":1,"msg":{"minBidAmount":"1,000","mjStart":"2026-12-08","mjEnd":"2026-12-10",)"
            R"("fbStart":"2026-12-11","fbEnd":"2026-12-17","period":7}})"));
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    scope.window->setRootViewController(stack);
    stack->pushViewController(makeFoundationintrodouceController(), false);
    scope.platform.runUntilIdle();

    std::shared_ptr<platform::TableView> table;
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto found = std::dynamic_pointer_cast<platform::TableView>(view)) table = found;
    }
    ASSERT_TRUE(table);
    EXPECT_THAT(faultsOnScreen(scope), IsEmpty());
    table->setContentOffset(table->maximumContentOffset());
    EXPECT_THAT(faultsOnScreen(scope), IsEmpty());

    table->setContentOffset({0, table->rectForSection(6).minY()});
    scope.window->layoutAndDisplayIfNeeded();
    const auto row = table->cellForRowAtIndexPath({6, 0});
    ASSERT_TRUE(row);
    std::shared_ptr<platform::Label> rule;
    for (const auto& view : platform::showingViews(*row)) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && !label->text().empty())
            rule = label;
    }
    ASSERT_TRUE(rule);
    const auto lines = platform::fitText(*rule).layout.lines;
    EXPECT_EQ(lines.front(), "募集期：");
    EXPECT_GE(lines.size(), 14u);
    const platform::Rect rowShows = row->convertRectToView(row->bounds(), nullptr);
    const platform::Rect tableShows = table->convertRectToView(table->bounds(), nullptr);
    for (const platform::Rect& letters : platform::shownLetterBoxes(*rule)) {
        EXPECT_TRUE(rowShows.contains(letters)) << letters.y() << " in " << rowShows.y();
        EXPECT_TRUE(tableShows.contains(letters)) << letters.y() << " in " << tableShows.y();
    }
}

}  // namespace
