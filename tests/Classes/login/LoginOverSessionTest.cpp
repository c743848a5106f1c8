// A login or a registration that a logged-in user reaches without logging out first: the 新手福利
// banner's 立即注册, the newcomer guide's 立即注册领取体验金, and the registration page's 登录.
// The earlier user, 13800000001, has the gesture lock on. Once the new login is sure, the earlier
// session ends as a log-out ends it: nothing of it, the lock above all, carries over to the next
// user, whose lock is their own or none. A refused login leaves the earlier session as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "Classes/account/AccountViewController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/CycleScrollView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Switch.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"
#include "tests/Classes/shell/LockedAppTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpRequest;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace loginoversession {

constexpr const char* kEarlier = "13800000001";
constexpr const char* kOther = "13800000003";
constexpr const char* kNew = "13800000555";
constexpr const char* kPattern = "1236";
constexpr const char* kPassword = "jj123456";
constexpr const char* kEarlierToken = "token-13800000001-earlier";

// Who the server knows: the name 我的 shows and a figure of the account.
struct User {
    const char* mobile;
    const char* loginName;  // null: none set yet
    const char* realName;
    const char* masked;
    const char* total;
};
const User kUsers[] = {
    {kEarlier, "haiyan", "林海燕", "138****0001", "156,419.28"},
    {kOther, "zhouming", "周明", "138****0003", "8,000.00"},
    {kNew, nullptr, nullptr, "138****0555", "0.00"},
};

const User& user(const std::string& mobile) {
    for (const auto& u : kUsers)
        if (mobile == u.mobile) return u;
    return kUsers[0];
}

// The server's token for a user's login; the mobile number is read back from it.
std::string tokenOf(const std::string& mobile) {
    return "token-" + mobile;
}
std::string mobileOf(const std::string& token) {
    return token.size() >= 17 ? token.substr(6, 11) : "";
}

Value nullable(const char* text) {
    return text ? Value(text) : Value();
}

enum class Door {
    bannerLogin,         // 新手福利 → 立即注册 → 登录
    bannerRegistration,  // 新手福利 → 立即注册, a new number registered
    guideRegistration,   // 新手攻略 → 立即注册领取体验金, a new number registered
};

struct Case {
    const char* name;
    Door door;
    const char* mobile;
    const char* password;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    {"TheBannersLoginAsAnotherNumber", Door::bannerLogin, kOther, kPassword},
    {"TheBannersLoginAsTheSameNumber", Door::bannerLogin, kEarlier, kPassword},
    {"TheBannersRegistrationOfANewNumber", Door::bannerRegistration, kNew, kPassword},
    {"TheGuidesRegistrationOfANewNumber", Door::guideRegistration, kNew, kPassword},
    {"AWrongPasswordOverTheSession", Door::bannerLogin, kEarlier, "wrong-pass"},
};

using Keys = std::map<std::string, std::optional<Value>>;

// The session's keys as the store holds them now.
Keys sessionKeys() {
    Keys keys;
    for (auto key : {SessionKey::loginToken, SessionKey::kUserMobile, SessionKey::loginName,
                     SessionKey::realName, SessionKey::TradePassword, SessionKey::setGesture}) {
        keys[std::string(key)] = platform::UserDefaults::standard().objectForKey(key);
    }
    return keys;
}

const char* kNewcomerPage =
    "<html><body><h1>新手福利</h1><p><a href=\"#isGoRegist\">立即注册</a></p></body></html>";
const char* kGuidePage =
    "<html><body><h1>新手攻略</h1><p><a href=\"#isGoRegist\">立即注册领取体验金</a></p></body></html>";

