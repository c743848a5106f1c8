// The account centre menu the 我的 tab's account button opens: four rows and what each does.
#include "Classes/account/MyAccountCenterController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Classes/account/AccountRoutes.h"
#include "Classes/account/MyAccountCenterCell.h"
#include "Classes/account/MyAccountDetailController.h"
#include "Classes/account/MyAccountPhotoController.h"
#include "Classes/account/MyAccountSettingController.h"
#include "Classes/promo/DiscoverTableViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/TableViewController.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

namespace {

// Builds the account centre page and pushes it over a plain root controller, so the page sits
// second on the stack rather than being the root. Each test makes its own Menu so that screens
// pushed by one check never carry into the next.
struct Menu {
    Menu() {
        // makeMyAccountCenterController hands back a base pointer; the cast gives null if it is
        // not a MyAccountCenterController, which the first test asserts before using the page.
        page = std::dynamic_pointer_cast<MyAccountCenterController>(makeMyAccountCenterController());
        stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
        app = std::make_unique<ScreenDriver>(scope.platform, stack);
        // The push is unanimated and the driver is run until idle, so the table is laid out before
        // any test reads or taps it.
        stack->pushViewController(page, false);
        app->runUntilIdle();
    }

    // Declared first, so it is built before, and destroyed after, the page, stack and driver that
    // use its platform.
    shelltest::ShellScope scope;
    std::shared_ptr<MyAccountCenterController> page;
    std::shared_ptr<MainNavigationController> stack;
    std::unique_ptr<ScreenDriver> app;
};

}  // namespace

TEST(MyAccountCenterControllerTest, FourRowsEachInItsOwnSectionTitledOnly) {
    Menu menu;
    ASSERT_TRUE(menu.page);
    const auto table = menu.page->tableView();
    EXPECT_EQ(table->numberOfSections(), 4);
    const char* titles[] = {"账户详情", "账户设置", "会员特权", "发现更多"};
    // Sections are indexed with int64_t, matching the index paths passed to cellForRowAtIndexPath.
    // Each of the four sections must hold exactly one row, titled in the order of titles.
    for (int64_t section = 0; section < 4; ++section) {
        SCOPED_TRACE(titles[section]);
        EXPECT_EQ(table->numberOfRowsInSection(section), 1);
        const auto cell =
            std::dynamic_pointer_cast<MyAccountCenterCell>(table->cellForRowAtIndexPath({section, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLB()->text(), titles[section]);
        // The description label stays blank: only the title carries text.
        EXPECT_EQ(cell->desLB()->text(), "");
        EXPECT_EQ(cell->accessoryType(), platform::TableViewCellAccessoryType::DisclosureIndicator);
        // Every row is 50 points tall.
        EXPECT_EQ(table->rectForRowAtIndexPath({section, 0}).height(), 50);
    }
}

// Each row pairs its title with a check of what should be on screen one second after tapping it.
TEST(MyAccountCenterControllerTest, EachRowDoesItsOwnThing) {
    using Check = std::function<bool(Menu&)>;
    const struct {
        const char* title;
        Check done;
    } rows[] = {
        {"账户详情", [](Menu& m) { return m.app->visible<MyAccountDetailController>() != nullptr; }},
        {"账户设置", [](Menu& m) { return m.app->visible<MyAccountSettingController>() != nullptr; }},
        {"会员特权",
         [](Menu& m) {
             // 会员特权 pushes nothing: the menu stays on top and only an info toast with a mask
             // appears.
             return m.app->visibleViewController() == m.page &&
                    sessiontest::hud() == "info:暂未开放，敬请期待/mask";
         }},
        {"发现更多", [](Menu& m) { return m.app->visible<DiscoverTableViewController>() != nullptr; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // A fresh menu for each row, so the screen pushed by one tap cannot hide the next row's
        // title.
        Menu menu;
        ASSERT_TRUE(menu.app->tap(row.title));
        // Advancing one second lets the push or the toast settle before the row's check runs.
        menu.app->advance(1s);
        EXPECT_TRUE(row.done(menu));
    }
}

// The detail, setting and photo pages are each pushed over a fresh menu and must come up with no
// sections, an empty title and no title view.
TEST(MyAccountCenterControllerTest, ThePlaceholderPagesAreEmptyTablesUnderTheBackButtonOnly) {
    const std::vector<std::shared_ptr<platform::TableViewController>> pages = {
        std::make_shared<MyAccountDetailController>(), std::make_shared<MyAccountSettingController>(),
        std::make_shared<MyAccountPhotoController>()};
    for (const auto& page : pages) {
        Menu menu;
        menu.stack->pushViewController(page, false);
        menu.app->runUntilIdle();
        EXPECT_EQ(page->tableView()->numberOfSections(), 0);
        EXPECT_EQ(page->navigationItem().title(), "");
        EXPECT_EQ(page->navigationItem().titleView(), nullptr);
    }
}
