/*
 * Checks that the widget gallery screen shows its widgets. The first test puts a
 * WidgetGalleryViewController on a ScreenDriver and lets a second of test time pass. It then walks
 * the gallery view's subview tree with allOf, counting each widget class and reading a few label
 * texts. The second test registers the scene and builds it from the "Gallery" storyboard by its
 * identifier.
 */
#include "App/WidgetGalleryViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/ui/AmountRing.h"
#include "Classes/ui/BlurView.h"
#include "Classes/ui/JJKAlertView.h"
#include "Classes/ui/JJKField.h"
#include "Classes/ui/JJKTipView.h"
#include "Classes/ui/JYCountDownView.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Classes/ui/PiechartView.h"
#include "Classes/ui/ProgressBarView.h"
#include "Classes/ui/SharePanel.h"
#include "Classes/ui/popWindowView.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// Every view of the class in the tree, scrolled out of sight or not.
template <class T>
std::vector<std::shared_ptr<T>> allOf(const std::shared_ptr<platform::View>& root) {
    // The walk is depth-first and pre-order: the root is checked before its subviews, and a view
    // that matches is still searched below. Results therefore come in tree order, so rings[1] is
    // the second AmountRing met on the way down.
    std::vector<std::shared_ptr<T>> found;
    if (auto match = std::dynamic_pointer_cast<T>(root)) found.push_back(match);
    for (const auto& sub : root->subviews()) {
        auto more = allOf<T>(sub);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace

TEST(WidgetGalleryTest, ShowsEveryWidgetInAScrollView) {
    PlatformTestScope scope;
    auto gallery = std::make_shared<WidgetGalleryViewController>();
    ScreenDriver driver(scope, gallery);
    // The second of test time lets the gallery's scheduled work run before the tree is read.
    scope.advance(1s);
    const std::shared_ptr<platform::View> root = gallery->galleryView();
    ASSERT_TRUE(root);

    const auto rings = allOf<AmountRing>(root);
    // ASSERT rather than EXPECT, because rings[1] is indexed next and fewer than two rings would
    // read out of bounds.
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[1]->percentLabel()->text(), "45%");
    EXPECT_EQ(allOf<ProgressBarView>(root).size(), 1u);
    EXPECT_EQ(allOf<PiechartDetchView>(root).size(), 1u);
    EXPECT_EQ(allOf<PiechartView>(root).size(), 1u);
    EXPECT_EQ(allOf<JJKAlertView>(root).size(), 1u);
    EXPECT_EQ(allOf<JJKTipView>(root).size(), 1u);
    EXPECT_EQ(allOf<JJKField>(root).size(), 1u);
    EXPECT_EQ(allOf<BlurView>(root).size(), 1u);
    EXPECT_EQ(allOf<popWindowView>(root).size(), 1u);
    EXPECT_EQ(allOf<SharePanel>(root).size(), 1u);
    const auto countdowns = allOf<JYCountDownView>(root);
    // Also ASSERT, since countdowns[0] is read on the next line.
    ASSERT_EQ(countdowns.size(), 1u);
    EXPECT_EQ(countdowns[0]->minuteLabel()->text() + ":" + countdowns[0]->secondLabel()->text(), "04:58");

    // The content must be taller than three screens of 667 points while the frame stays one
    // 375x667 screen, so the widgets have to be scrolled to.
    EXPECT_GT(gallery->galleryView()->contentSize().height, 667 * 3);
    EXPECT_EQ(gallery->galleryView()->frame(), (platform::Rect{0, 0, 375, 667}));
    EXPECT_TRUE(driver.shows("进度环"));
}

TEST(WidgetGalleryTest, TheTourOpensItFromTheGalleryStoryboard) {
    PlatformTestScope scope;
    // Registration comes first so that the storyboard lookup that follows can find the
    // "WidgetGallery" identifier.
    WidgetGalleryViewController::registerScene();
    const auto scene =
        platform::Storyboard::named("Gallery")->instantiateViewControllerWithIdentifier("WidgetGallery");
    EXPECT_TRUE(std::dynamic_pointer_cast<WidgetGalleryViewController>(scene));
}