class LoginOverSessionTest : public ::testing::TestWithParam<Case>, protected shelltest::LockedAppFixture {
protected:
    LoginOverSessionTest() {
        auto& http = scope.platform.http();
        http.respond("enter/login.htm", [](const HttpRequest& request) {
            const std::string mobile = request.field("account").value_or("");
            if (request.field("pwd") != kPassword) {
                return shelltest::envelope(Value{{"success", 0}, {"msg", "用户名或密码错误"}});
            }
            const User& u = user(mobile);
            return shelltest::envelope(Value{{"success", 1},
                                             {"msg",
                                              {{"token", tokenOf(mobile)},
                                               {"mobilePhone", mobile},
                                               {"loginName", nullable(u.loginName)},
                                               {"realName", nullable(u.realName)},
                                               {"isSetTradePassword", u.loginName ? 1 : 0}}}});
        });
        http.respond("enter/register.htm",
                     shelltest::envelope(Value{{"success", true}, {"msg", {{"reason", ""}}}}));
        // 我的's two loads answer for the user whose token they carry.
        http.respond("user/baseInfo.htm", [](const HttpRequest& request) {
            const User& u = user(mobileOf(request.field("token").value_or("")));
            return shelltest::envelope(
                Value{{"success", 1},
                      {"msg", {{"showName", u.realName ? u.realName : ""}, {"mobilePhone", u.masked}}}});
        });
        http.respond("user/account/view.htm", [](const HttpRequest& request) {
            const User& u = user(mobileOf(request.field("token").value_or("")));
            return shelltest::envelope(Value{{"success", 1}, {"msg", {{"totalAmountF", u.total}}}});
        });
        http.respond("cmsbanner/getSiteBanners.htm",
                     shelltest::envelope(Value{{"success", 1},
                                               {"msg",
                                                {{{"bannerImg", {{"url", "https://img.test/newcomer.png"}}},
                                                  {"url", "https://m.test/activity/newcomer.htm"},
                                                  {"name", "新手福利"}}}}}));
        http.respond("activity/newcomer.htm", FakeHttpClient::Answer::ok(kNewcomerPage));
        // The guide's page, and the shell's gift question that shares its path on the API host.
        http.respond("prom/register.htm", [](const HttpRequest& request) {
            if (request.url.starts_with("https://m.test/")) return FakeHttpClient::Answer::ok(kGuidePage);
            return shelltest::envelope(Value{{"success", 0}, {"msg", ""}});
        });

        // 13800000001 is logged in with the lock on.
        auto& defaults = scope.platform.defaults();
        const User& earlier = user(kEarlier);
        defaults.setObject(Value(kEarlierToken), SessionKey::loginToken);
        defaults.setObject(Value(kEarlier), SessionKey::kUserMobile);
        defaults.setObject(Value(earlier.loginName), SessionKey::loginName);
        defaults.setObject(Value(earlier.realName), SessionKey::realName);
        defaults.setInteger(1, SessionKey::TradePassword);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
    }

    // From 首页 to the registration page, through the door of the case.
    void openRegistration(ScreenDriver& app) {
        if (GetParam().door == Door::guideRegistration) {
            // As the registration gift's 查看使用规则 asks the home page.
            platform::NotificationCenter::defaultCenter().post(AppNotification::ruleBtnClick);
            app.runUntilIdle();
            ASSERT_TRUE(app.tap("立即注册领取体验金"));
        } else {
            const auto banner = app.findFirst<platform::CycleScrollView>();
            ASSERT_TRUE(banner);
            ASSERT_TRUE(app.tap(*banner));
            app.runUntilIdle();
            ASSERT_TRUE(app.tap("立即注册"));
        }
        app.advance(1s);
        ASSERT_TRUE(app.visible<RegisterProViewController>());
    }

    void registerNewNumber(ScreenDriver& app) {
        ASSERT_TRUE(app.typeInto("手机号", kNew));
        ASSERT_TRUE(app.typeInto("手机验证码", "123456"));
        ASSERT_TRUE(app.typeInto("设置登录密码", kPassword));
        ASSERT_TRUE(app.tap("同意协议并注册"));
        app.runUntilIdle();
        app.advance(3s);  // "注册成功" and its mask go
    }

    void logInOnTheLoginPage(ScreenDriver& app, const Case& c) {
        ASSERT_TRUE(app.tap("登录"));
        app.advance(1s);
        ASSERT_TRUE(app.visible<LoginProViewController>());
        ASSERT_TRUE(app.typeInto("手机号", c.mobile));
        ASSERT_TRUE(app.typeInto("登录密码", c.password));
        ASSERT_TRUE(app.tap("登录"));
        app.runUntilIdle();
    }

