/*
 * Checks CycleScrollView, a paging banner. It shows a placeholder image until it gets image
 * addresses, then lays out one image view per address side by side in its scroll view, advances on
 * a two-second timer and reports taps through its delegate. CycleScrollFixture puts a 375-by-160
 * banner with a TapLog delegate into a phone-sized window. Its tap helper presses and lifts, then
 * runs the loop until idle so any deferred delivery happens before the checks. The advance is
 * shown to stop outside a window, while a finger drags, and with a single address.
 */
#include "Platform/UIKit/CycleScrollView.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Records every index the banner reports as selected, in the order reported.
class TapLog : public platform::CycleScrollViewDelegate {
public:
    std::vector<int64_t> taps;
    void cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView&, int64_t index) override {
        taps.push_back(index);
    }
};

struct CycleScrollFixture {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<TapLog> log = std::make_shared<TapLog>();
    std::shared_ptr<platform::CycleScrollView> banners = std::make_shared<platform::CycleScrollView>(
        platform::Rect{0, 0, 375, 160}, log, platform::Image::named("placeholderNew.jpg"));

    CycleScrollFixture() {
        window->addSubview(banners);
        window->layoutIfNeeded();
    }
    // Lifting at the same point where the finger went down makes a tap.
    void tap(platform::Point point) {
        window->touchDown(point);
        window->touchUp(point);
        scope.runUntilIdle();
    }
};

const std::vector<std::string> kThree = {"https://img/1.png", "https://img/2.png", "https://img/3.png"};

}  // namespace

TEST(CycleScrollViewTest, ShowsThePlaceholderUntilAddressesComeAndTapsOnItReportNothing) {
    CycleScrollFixture f;
    // With no addresses the banner holds a single placeholder image view, and taps on it report no
    // index.
    ASSERT_EQ(f.banners->imageViews().size(), 1u);
    EXPECT_EQ(f.banners->imageViews()[0]->image(), platform::Image::named("placeholderNew.jpg"));
    EXPECT_TRUE(f.banners->pageControl()->hidesForSinglePage());
    EXPECT_FALSE(f.banners->isAutoScrolling());
    f.tap({100, 80});
    EXPECT_TRUE(f.log->taps.empty());
}

TEST(CycleScrollViewTest, ImagesSideBySideWithTheirAddressesAndTheDotsOnTheRight) {
    CycleScrollFixture f;
    f.banners->setPageControlAliment(platform::PageControlAlignment::Right);
    f.banners->setBannerImageViewContentMode(platform::ContentMode::ScaleAspectFill);
    f.banners->setImageURLStringsGroup(kThree);
    f.window->layoutIfNeeded();

    ASSERT_EQ(f.banners->imageViews().size(), 3u);
    EXPECT_EQ(f.banners->imageViews()[2]->imageUrl(), "https://img/3.png");
    // Each image view is one banner width wide, so the third sits at x = 2 × 375 = 750 and the
    // content is 3 × 375 = 1125 wide.
    EXPECT_EQ(f.banners->imageViews()[2]->frame(), (platform::Rect{750, 0, 375, 160}));
    EXPECT_EQ(f.banners->imageViews()[0]->contentMode(), platform::ContentMode::ScaleAspectFill);
    EXPECT_EQ(f.banners->scrollView()->contentSize(), (platform::Size{1125, 160}));
    EXPECT_TRUE(f.banners->scrollView()->isPagingEnabled());
    EXPECT_EQ(f.banners->pageControl()->numberOfPages(), 3);
    // Right alignment puts the right edge of the dots 10 points inside the 375-wide banner.
    EXPECT_EQ(f.banners->pageControl()->frame().maxX(), 365) << "right-aligned, 10 points in";
}

TEST(CycleScrollViewTest, AdvancesEveryIntervalAndWrapsFromTheLastToTheFirst) {
    CycleScrollFixture f;
    f.banners->setImageURLStringsGroup(kThree);
    ASSERT_TRUE(f.banners->isAutoScrolling());

    // One millisecond short of two seconds nothing moves; the page turns exactly at the interval.
    f.scope.advance(1999ms);
    EXPECT_EQ(f.banners->currentIndex(), 0);
    f.scope.advance(1ms);
    EXPECT_EQ(f.banners->currentIndex(), 1);
    EXPECT_EQ(f.banners->pageControl()->currentPage(), 1) << "the dots follow";
    f.scope.advance(2s);
    EXPECT_EQ(f.banners->currentIndex(), 2);
    f.scope.advance(2s);
    // From the last image the next step wraps back to index 0, and the dots follow.
    EXPECT_EQ(f.banners->currentIndex(), 0);
    EXPECT_EQ(f.banners->pageControl()->currentPage(), 0);
}

TEST(CycleScrollViewTest, ATapReportsTheImageShowing) {
    CycleScrollFixture f;
    f.banners->setImageURLStringsGroup(kThree);
    f.tap({100, 80});
    f.scope.advance(2s);
    f.tap({100, 80});
    EXPECT_EQ(f.log->taps, (std::vector<int64_t>{0, 1}));
}

TEST(CycleScrollViewTest, DraggingHoldsTheAdvanceAndLettingGoStartsItAgain) {
    CycleScrollFixture f;
    f.banners->setImageURLStringsGroup(kThree);
    // A 220-point drag to the left, more than half a page width, stops the timer while the finger
    // is down, so 5 seconds pass with no advance.
    f.window->touchDown({300, 80});
    f.window->touchMove({200, 80});
    f.window->touchMove({80, 80});
    EXPECT_FALSE(f.banners->isAutoScrolling());
    f.scope.advance(5s);
    f.window->touchUp({80, 80});
    f.scope.runUntilIdle();
    EXPECT_EQ(f.banners->currentIndex(), 1) << "the page settles where the finger took it";
    EXPECT_EQ(f.banners->pageControl()->currentPage(), 1);
    EXPECT_TRUE(f.banners->isAutoScrolling());
    f.scope.advance(2s);
    EXPECT_EQ(f.banners->currentIndex(), 2);
}

TEST(CycleScrollViewTest, TheAdvanceStopsOutsideAWindowAndWithASingleImage) {
    CycleScrollFixture f;
    f.banners->setImageURLStringsGroup(kThree);
    // Leaving the window stops the advance and adding the banner back starts it again; a single
    // address then stops it.
    f.banners->removeFromSuperview();
    EXPECT_FALSE(f.banners->isAutoScrolling());
    f.scope.advance(10s);
    EXPECT_EQ(f.banners->currentIndex(), 0);

    f.window->addSubview(f.banners);
    EXPECT_TRUE(f.banners->isAutoScrolling());
    f.banners->setImageURLStringsGroup({"https://img/1.png"});
    EXPECT_FALSE(f.banners->isAutoScrolling());
    EXPECT_EQ(f.banners->currentIndex(), 0);
}
