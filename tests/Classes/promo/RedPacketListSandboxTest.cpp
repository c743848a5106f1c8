// The red-packet list of the demo user against the local Sandbox over HTTPS (the real libcurl
// client): scrolled by a finger to its end, through its second page, the last card shows whole
// on the screen, its term and state included.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/promo/PromoRoutes.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

namespace {

using testsupport::LiveSandbox;

TEST(RedPacketListSandboxTest, ScrolledToItsEndTheLastCardShowsWhole) {
    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
    testsupport::logInDemoUser(live);
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    platform::testing::ScreenDriver app(scope, stack);
    stack->pushViewController(makeHongBaoController(), false);
    const auto table = app.findFirst<platform::TableView>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return table->numberOfSections() == 10; }));

    // A finger pulls past the end of the first page, which brings the second; then to the end.
    const auto atRest = [&] {
        app.runUntilIdle();
        return !table->isDragging() && !table->isDecelerating();
    };
    app.scroll(*table, {0, 2000});
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return table->numberOfSections() == 12 && atRest(); }));
    app.scroll(*table, {0, 2000});
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return atRest() && table->contentOffset() == table->maximumContentOffset();
    })) << table->contentOffset().y
        << " of " << table->maximumContentOffset().y;

    const auto last = table->cellForRowAtIndexPath({11, 0});
    ASSERT_NE(last, nullptr);
    const platform::Rect card = last->convertRectToView(last->bounds(), nullptr);
    EXPECT_GE(card.minY(), 64);
    EXPECT_LE(card.maxY(), app.window().bounds().maxY()) << "the last card ends below the screen";
    // Its term and state lines among them, every text of the card reads whole where it shows.
    size_t texts = 0;
    for (const auto& view : platform::showingViews(*last)) {
        const auto label = std::dynamic_pointer_cast<platform::Label>(view);
        if (!label || label->text().empty()) continue;
        ++texts;
        EXPECT_TRUE(app.window().bounds().contains(label->convertRectToView(label->bounds(), nullptr)))
            << label->text();
    }
    EXPECT_GE(texts, 4u);
    for (const auto& fault : platform::readingFaultsOnScreen(app.window())) ADD_FAILURE() << fault.message;
}

}  // namespace
