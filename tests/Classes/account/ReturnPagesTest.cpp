// The redemption pages without data: the list and its records container with two identical
// tabs, whose pages only pretend to refresh, and the redemption step; none asks the server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "AccountTestSupport.h"
#include "Classes/account/ReturnDetailController.h"
#include "Classes/account/ReturnRecordCell.h"
#include "Classes/account/ReturnRecordViewController.h"
#include "Classes/account/ReturnRootRecordController.h"
#include "Classes/account/ReturnViewCell.h"
#include "Classes/account/ReturnViewController.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TableView.h"

using namespace std::chrono_literals;
using platform::RefreshControl;
using platform::TableView;

namespace {

// Builds the screen of kind Screen from the "Main" storyboard scene named `identifier` through the
// shared funding test helper; every redemption page in these tests starts here.
template <class Screen>
std::shared_ptr<Screen> returnScene(const char* identifier) {
    return fundingtest::scene<Screen>("Main", identifier);
}

// The first view of kind T inside `root`, depth first.
template <class T>
std::shared_ptr<T> firstInside(const platform::View& root) {
    // Checks each subview before descending into it and moves to the next sibling only after that
    // subtree, so an early nested match wins over a later shallow one; returns nullptr when
    // nothing in the tree casts to T, which callers dereference or assert on.
    for (const auto& view : root.subviews()) {
        if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
        if (auto found = firstInside<T>(*view)) return found;
    }
    return nullptr;
}

// Searches only inside the given page's root view, so each of the two record pages is checked on
// its own table rather than whichever table a search of the whole screen meets first.
std::shared_ptr<TableView> tableOf(platform::ViewController& page) {
    return firstInside<TableView>(*page.view());
}

// The records container, reached from the list's right button.
struct ReturnRecords {
    // Pushes the list, taps its "赎回记录" button and runs the loop to idle so the push has finished
    // before the visible container is read; `container` stays null if the tap opened nothing,
    // which is why every test asserts it first.
    explicit ReturnRecords(shelltest::ShellScope& scope)
        : pushed(scope, returnScene<ReturnViewController>("ReturnViewController")) {
        pushed.app.tap("赎回记录");
        pushed.app.runUntilIdle();
        container = pushed.app.visible<ReturnRootRecordController>();
    }
    std::shared_ptr<ReturnRecordViewController> page(size_t index) const {
        // The container's page at `index`, cast to a record page; nullptr both for a page not made
        // and for a page of another kind.
        return std::dynamic_pointer_cast<ReturnRecordViewController>(container->pageAt(index));
    }

    accounttest::Pushed pushed;
    std::shared_ptr<ReturnRootRecordController> container;
};

}  // namespace

// Fifteen one-row sections are checked at the first, a middle and the last index; only sections 0
// and 4 are expected to hand out cells, since cells exist only for rows on screen.
TEST(ReturnPagesTest, TheListShowsFifteenFixedRowsWithoutRefresh) {
    shelltest::ShellScope scope;
    accounttest::Pushed pushed(scope, returnScene<ReturnViewController>("ReturnViewController"));
    EXPECT_TRUE(pushed.app.shows("投资赎回"));
    auto& table = *pushed.app.findFirst<TableView>();
    ASSERT_EQ(table.numberOfSections(), 15);
    for (int64_t section : {0, 7, 14}) {
        EXPECT_EQ(table.numberOfRowsInSection(section), 1);
        EXPECT_EQ(table.rectForRowAtIndexPath({section, 0}).height(), 95);
        EXPECT_EQ(table.rectForHeaderInSection(section).height(), 10);
    }
    for (int64_t section : {0, 4}) {  // the rows on screen
        EXPECT_NE(std::dynamic_pointer_cast<ReturnViewCell>(table.cellForRowAtIndexPath({section, 0})),
                  nullptr)
            << section;
    }
    // Unlike the record pages, the list has neither a pull-down header nor a load-more footer.
    EXPECT_EQ(platform::RefreshHeader::of(table), nullptr);
    EXPECT_EQ(platform::RefreshFooter::of(table), nullptr);
    // ASSERT because a failed tap would make the selection and stack checks pass for the wrong
    // reason.
    ASSERT_TRUE(pushed.app.tapCell(table, {3, 0}));
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());
    // The stack still holds the two controllers it had after the push, so the tap pushed nothing.
    EXPECT_EQ(pushed.stack->viewControllers().size(), 2u) << "a row opens nothing";
    EXPECT_TRUE(scope.platform.http().requests().empty());
}

