/*
 * Tests the HUD helpers in Tools with a PlatformTestScope whose clock the tests advance by hand.
 * Text HUDs hide after the hide delay and leave their view once the fade has run, while spinner
 * HUDs stay until hidden. Helpers given no view use the first window rather than the key one, and
 * with no window at all they return null and do nothing. hudsIn counts the TextHUDs directly under
 * a view, including ones still fading.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/common/Tools.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::TextHUD;
using platform::Window;

namespace {

class ToolsHUDTest : public ::testing::Test {
protected:
    // The HUDs in the view, showing or fading.
    static size_t hudsIn(const platform::View& view) {
        // Only direct subviews that are TextHUDs count; any other view is ignored.
        size_t count = 0;
        for (const auto& subview : view.subviews())
            count += std::dynamic_pointer_cast<TextHUD>(subview) ? 1 : 0;
        return count;
    }

    // Each window is made key and visible, so the first one shown is the first window and the
    // latest is the key one.
    std::shared_ptr<Window> showWindow() {
        auto window = std::make_shared<Window>();
        window->makeKeyAndVisible();
        return window;
    }

    platform::testing::PlatformTestScope scope;
};

}  // namespace

TEST_F(ToolsHUDTest, ATextHUDHidesItselfAfterOnePointTwoSecondsAndLeaves) {
    const auto window = showWindow();
    Tools::showHUD("请输入正确的手机号");
    const auto hud = TextHUD::HUDForView(*window);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->mode(), TextHUD::Mode::Text);
    EXPECT_EQ(hud->labelText(), "请输入正确的手机号");
    EXPECT_EQ(hud->detailsLabelText(), "");

    // At 1199 ms the text HUD still shows and at 1200 ms it hides, so the delay is exactly 1.2
    // seconds.
    scope.advance(1199ms);
    EXPECT_TRUE(hud->isShowing());
    scope.advance(1ms);
    EXPECT_FALSE(hud->isShowing());
    // A hidden HUD stays a subview while it fades; one more second is enough to remove it.
    scope.advance(1s);  // the fade has run
    EXPECT_EQ(hudsIn(*window), 0u);
}

TEST_F(ToolsHUDTest, ASpinnerHUDStaysUntilAllAreHidden) {
    const auto window = showWindow();
    // showHUDInWindow returns a spinner on the first window with the text in its details label and
    // an empty main label.
    const auto first = Tools::showHUDInWindow("加载中...");
    const auto second = Tools::showHUDInWindow("提交中");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->mode(), TextHUD::Mode::Indeterminate);
    EXPECT_EQ(first->detailsLabelText(), "加载中...");
    EXPECT_EQ(first->labelText(), "");
    EXPECT_EQ(first->superview().get(), window.get());

    // A minute passes with no automatic hiding of either spinner.
    scope.advance(60s);
    EXPECT_TRUE(first->isShowing());
    EXPECT_TRUE(second->isShowing());

    // One call hides every HUD on the first window.
    Tools::hideAllHUDInWindow();
    EXPECT_FALSE(first->isShowing());
    EXPECT_FALSE(second->isShowing());
    scope.advance(1s);
    EXPECT_EQ(hudsIn(*window), 0u);
}

TEST_F(ToolsHUDTest, InWindowMeansTheFirstWindowNotTheKeyOne) {
    const auto first = showWindow();
    // The second window shown becomes key, but both helpers still put their HUDs on the first.
    const auto later = showWindow();
    ASSERT_TRUE(later->isKeyWindow());
    Tools::showHUD("已复制");
    Tools::showHUDInWindow("加载中");
    EXPECT_EQ(TextHUD::allHUDsForView(*first).size(), 2u);
    EXPECT_EQ(hudsIn(*later), 0u);
}

TEST_F(ToolsHUDTest, WithoutAWindowNothingShowsAndNothingBreaks) {
    // With no window the spinner helper returns null; the other calls and the later clock advance
    // must run without failing.
    EXPECT_EQ(Tools::showHUDInWindow("加载中"), nullptr);
    Tools::showHUD("网络异常");
    Tools::showHUDLong("网络异常");
    Tools::hideAllHUDInWindow();
    scope.advance(2s);
}

TEST_F(ToolsHUDTest, LongTextsUseTheSmallerFont) {
    const auto window = showWindow();
    // The long variant uses a 12-point font and the same hide delay as showHUD.
    Tools::showHUDLong("您的账户已在其他设备登录，请重新登录后再进行操作");
    const auto hud = TextHUD::HUDForView(*window);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->mode(), TextHUD::Mode::Text);
    EXPECT_EQ(hud->labelFont(), platform::Font::systemFont(12));
    scope.advance(Tools::kHUDHideDelay);
    EXPECT_FALSE(hud->isShowing());
}

TEST_F(ToolsHUDTest, HUDsOnAGivenView) {
    const auto window = showWindow();
    auto panel = std::make_shared<platform::View>(platform::Rect{0, 0, 300, 200});
    window->addSubview(panel);

    // The overloads taking a view put the HUD on that view, a spinner here with the text in its
    // details label.
    const auto spinner = Tools::showHUD("保存中", *panel);
    EXPECT_EQ(spinner->mode(), TextHUD::Mode::Indeterminate);
    EXPECT_EQ(spinner->detailsLabelText(), "保存中");
    // The brief HUD on a view also puts its text in the details label and hides itself after the
    // delay.
    const auto brief = Tools::showHUDAndHide("已保存", *panel);
    EXPECT_EQ(brief->mode(), TextHUD::Mode::Text);
    EXPECT_EQ(brief->detailsLabelText(), "已保存");
    EXPECT_EQ(brief->labelText(), "");
    EXPECT_EQ(hudsIn(*window), 0u);  // not on the window

    scope.advance(Tools::kHUDHideDelay);
    EXPECT_FALSE(brief->isShowing());
    EXPECT_TRUE(spinner->isShowing());
    // hideAllHUD on the panel hides the remaining spinner; after the fade, neither HUD is left on
    // the panel.
    Tools::hideAllHUD(*panel);
    EXPECT_FALSE(spinner->isShowing());
    scope.advance(1s);
    EXPECT_EQ(hudsIn(*panel), 0u);
}
