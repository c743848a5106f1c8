// The 我的 tab's root: the account page inside it, and the two bar buttons that lead to the
// account centre and the message centre on the tab's own stack.
#include "Classes/account/PersonalViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/promo/MessageViewController.h"
#include "MyTableTestSupport.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/Switch.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;

namespace {

constexpr const char* kAccountInfo = "account/userInfo.htm";

// The account centre's answer for a user with a login password, a trade password and a card.
Value accountInformation() {
    return Value{{"success", 1},
                 {"msg",
                  {{"loginName", "haiyan_demo"},
                   {"Mobile", "138****0001"},
                   {"bankName", "招商银行"},
                   {"bankMsg", "尾号1234"},
                   {"isSetLoginPwd", true},
                   {"hasTradePwd", true},
                   {"isCert", true}}}};
}

// Taps one of the root's bar buttons, as a finger does.
bool tapBarButton(mytabletest::Tab& tab, bool left) {
    auto& item = tab.root->navigationItem();
    const auto bar = left ? item.leftBarButtonItem() : item.rightBarButtonItem();
    if (!bar || !bar->view() || !tab.app->tap(*bar->view())) return false;
    tab.app->advance(1s);
    return true;
}

}  // namespace

TEST(PersonalViewControllerTest, TheTabsRootHoldsTheAccountPageUnderTheDarkBarWithItsOwnButtons) {
    mytabletest::Tab tab;
    tab.openFilled();
    ASSERT_TRUE(tab.root);
    ASSERT_TRUE(tab.page);  // the account page is the root's child, filled by its loads
    EXPECT_EQ(tab.page->parentViewController(), tab.root.get());
    EXPECT_TRUE(tab.app->shows("105,380.50") || tab.app->shows("87,380.50"));
    EXPECT_EQ(tab.app->visibleViewController(), tab.root);

    // The bar shows the root's item: its settings and messages buttons, a bare back arrow for
    // the screens pushed from it, black with white items.
    EXPECT_EQ(tab.stack->navigationBar().topItem(), tab.root->navigationItemPtr());
    auto& item = tab.root->navigationItem();
    ASSERT_TRUE(item.leftBarButtonItem() && item.rightBarButtonItem());
    const auto settings = std::dynamic_pointer_cast<platform::Button>(item.leftBarButtonItem()->view());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->image().name(), "My_setting");
    EXPECT_EQ(item.backBarButtonItem()->title(), "");
    EXPECT_EQ(tab.stack->navigationBar().barTintColor(), platform::Color::black());
}

TEST(PersonalViewControllerTest, TheSettingsButtonOpensTheAccountCentreWithLogOutPasswordsAndGestureLock) {
    mytabletest::Tab tab;
    tab.http.respond(kAccountInfo, mytabletest::answer(accountInformation()));
    tab.openFilled();
    ASSERT_TRUE(tapBarButton(tab, true));
    ASSERT_TRUE(tab.app->visible<AccountViewController>());
    ASSERT_EQ(tab.app->navigationStack().size(), 2u);
    EXPECT_EQ(tab.app->navigationStack().front(), tab.root);
    EXPECT_TRUE(tab.app->shows("账户中心"));
    EXPECT_TRUE(tab.app->shows("修改登录密码"));
    EXPECT_TRUE(tab.app->shows("手势密码"));
    EXPECT_TRUE(tab.app->shows("安全退出"));
    EXPECT_TRUE(tab.app->tap("安全退出"));
    EXPECT_TRUE(tab.app->alert());

    // Back on the tab, the account page loads again.
    tab.app->tapAlertButton("取消");
    const size_t asked = tab.asked().size();
    tab.stack->popViewController(false);
    tab.app->advance(1s);
    EXPECT_EQ(tab.app->visibleViewController(), tab.root);
    EXPECT_EQ(tab.asked().size(), asked + 2);
}

TEST(PersonalViewControllerTest, TheMessagesButtonOpensTheMessageCentre) {
    mytabletest::Tab tab;
    tab.openFilled();
    ASSERT_TRUE(tapBarButton(tab, false));
    EXPECT_TRUE(tab.app->visible<MessageViewController>());
    EXPECT_EQ(tab.app->navigationStack().size(), 2u);
    EXPECT_TRUE(tab.app->shows("消息中心"));
}

TEST(PersonalViewControllerTest, SettingTheGestureLockFromTheTabComesBackToTheAccountCentre) {
    mytabletest::Tab tab;
    tab.scope.platform.defaults().setObject(Value("13800000001"), SessionKey::kUserMobile);
    tab.http.respond(kAccountInfo, mytabletest::answer(accountInformation()));
    tab.openFilled();
    ASSERT_TRUE(tapBarButton(tab, true));
    const auto centre = tab.app->visible<AccountViewController>();
    ASSERT_TRUE(centre);

    const auto lockSwitch = tab.app->findFirst<platform::Switch>();
    ASSERT_TRUE(lockSwitch);
    ASSERT_TRUE(tab.app->tap(*lockSwitch));
    tab.app->advance(1s);
    ASSERT_TRUE(tab.app->visible<GestureGuideViewController>());
    ASSERT_TRUE(tab.app->tap("创建手势密码"));
    tab.app->advance(1s);
    const auto setter = tab.app->visible<SetGestureController>();
    ASSERT_TRUE(setter);
    const auto grid = gesturetest::shownLock(*tab.app);
    ASSERT_TRUE(grid);
    gesturetest::drawPattern(*tab.app, *grid, "1236");
    gesturetest::drawPattern(*tab.app, *grid, "1236");
    tab.app->advance(2s);

    EXPECT_EQ(tab.app->visibleViewController(), centre);
    EXPECT_EQ(tab.app->navigationStack(),
              (std::vector<std::shared_ptr<platform::ViewController>>{tab.root, centre}));
    EXPECT_TRUE(tab.app->shows("修改手势密码"));
}