TEST(ReturnPagesTest, BothTabsOfTheRecordsShowTheSameRows) {
    shelltest::ShellScope scope;
    ReturnRecords records(scope);
    ASSERT_NE(records.container, nullptr);
    auto& app = records.pushed.app;
    EXPECT_TRUE(app.shows("赎回记录"));
    // Both pages are asked for before any tab is chosen; the second being non-null shows the
    // container built it together with the first.
    const auto first = records.page(0), second = records.page(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr) << "both pages are made at once";
    EXPECT_NE(first, second);
    for (const auto& page : {first, second}) {
        auto& table = *tableOf(*page);
        ASSERT_EQ(table.numberOfSections(), 15);
        EXPECT_NE(std::dynamic_pointer_cast<ReturnRecordCell>(table.cellForRowAtIndexPath({0, 0})), nullptr);
        EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 70);
        EXPECT_EQ(table.rectForHeaderInSection(0).height(), 10);
    }
    // W is one page width of the pager, so the second page is laid out at x = W and choosing tab 1
    // scrolls the pager to offset W.
    auto& pager = *firstInside<platform::ScrollView>(*records.container->view());
    const double W = pager.bounds().width();
    EXPECT_EQ(second->view()->frame().x(), W);

    ASSERT_TRUE(app.tap("已赎回"));
    EXPECT_EQ(records.container->selectedTab(), 1u);
    EXPECT_EQ(pager.contentOffset().x, W);
    // The chosen tab again: nothing moves, no page is made.
    ASSERT_TRUE(app.tap("已赎回"));
    EXPECT_EQ(pager.contentOffset().x, W);
    // The same pointers as before show that neither tab press replaced a page.
    EXPECT_EQ(records.page(0), first);
    EXPECT_EQ(records.page(1), second);
    ASSERT_TRUE(app.tap("赎回中"));
    // Choosing tab 0 scrolls back to offset 0; all of this happens without a request.
    EXPECT_EQ(pager.contentOffset().x, 0);
    EXPECT_TRUE(scope.platform.http().requests().empty());
}

TEST(ReturnPagesTest, PullingARecordPageOnlyWaitsASecondAndShowsTheSameRows) {
    // Each case picks the header or the footer from the table and converts it to the common
    // RefreshControl pointer, so the loop drives both alike.
    const struct {
        const char* name;
        std::function<std::shared_ptr<RefreshControl>(const TableView&)> control;
    } cases[] = {
        {"pull down",
         [](const TableView& t) { return std::shared_ptr<RefreshControl>(platform::RefreshHeader::of(t)); }},
        {"load more",
         [](const TableView& t) { return std::shared_ptr<RefreshControl>(platform::RefreshFooter::of(t)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        ReturnRecords records(scope);
        ASSERT_NE(records.container, nullptr);
        // The second tab's page is used without choosing its tab, since the container made it
        // together with the first.
        auto& table = *tableOf(*records.page(1));
        const auto control = c.control(table);
        ASSERT_NE(control, nullptr);
        control->beginRefreshing();
        records.pushed.app.advance(900ms);
        // At 900 ms the control is still refreshing; another 100 ms, one second in all, ends it
        // with the same 15 sections and no request sent.
        EXPECT_TRUE(control->isRefreshing());
        records.pushed.app.advance(100ms);
        EXPECT_FALSE(control->isRefreshing());
        EXPECT_EQ(table.numberOfSections(), 15);
        EXPECT_TRUE(scope.platform.http().requests().empty());
    }
}

// The detail step shows its title, the "(理财产品)" text and three captions from the storyboard alone;
// nothing is requested.
TEST(ReturnPagesTest, TheRedemptionStepIsAStaticTable) {
    shelltest::ShellScope scope;
    accounttest::Pushed pushed(scope, returnScene<ReturnDetailController>("ReturnDetailController"));
    EXPECT_TRUE(pushed.app.shows("赎回操作"));
    EXPECT_TRUE(pushed.app.shows("(理财产品)"));
    for (const char* caption : {"赎回金额", "手续费", "预计到账"})
        EXPECT_TRUE(pushed.app.shows(caption)) << caption;
    EXPECT_TRUE(scope.platform.http().requests().empty());
}
