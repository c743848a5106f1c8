// The account centre on the fake HTTP client and the manual clock: its labels and rows from the
// account information, each row's tap, the nickname pop-up, the gesture switch and the log-out.
#include "Classes/account/AccountViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/BindView.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/cardShowViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/VerfiyGestureController.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Switch.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::IndexPath;
using platform::Value;
using sessiontest::hud;

namespace {

// Paths under which the fake HTTP client stores canned answers and records requests.
constexpr const char* kInfo = "account/userInfo.htm";
constexpr const char* kSetName = "account/setLoginName.htm";
constexpr const char* kLogout = "enter/logout.htm";
// The identity number in the account information; it is expected to reach the card-binding form
// only for a verified user.
constexpr const char* kIdNumber = "440301199203150021";

// The account information; `fields` replace or add fields (null removes one).
Value info(const Value& fields = Value::object()) {
    Value msg{{"loginName", "haiyan_demo"},
              {"Mobile", "138****0001"},
              {"bankName", "招商银行"},
              {"bankMsg", "尾号1234"},
              {"isSetLoginPwd", 1},
              {"hasTradePwd", 1},
              {"isCert", 1},
              {"idNumber", kIdNumber},
              {"name", "林海燕"}};
    // Each entry in fields overrides the base message: a null value erases the key, and any other
    // value replaces or adds it. For example, info({{"isCert", 0}}) keeps everything but marks the
    // user as not verified.
    for (const auto& [key, value] : fields.items()) {
        if (value.is_null())
            msg.erase(key);
        else
            msg[key] = value;
    }
    // The fields sit under msg inside a success envelope, the shape the account centre reads.
    return Value{{"success", 1}, {"msg", msg}};
}

// Holds one account centre on a fresh ShellScope. open must run before any other member function,
// because page, stack and app are only set there.
struct AccountCentre {
    // http is a reference taken from scope in the initializer list. This works only because scope
    // is declared before http and so is constructed first.
    AccountCentre() : http(scope.platform.http()) {
        // A login token, the default token and the mobile are stored before the page opens, so
        // Session starts out logged in.
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-token-1"), SessionKey::loginToken);
        defaults.setObject(Value("default-token"), SessionKey::defauleToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    }
    void open(const Value& answer = info()) {
        // The answer is registered before the page is built and shown, so the first information
        // request finds it; runUntilIdle then lets that request and the display finish.
        http.respond(kInfo, shelltest::envelope(answer));
        page = platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<AccountViewController>(AccountViewController::kIdentifier);
        stack = std::make_shared<MainNavigationController>(page);
        app = std::make_unique<platform::testing::ScreenDriver>(scope.platform, stack);
        app->runUntilIdle();
    }
    bool tapRow(int64_t section, int64_t row) {
        // The result only says a cell was hit; the second that follows lets any push or pop-up
        // settle before the test looks.
        const bool tapped = app->tapCell(*page->tableView(), IndexPath{section, row});
        app->advance(1s);
        return tapped;
    }
    int64_t rows(int64_t section) { return page->tableView()->numberOfRowsInSection(section); }
    // Takes the first Switch in the tree as the gesture-lock switch.
    platform::Switch& lockSwitch() { return *app->findFirst<platform::Switch>(); }
    void back() {
        // Pops without animation and lets a second pass, so the centre is on top again before the
        // next check.
        stack->popViewController(false);
        app->advance(1s);
    }

    shelltest::ShellScope scope;
    FakeHttpClient& http;
    std::shared_ptr<AccountViewController> page;
    std::shared_ptr<MainNavigationController> stack;
    std::unique_ptr<platform::testing::ScreenDriver> app;
};

}  // namespace

// Each case opens a fresh centre. The full account shows the modify labels and three password
// rows. The new user has loginName removed and every flag at 0, so it shows the set-up labels and
// two rows.
TEST(AccountViewControllerTest, TheLabelsAndRowCountsFollowTheAccountInformation) {
    const struct {
        const char* name;
        Value fields;
        std::vector<std::string> shown;
        int64_t passwordRows;
    } cases[] = {
        {"full",
         Value::object(),
         {"haiyan_demo", "138****0001", "招商银行尾号1234", "已认证", "修改登录密码", "修改交易密码",
          "找回交易密码"},
         3},
        {"new user",
         Value{{"loginName", nullptr},
               {"bankName", ""},
               {"bankMsg", ""},
               {"isCert", 0},
               {"hasTradePwd", 0},
               {"isSetLoginPwd", 0}},
         {"设置昵称", "未认证", "登录密码设置", "交易密码设置"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountCentre centre;
        centre.open(info(c.fields));
        EXPECT_TRUE(centre.app->shows("账户中心"));
        for (const auto& text : c.shown) EXPECT_TRUE(centre.app->shows(text)) << text;
        EXPECT_EQ(centre.rows(3), c.passwordRows);
        EXPECT_EQ(centre.app->shows("找回交易密码"), c.passwordRows == 3);
        // The centre stores the trade-password state in defaults as "1" or "0", matching whether
        // the third row exists.
        EXPECT_EQ(centre.scope.platform.defaults().stringForKey(SessionKey::TradePassword),
                  c.passwordRows == 3 ? "1" : "0");
    }
}

// With a refusal the information never arrives. The taps still land on cells, but they neither
// push a screen nor show a BindView.
TEST(AccountViewControllerTest, NoRowCanBeChosenBeforeTheAccountInformationCame) {
    AccountCentre centre;
    centre.open(sessiontest::refusal("查询失败"));
    EXPECT_TRUE(centre.tapRow(2, 0));
    EXPECT_TRUE(centre.tapRow(3, 1));
    EXPECT_EQ(centre.app->visibleViewController(), centre.page);
    EXPECT_EQ(centre.app->findFirst<BindView>(), nullptr);
}

TEST(AccountViewControllerTest, EachRowOpensWhatTheUsersStateCallsFor) {
    using Driver = platform::testing::ScreenDriver;
    // bindForm(filled) checks that the binding form is visible. When filled, it also checks that
    // the form is prefilled with the identity number and name from the information; otherwise both
    // must be empty.
    const auto bindForm = [](bool filled) {
        return [filled](Driver& app) {
            const auto form = app.visible<realBindCardViewController>();
            return form && form->idNum == (filled ? kIdNumber : "") && form->name == (filled ? "林海燕" : "");
        };
    };
    // The bank row (2,0) branches on bankMsg: a full message opens the card view, while an empty
    // or one-character one opens the binding form. The trade-password row (3,1) opens the modify
    // or set screen. Row (3,2) opens mobile verification only when verified. Unverified rows show
    // hints instead.
    const struct {
        const char* name;
        Value fields;
        int64_t section, row;
        std::function<bool(Driver&)> opened;
    } cases[] = {
        {"card shown", Value::object(), 2, 0,
         [](Driver& app) { return app.visible<cardShowViewController>() != nullptr; }},
        {"no card, verified", Value{{"bankMsg", ""}}, 2, 0, bindForm(true)},
        {"a one-character card message, verified", Value{{"bankMsg", "尾"}}, 2, 0, bindForm(true)},
        {"no card, not verified", Value{{"bankMsg", ""}, {"isCert", 0}}, 2, 0, bindForm(false)},
        {"trade password set", Value::object(), 3, 1,
         [](Driver& app) { return app.visible<ModTradViewController>() != nullptr; }},
        {"no trade password", Value{{"hasTradePwd", 0}}, 3, 1,
         [](Driver& app) { return app.visible<SetTradViewController>() != nullptr; }},
        {"forgotten, verified", Value::object(), 3, 2,
         [](Driver& app) { return app.visible<MobileNumberVerificationVC>() != nullptr; }},
        {"real name, not verified: the card-binding hint", Value{{"isCert", 0}}, 1, 0,
         [](Driver& app) { return app.shows("请通过绑定银行卡来完成实名认证操作") && app.shows("去绑卡"); }},
        {"forgotten, not verified: the real-name hint", Value{{"isCert", 0}}, 3, 2,
         [](Driver& app) {
             return app.shows("找回交易密码需要先进行实名认证!") && app.shows("去实名认证") &&
                    !app.shows("即可开始投资");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountCentre centre;
        centre.open(info(c.fields));
        // ASSERT, so a missing cell stops the case before opened inspects the screen.
        ASSERT_TRUE(centre.tapRow(c.section, c.row));
        EXPECT_TRUE(c.opened(*centre.app));
    }
}

// Unverified with no card: the hint of row (1,0) closes with ×, and when reopened its 去绑卡 button
// pushes an empty binding form. After going back, the hint of row (3,2) leads to the same form.
TEST(AccountViewControllerTest, TheHintsLeadToTheBindingFormOrClose) {
    AccountCentre centre;
    centre.open(info({{"isCert", 0}, {"bankMsg", ""}}));
    centre.tapRow(1, 0);
    ASSERT_TRUE(centre.app->tap("×"));
    EXPECT_FALSE(centre.app->shows("去绑卡"));
    centre.tapRow(1, 0);
    ASSERT_TRUE(centre.app->tap("去绑卡"));
    // A second passes so that the hint is gone and the form pushed before checking.
    centre.app->advance(1s);
    EXPECT_FALSE(centre.app->shows("去绑卡"));
    ASSERT_TRUE(centre.app->visible<realBindCardViewController>());
    EXPECT_EQ(centre.app->visible<realBindCardViewController>()->idNum, "");

    centre.back();
    centre.tapRow(3, 2);
    ASSERT_TRUE(centre.app->tap("去实名认证"));
    centre.app->advance(1s);
    EXPECT_FALSE(centre.app->shows("去实名认证"));
    EXPECT_TRUE(centre.app->visible<realBindCardViewController>());
}

// For a verified user, row (1,0) neither pushes a screen nor shows the binding hint.
TEST(AccountViewControllerTest, AVerifiedUsersRealNameRowDoesNothing) {
    AccountCentre centre;
    centre.open();
    centre.tapRow(1, 0);
    EXPECT_EQ(centre.app->visibleViewController(), centre.page);
    EXPECT_FALSE(centre.app->shows("去绑卡"));
}

TEST(AccountViewControllerTest, TheNicknameIsSentOnlyWithFourToSixteenCharactersAndARefusalKeepsThePopUp) {
    AccountCentre centre;
    centre.open(info({{"loginName", nullptr}}));
    ASSERT_TRUE(centre.app->tap("设置昵称"));
    ASSERT_TRUE(centre.app->findFirst<ModfiyNameView>());
    const auto field = centre.app->findTextField("请输入4-16位昵称");
    ASSERT_TRUE(field);

    // Both are refused locally, with a HUD error and no request sent. 鲸鲸鲸 is nine UTF-8 bytes yet
    // refused, and 鲸鲸鲸鲸 is sent, so the 4-16 limit counts characters rather than bytes.
    for (const char* tooShortOrLong : {"鲸鲸鲸", "abcdefghijklmnopq"}) {
        SCOPED_TRACE(tooShortOrLong);
        field->setText(tooShortOrLong);
        ASSERT_TRUE(centre.app->tap("确定"));
        EXPECT_EQ(hud(), "error:用户名长度为4-16位");
        EXPECT_TRUE(centre.http.requestsTo(kSetName).empty());
    }

    // respondOnce answers only the next request, so the refusal covers this one try; the later
    // success answer is set with respond.
    centre.http.respondOnce(kSetName, shelltest::envelope(sessiontest::refusal("该用户名已被使用")));
    field->setText("鲸鲸鲸鲸");
    ASSERT_TRUE(centre.app->tap("确定"));
    centre.app->runUntilIdle();
    EXPECT_EQ(hud(), "error:该用户名已被使用");
    EXPECT_TRUE(centre.app->findFirst<ModfiyNameView>());
    // The field is sent as loginName, exactly as typed.
    EXPECT_EQ(centre.http.requestsTo(kSetName).at(0).field("loginName"), "鲸鲸鲸鲸");

    centre.http.respond(kSetName, shelltest::envelope(Value{{"success", 1}, {"msg", "设置成功"}}));
    // The information answer is swapped to carry the new name, for any information request made
    // after the success.
    centre.http.respond(kInfo, shelltest::envelope(info({{"loginName", "abcdefghijklmnop"}})));
    // Sixteen characters, the upper limit, is accepted.
    field->setText("abcdefghijklmnop");
    ASSERT_TRUE(centre.app->tap("确定"));
    centre.app->runUntilIdle();
    EXPECT_EQ(hud(), "success:设置成功");
    EXPECT_FALSE(centre.app->findFirst<ModfiyNameView>());
    EXPECT_EQ(Session::loginName(), "abcdefghijklmnop");
    EXPECT_TRUE(centre.app->shows("abcdefghijklmnop"));
    EXPECT_FALSE(centre.app->shows("设置昵称"));
}

TEST(AccountViewControllerTest, ThePopUpClosesOnCancelAndOnTheDimmedPart) {
    AccountCentre centre;
    centre.open(info({{"loginName", nullptr}}));
    centre.app->tap("设置昵称");
    ASSERT_TRUE(centre.app->tap("取消"));
    EXPECT_FALSE(centre.app->findFirst<ModfiyNameView>());
    centre.app->tap("设置昵称");
    // A tap at (20, 620) lands outside the pop-up on the dimmed background, which also closes it.
    centre.app->tapAt({20, 620});
    EXPECT_FALSE(centre.app->findFirst<ModfiyNameView>());
    // Neither way of closing sends the nickname.
    EXPECT_TRUE(centre.http.requestsTo(kSetName).empty());
}

TEST(AccountViewControllerTest, TheGestureSwitchTurnsOnlyWhenTheLockChanged) {
    AccountCentre centre;
    centre.open();
    // On: the switch stays off and the guide opens; backing out leaves it off.
    ASSERT_TRUE(centre.app->tap(centre.lockSwitch()));
    centre.app->advance(1s);
    EXPECT_TRUE(centre.app->visible<GestureGuideViewController>());
    centre.back();
    EXPECT_FALSE(centre.lockSwitch().isOn());
    // While no pattern is stored, section 4 holds the switch row alone.
    EXPECT_EQ(centre.rows(4), 1);

    // A stored pattern ("setGesture") turns it on and adds the row to change it.
    platform::NotificationCenter::defaultCenter().post(AppNotification::setGesture);
    // runUntilIdle lets the notification's observer react before the switch is read.
    centre.app->runUntilIdle();
    EXPECT_TRUE(centre.lockSwitch().isOn());
    // The stored flag is the integer 1, not a string.
    EXPECT_EQ(centre.scope.platform.defaults().objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_EQ(centre.rows(4), 2);
    ASSERT_TRUE(centre.tapRow(4, 1));
    ASSERT_TRUE(centre.app->visible<VerfiyGestureController>());
    // The change row opens the verifier with type 1, while turning the switch off below opens it
    // with type 0.
    EXPECT_EQ(centre.app->visible<VerfiyGestureController>()->type, 1);
    centre.back();

    // Off: the switch stays on until the pattern is drawn; backing out leaves it on.
    ASSERT_TRUE(centre.app->tap(centre.lockSwitch()));
    centre.app->advance(1s);
    ASSERT_TRUE(centre.app->visible<VerfiyGestureController>());
    EXPECT_EQ(centre.app->visible<VerfiyGestureController>()->type, 0);
    centre.back();
    EXPECT_TRUE(centre.lockSwitch().isOn());
    EXPECT_EQ(centre.rows(4), 2);
}

TEST(AccountViewControllerTest, LoggingOutClearsTheSessionOnlyWhenTheServerConfirms) {
    const struct {
        const char* name;
        const char* button;
        std::optional<Value> answer;
        bool loggedOut;
        const char* toast;
    } cases[] = {
        {"cancelled", "取消", std::nullopt, false, ""},
        {"confirmed", "确定", Value{{"success", 1}, {"msg", "退出成功"}}, true, ""},
        {"refused", "确定", sessiontest::refusal("退出失败"), false, "error:请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountCentre centre;
        // Cases that never reach the server get no canned answer, and the request count below
        // checks that none was sent.
        if (c.answer) centre.http.respond(kLogout, shelltest::envelope(*c.answer));
        centre.open();
        ASSERT_TRUE(centre.app->tap("安全退出"));
        ASSERT_TRUE(centre.app->alert());
        EXPECT_EQ(centre.app->alert()->title(), "安全退出");
        EXPECT_EQ(centre.app->alert()->message(), "是否确认退出账号!");
        ASSERT_TRUE(centre.app->tapAlertButton(c.button));
        centre.app->runUntilIdle();

        // One request when confirmed or refused, none when cancelled.
        EXPECT_EQ(centre.http.requestsTo(kLogout).size(), c.answer ? 1u : 0u);
        EXPECT_EQ(Session::isLoggedIn(), !c.loggedOut);
        // (The new tab shell's own pages ask the server and say what they hear.)
        if (!c.loggedOut) {
            EXPECT_EQ(hud(), c.toast);
        }
        const auto presented = centre.app->presentedControllers();
        const auto shell =
            presented.empty() ? nullptr : std::dynamic_pointer_cast<MainTabBarController>(presented.back());
        EXPECT_EQ(shell != nullptr, c.loggedOut);
        if (c.loggedOut) {
            // The new shell starts on its first tab and the mobile is cleared. The default token
            // is kept, and the centre stays at the top of its own stack.
            EXPECT_EQ(shell->selectedIndex(), 0);
            EXPECT_EQ(Session::mobile(), "");
            EXPECT_EQ(centre.scope.platform.defaults().stringForKey(SessionKey::defauleToken),
                      "default-token");
            EXPECT_EQ(centre.stack->topViewController(), centre.page);
        }
    }
}
