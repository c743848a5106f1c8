#include <gtest/gtest.h>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/WebView.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

TEST(WebPaintTest, APagePaintsAsItsViewsWithTheHeadingWhereItsFrameSays) {
    RenderScope scope;
    auto web = std::make_shared<platform::WebView>(platform::Rect{0, 64, 375, 603});
    scope.window->addSubview(web);
    web->loadHTMLString(R"(<title>处理中</title><h1>处理中</h1><p>正在返回商户，请稍候…</p>
        <form><input name="code" placeholder="短信验证码"><button>确认支付</button></form>)",
                        "https://pay.example/llpay/processing.htm");
    scope.platform.runUntilIdle();
    scope.window->layoutIfNeeded();
    const QImage image = scope.paint();
    EXPECT_GT(render::testing::distinctColors(image), 10u);

    const auto heading = std::dynamic_pointer_cast<platform::Label>(web->blockViews().at(0));
    ASSERT_TRUE(heading);
    ASSERT_EQ(heading->text(), "处理中");
    const QRectF frame = RenderScope::frameOf(*heading);
    // The heading's ink sits inside its frame, starting at its left edge, and nothing is
    // painted in the page's margin above it.
    const auto ink = render::testing::inkBox(image, render::testing::darkInk, frame.adjusted(-2, -2, 2, 2));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->left(), frame.left(), 3);
    EXPECT_GT(ink->width(), frame.width() * 0.8);
    EXPECT_GT(ink->height(), frame.height() * 0.5);
    EXPECT_FALSE(
        render::testing::inkBox(image, render::testing::darkInk, QRectF(0, 64, 375, frame.top() - 64 - 1)));
    // The submit button fills the width in the page's blue.
    const auto blue =
        render::testing::inkBox(image, render::testing::bluish, QRectF(0, frame.bottom(), 375, 400));
    ASSERT_TRUE(blue.has_value());
    EXPECT_GT(blue->width(), 300);
}

}  // namespace
