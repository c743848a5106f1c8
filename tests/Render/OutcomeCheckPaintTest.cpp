#include <gtest/gtest.h>

#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewController.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// The "being checked" state over a screen on its navigation stack: its icon, its title, the
// whole detail text and the orange button to the records, each inside its frame and clear of
// the others.
TEST(OutcomeCheckPaintTest, TheStateShowsItsTitleTheWholeDetailAndTheRecordsButton) {
    RenderScope scope;
    auto screen = std::make_shared<platform::ViewController>();
    screen->setTitle("提现");
    auto stack = std::make_shared<platform::NavigationController>(screen);
    scope.window->setRootViewController(stack);
    scope.window->makeKeyAndVisible();
    scope.platform.runUntilIdle();
    const auto state = OutcomeCheckView::cover(*screen, "提现结果确认中");
    scope.platform.runUntilIdle();
    const QImage image = scope.paint();

    std::vector<QRectF> frames;
    for (const auto& part : state->subviews()) frames.push_back(RenderScope::frameOf(*part));
    ASSERT_EQ(frames.size(), 4u);  // icon, title, detail, button
    for (size_t i = 0; i + 1 < frames.size(); ++i)
        EXPECT_LE(frames[i].bottom(), frames[i + 1].top()) << "part " << i << " runs into the next";
    const auto titleInk = render::testing::inkBox(image, render::testing::darkInk, frames[1]);
    ASSERT_TRUE(titleInk);
    EXPECT_GT(titleInk->width(), 100);
    // The detail's two lines fit its frame: nothing is cut at its bottom.
    const auto detail = std::dynamic_pointer_cast<platform::Label>(state->subviews()[2]);
    ASSERT_TRUE(detail);
    EXPECT_LE(detail->sizeThatFits({frames[2].width(), 1000}).height, frames[2].height());
    const auto orange = [](QColor c) {
        return c.red() > 200 && c.green() > 80 && c.green() < 140 && c.blue() < 60;
    };
    const auto button = render::testing::inkBox(image, orange, frames[3]);
    ASSERT_TRUE(button);
    EXPECT_GT(button->width(), frames[3].width() * 0.9);
}

}  // namespace
