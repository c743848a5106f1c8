/*
 * Tests for PagedTabController, which places tabs over a paging scroll view. Tabs lays out three
 * titles, a marker, a 375-wide pager and the first page's frame in viewDidLoad. makePage counts
 * each page it makes, and CountingPage counts each load of its page's view. By default a page is
 * made and loaded on its first visit, by a tap on its title or a swipe that settles by paging, and
 * never again; with makeAllPages all three come at once. A ScreenDriver runs the controller inside
 * a navigation controller and drives the taps, drags and scrolls.
 */
#include "Classes/ui/PagedTabController.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"

using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// A page that counts the loads of its view (where a real page sends its first request).
class CountingPage : public platform::ViewController {
public:
    explicit CountingPage(int* loads) : loads_(loads) {}
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        ++*loads_;
    }

private:
    int* loads_;
};

class Tabs : public PagedTabController {
public:
    explicit Tabs(bool makeAll) : makeAll_(makeAll) {}
    void viewDidLoad() override {
        PagedTabController::viewDidLoad();
        Layout layout;
        layout.titles = {"甲", "乙", "丙"};
        layout.tabBar = {0, 90, 375, 50};
        layout.marker = platform::Rect{0, 137, 125, 3};
        layout.pager = {0, 140, 375, 400};
        layout.firstPage = {0, 60, 375, 300};
        layout.makeAllPages = makeAll_;
        // btnClick runs after setUpTabs, and the tests expect tab 0 to be selected with its page
        // loaded once the app is idle.
        setUpTabs(std::move(layout));
        btnClick();
    }
    // These accessors expose the controller's own fields sliderLB, scrollView and tabButtons for
    // the checks.
    const std::shared_ptr<platform::Label>& marker() const { return sliderLB; }
    platform::ScrollView& pager() const { return *scrollView; }
    bool selected(size_t index) const { return tabButtons[index]->isSelected(); }

    int loads[3] = {0, 0, 0};
    int made[3] = {0, 0, 0};

protected:
    // Each make is counted by index, and the page gets a pointer into loads so that its
    // viewDidLoad is counted too.
    std::shared_ptr<ViewController> makePage(size_t index) override {
        ++made[index];
        return std::make_shared<CountingPage>(&loads[index]);
    }

private:
    bool makeAll_;
};

struct TabsFixture {
    // Members initialise in declaration order (scope, tabs, app), so the scope exists before the
    // driver uses it.
    explicit TabsFixture(bool makeAll = false)
        : tabs(std::make_shared<Tabs>(makeAll)),
          app(scope, std::make_shared<platform::NavigationController>(tabs)) {
        app.runUntilIdle();
    }
    // The one selected tab, checked against the marker and the pager.
    size_t shownTab() {
        // 3 means no tab has been seen selected yet; a second selected tab fails the check.
        size_t shown = 3;
        for (size_t i = 0; i < 3; ++i) {
            if (tabs->selected(i)) {
                EXPECT_EQ(shown, 3u) << "one tab selected at a time";
                shown = i;
            }
        }
        // The marker moves 125 points per tab (375 / 3), and the pager moves one page of 375 per
        // tab.
        EXPECT_EQ(tabs->marker()->frame().x(), 125.0 * double(shown));
        EXPECT_EQ(tabs->pager().contentOffset().x, 375.0 * double(shown));
        return shown;
    }

    PlatformTestScope scope;
    std::shared_ptr<Tabs> tabs;
    ScreenDriver app;
};

}  // namespace

TEST(PagedTabControllerTest, EachPageIsMadeAndLoadedOnItsFirstVisitByTapOrSettledSwipe) {
    TabsFixture f;
    EXPECT_EQ(f.shownTab(), 0u);
    EXPECT_EQ(f.tabs->loads[0], 1);
    EXPECT_EQ(f.tabs->made[1] + f.tabs->made[2], 0) << "other tabs wait for their first visit";
    ASSERT_NE(f.tabs->pageAt(0), nullptr);
    EXPECT_EQ(f.tabs->pageAt(0)->view()->frame(), (platform::Rect{0, 60, 375, 300}));
    EXPECT_EQ(f.tabs->pageAt(0)->parentViewController(), f.tabs.get());

    ASSERT_TRUE(f.app.tap("丙"));
    EXPECT_EQ(f.shownTab(), 2u);
    EXPECT_EQ(f.tabs->loads[2], 1);
    // Page 2's view sits at x 750, two page widths along, with the first-page frame's y, width and
    // height.
    EXPECT_EQ(f.tabs->pageAt(2)->view()->frame(), (platform::Rect{750, 60, 375, 300}));
    EXPECT_EQ(f.scope.animations().involving(*f.tabs->marker()).back().duration, 0.3) << "the marker slides";

    // Dragged back part of a page: paging settles it on the middle page.
    f.app.drag({60, 500}, {260, 500}, 8);
    f.app.runUntilIdle();
    EXPECT_EQ(f.shownTab(), 1u);
    EXPECT_EQ(f.tabs->loads[1], 1);

    // Revisiting tabs, including tapping one twice in a row, makes and loads nothing new.
    for (const char* tab : {"甲", "乙", "乙", "丙", "甲"}) ASSERT_TRUE(f.app.tap(tab));
    EXPECT_EQ(f.shownTab(), 0u);
    EXPECT_EQ(f.tabs->made[0] + f.tabs->made[1] + f.tabs->made[2], 3) << "revisits make nothing";
    EXPECT_EQ(f.tabs->loads[0] + f.tabs->loads[1] + f.tabs->loads[2], 3);
    EXPECT_EQ(f.tabs->childViewControllers().size(), 3u);
}

TEST(PagedTabControllerTest, ADragThatComesToRestWithoutDeceleratingSelectsNothing) {
    TabsFixture f;
    // The pager is scrolled straight to 375 with no deceleration, and it rests there without
    // selecting page 1.
    f.app.scroll(f.tabs->pager(), {375, 0});
    f.app.runUntilIdle();
    ASSERT_EQ(f.tabs->pager().contentOffset().x, 375) << "the finger left the pager exactly on page 1";
    EXPECT_TRUE(f.tabs->selected(0));
    EXPECT_FALSE(f.tabs->selected(1));
    EXPECT_EQ(f.tabs->marker()->frame().x(), 0);
    EXPECT_EQ(f.tabs->made[1], 0);
}

TEST(PagedTabControllerTest, ContainersThatLoadEveryPageMakeThemAllAtOnce) {
    // true sets makeAllPages, so all three pages load before any visit.
    TabsFixture f(true);
    EXPECT_EQ(f.shownTab(), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.tabs->loads[i], 1);
    ASSERT_TRUE(f.app.tap("乙"));
    EXPECT_EQ(f.tabs->made[0] + f.tabs->made[1] + f.tabs->made[2], 3);
    EXPECT_EQ(f.tabs->pageAt(1)->view()->frame(), (platform::Rect{375, 60, 375, 300}));
}