    // Back down the stack that shows, to the tabs.
    static void backToTheTabs(ScreenDriver& app) {
        for (int step = 0; step < 5 && app.navigationStack().size() > 1; ++step) {
            const auto back =
                app.visibleViewController()->navigationController()->navigationBar().backButton();
            ASSERT_TRUE(back);
            ASSERT_TRUE(app.tap(*back));
            app.advance(1s);
        }
    }
};

TEST_P(LoginOverSessionTest, TheEarlierSessionEndsOnlyForASureLoginAndItsLockStaysWithItsOwner) {
    const Case& c = GetParam();
    const bool refused = std::string(c.password) != kPassword;
    const bool sameUser = std::string(c.mobile) == kEarlier;
    const std::string who = refused ? kEarlier : c.mobile;

    scope.launch();
    ScreenDriver app(scope.platform, scope.delegate->window());
    gesturetest::drawOnShownGrid(app, kPattern);  // the launch unlock
    const Keys before = sessionKeys();
    const auto fileBefore = platform::readPropertyListFile(GestureStore::filePath());
    ASSERT_TRUE(fileBefore);

    ASSERT_NO_FATAL_FAILURE(openRegistration(app));
    if (c.door == Door::bannerLogin) {
        ASSERT_NO_FATAL_FAILURE(logInOnTheLoginPage(app, c));
    } else {
        ASSERT_NO_FATAL_FAILURE(registerNewNumber(app));
    }

    // The session keys: the earlier ones untouched after a refusal; otherwise the new user's
    // alone, their lock only when the gesture file holds their pattern.
    if (refused) {
        EXPECT_TRUE(app.visible<LoginProViewController>()) << "the login page stays";
        EXPECT_EQ(sessionKeys(), before);
        ASSERT_NO_FATAL_FAILURE(backToTheTabs(app));
    } else {
        const User& u = user(c.mobile);
        Keys expected = {{"loginToken", Value(tokenOf(c.mobile))},
                         {"kUserMobile", Value(c.mobile)},
                         {"loginName", u.loginName ? std::optional(Value(u.loginName)) : std::nullopt},
                         {"realName", u.realName ? std::optional(Value(u.realName)) : std::nullopt},
                         {"TradePassword", Value(u.loginName ? 1 : 0)},
                         {"setGesture", sameUser ? std::optional(Value(1)) : std::nullopt}};
        EXPECT_EQ(sessionKeys(), expected);
    }
    EXPECT_EQ(platform::readPropertyListFile(GestureStore::filePath()), fileBefore)
        << "13800000001's entry in the gesture file";
    const auto kept = GestureStore::patternFor(kEarlier);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(GestureHash::matches(kPattern, *kept));

    // 我的 shows the user now logged in, with their own figures.
    ASSERT_TRUE(app.tap("我的"));
    app.runUntilIdle();
    const User& shown = user(who);
    EXPECT_TRUE(app.shows(shown.masked)) << sessiontest::shownTexts(app);
    EXPECT_TRUE(app.shows(shown.total));
    if (shown.realName) {
        EXPECT_TRUE(app.shows(shown.realName));
    }
    if (!sameUser && !refused) {
        EXPECT_FALSE(app.shows("林海燕"));
        EXPECT_FALSE(app.shows("156,419.28"));
    }

    // The account centre's switch says whose lock is on.
    app.tapAt({18, 42});
    app.advance(1s);
    ASSERT_TRUE(app.visible<AccountViewController>());
    const auto lockSwitch = app.findFirst<platform::Switch>();
    ASSERT_TRUE(lockSwitch);
    EXPECT_EQ(lockSwitch->isOn(), sameUser);

    // Away past the threshold: only the earlier user is locked, by their own pattern.
    awayFor(app, 11s);
    if (sameUser) {
        ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
        gesturetest::drawOnShownGrid(app, kPattern);
        EXPECT_FALSE(app.visible<GestureViewController>()) << "their own pattern opens it";
        EXPECT_TRUE(app.visible<AccountViewController>());
    } else {
        EXPECT_FALSE(app.visible<GestureViewController>()) << "no one else's lock";
        EXPECT_FALSE(GestureStore::isLockOn());
    }
}

INSTANTIATE_TEST_SUITE_P(LoginOverSession, LoginOverSessionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace loginoversession
