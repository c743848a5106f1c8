/*
 * Tests the screen for changing the account's mobile number, hosted by a PhoneChangeScreen helper
 * that pushes it on a navigation stack inside a ShellScope with faked HTTP and defaults. Each test
 * scripts the answers for the code and update paths, fills the four fields by placeholder, taps a
 * button, then reads the HUD text and the recorded requests. A code request may go out only after
 * the two numbers pass the local checks. The update request must pass its own checks in a fixed
 * order and carry a 32-character sign. An accepted change is followed into the session keys, the
 * gesture store and a later password change.
 */
#include "Classes/login/ModPhoneViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/login/ModPwdViewController.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using sessiontest::hud;
using sessiontest::scene;

namespace {

// Both numbers have eleven digits and pass the screen's number check; the cases below drop or add
// one digit to fail it.
constexpr const char* kOld = "13800000001";
constexpr const char* kNew = "13900000002";
constexpr const char* kChangeMobileCodePath = "mobileCode/ios/changeMobile.htm";
constexpr const char* kUpdatePath = "account/updateMobile.htm";
const Value kChangeAccepted = sessiontest::accepted("修改成功");

// screen is declared before pushed because pushed is constructed from it in the initializer list;
// reordering the members would hand PushedScreen an empty pointer.
struct PhoneChangeScreen {
    explicit PhoneChangeScreen(shelltest::ShellScope& scope)
        : screen(scene<ModPhoneViewController>(ModPhoneViewController::kIdentifier)), pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }

    // All four fields are written, so a field left at the default empty string is set to empty
    // rather than skipped.
    void fill(const std::string& oldMobile, const std::string& newMobile, const std::string& code = "",
              const std::string& pwd = "") {
        sessiontest::fill(app(), {{"请输入当前手机号", oldMobile},
                                  {"请输入新手机号", newMobile},
                                  {"请输入验证码", code},
                                  {"请输入登录密码", pwd}});
    }

    std::shared_ptr<ModPhoneViewController> screen;
    sessiontest::PushedScreen pushed;
};

}  // namespace

TEST(ModPhoneViewControllerTest, TheCodeGoesToANewNumberOfElevenCharacters) {
    // The equality check comes before the format check: two empty numbers give the same-number
    // error, not the format error.
    const struct {
        const char* oldMobile;
        const char* newMobile;
        const char* shown;
    } cases[] = {
        {kOld, kOld, "error:手机号不能相同"},
        {"", "", "error:手机号不能相同"},
        {"1380000000", kNew, "error:手机号码有误"},
        {kOld, "139000000021", "error:手机号码有误"},
        {kOld, kNew, "success:验证码已发，请注意查收！"},
    };
    // Each case gets its own ShellScope, so the request log and the HUD start empty and no
    // countdown carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldMobile) + " -> " + c.newMobile);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kChangeMobileCodePath, shelltest::envelope(kChangeAccepted));
        PhoneChangeScreen change(scope);
        change.fill(c.oldMobile, c.newMobile);
        ASSERT_TRUE(change.app().tap("获取验证码"));
        EXPECT_EQ(hud(), c.shown);
        const auto requests = scope.platform.http().requestsTo(kChangeMobileCodePath);
        // A case counts as sent only when its expected HUD starts with "success"; then exactly one
        // code request must exist, and it must be addressed to the new number.
        const bool sent = std::string(c.shown).starts_with("success");
        ASSERT_EQ(requests.size(), sent ? 1u : 0u);
        if (sent) {
            EXPECT_EQ(requests[0].field("mobilePhone"), kNew);
            EXPECT_TRUE(change.app().findTextField("请输入验证码")->isFirstResponder());
            EXPECT_FALSE(change.app().shows("获取验证码"));  // the countdown took its place
        }
    }
}

TEST(ModPhoneViewControllerTest, ARefusedCodeLeavesTheButtonAndStartsNoCountdown) {
    shelltest::ShellScope scope;
    // A server refusal is shown with the server's own message, and the countdown is never started,
    // so the button stays on screen.
    scope.platform.http().respond(kChangeMobileCodePath,
                                  shelltest::envelope(sessiontest::refusal("该手机号已被注册")));
    PhoneChangeScreen change(scope);
    change.fill(kOld, kNew);
    ASSERT_TRUE(change.app().tap("获取验证码"));
    EXPECT_EQ(hud(), "error:该手机号已被注册");
    EXPECT_TRUE(change.app().shows("获取验证码"));
    EXPECT_FALSE(change.screen->resendCountdown().isRunning());
}

TEST(ModPhoneViewControllerTest, TheChangeIsCheckedInOrderAndSentSigned) {
    // The checks run number, code, password: the first case fails on its 10-digit new number
    // although its code and password are fine. Unlike the code button, the confirm button lets two
    // equal numbers through.
    const sessiontest::FourFieldCheck cases[] = {
        {kOld, "1390000000", "1234", "jj123456", "error:手机号码有误！"},
        {kOld, kNew, "123", "jj123456", "error:验证码有误！"},
        {kOld, kNew, "1234", "jj123", "error:密码至少为6位！"},
        {kOld, kOld, "1234", "jj123456", ""},  // the same number is not checked again here
        {kOld, kNew, "1234", "jj123456", ""},
    };
    for (const auto& [oldMobile, newMobile, code, pwd, shown] : cases) {
        SCOPED_TRACE(shown);
        shelltest::ShellScope scope;
        // answerLater keeps the update answer pending, so the screen stays put while its request
        // is inspected.
        sessiontest::answerLater(scope, kUpdatePath);
        PhoneChangeScreen change(scope);
        change.fill(oldMobile, newMobile, code, pwd);
        ASSERT_TRUE(change.app().tap("确定"));
        EXPECT_EQ(hud(), shown);
        const auto requests = scope.platform.http().requestsTo(kUpdatePath);
        // An empty expected HUD means every local check passed, so exactly one update request went
        // out.
        ASSERT_EQ(requests.size(), *shown ? 0u : 1u);
        if (!*shown) {
            EXPECT_EQ(requests[0].field("oldMobile"), oldMobile);
            EXPECT_EQ(requests[0].field("newMobile"), newMobile);
            EXPECT_EQ(requests[0].field("mobileVerfiyCode"), "1234");
            EXPECT_EQ(requests[0].field("loginPwd"), "jj123456");
            EXPECT_EQ(requests[0].field("sign")->size(), 32u);  // computed, not the placeholder
        }
    }
}

// The session and the gesture lock follow the new number, so that the next password change
// names the user by the number the server knows and the next login finds the lock.
TEST(ModPhoneViewControllerTest, AnAcceptedChangeMovesTheSessionAndTheGestureEntryToTheNewNumber) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value(kOld), SessionKey::kUserMobile);
    defaults.setObject(Value("L-1"), SessionKey::loginToken);
    const std::string pattern = GestureHash::make("1235");
    const std::string someoneElse = GestureHash::make("7412");
    // A second user's gesture entry proves that the move touches only the old number's entry.
    ASSERT_TRUE(GestureStore::save("13700000003", someoneElse));
    ASSERT_TRUE(GestureStore::save(kOld, pattern));
    auto& http = scope.platform.http();
    // respondOnce serves the refusal to the first update request only; the second request gets the
    // acceptance set by respond.
    http.respondOnce(kUpdatePath, shelltest::envelope(sessiontest::refusal("登录密码错误")));
    http.respond(kUpdatePath, shelltest::envelope(kChangeAccepted));
    PhoneChangeScreen change(scope);
    change.fill(kOld, kNew, "1234", "jj123456");

    ASSERT_TRUE(change.app().tap("确定"));
    EXPECT_EQ(hud(), "error:登录密码错误");
    EXPECT_EQ(defaults.stringForKey(SessionKey::kUserMobile), kOld);  // a refusal changes nothing
    EXPECT_EQ(GestureStore::patternFor(kOld), pattern);

    ASSERT_TRUE(change.app().tap("确定"));
    EXPECT_EQ(hud(), "success:修改成功");
    change.app().advance(1s);
    EXPECT_EQ(change.app().visibleViewController(), change.pushed.pusher);
    // Said as the page closed itself: it stays its time on the page beneath.
    EXPECT_EQ(hud(), "success:修改成功");
    // The HUD clears two seconds after the tap: one second on the change screen, one on the screen
    // beneath.
    change.app().advance(1s);
    EXPECT_EQ(hud(), "");

    EXPECT_EQ(defaults.stringForKey(SessionKey::kUserMobile), kNew);
    EXPECT_EQ(GestureStore::patternFor(kNew), pattern);
    EXPECT_EQ(GestureStore::patternFor(kOld), std::nullopt);
    EXPECT_EQ(GestureStore::patternFor("13700000003"), someoneElse);
    // The login token is kept, so the user stays logged in under the new number.
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginToken), "L-1");

    // The next password change names the user by the new number.
    sessiontest::answerLater(scope, "account/changePwd.htm");
    // The password screen is pushed on the same stack, and runUntilIdle lets it load before its
    // fields are looked up.
    auto modify = scene<ModPwdViewController>(ModPwdViewController::kIdentifier);
    change.pushed.stack->pushViewController(modify, false);
    change.app().runUntilIdle();
    change.app().findTextField("请输入当前登录密码")->setText("jj123456");
    change.app().findTextField("请输入新密码")->setText("jj654321");
    change.app().findTextField("请再次输入新密码")->setText("jj654321");
    ASSERT_TRUE(change.app().tap("确定"));
    ASSERT_EQ(http.requestsTo("account/changePwd.htm").size(), 1u);
    EXPECT_EQ(http.requestsTo("account/changePwd.htm")[0].field("mobilePhone"), kNew);

    // The next login of the new number gets the lock back.
    defaults.removeObjectForKey(SessionKey::kGesturePwd);
    defaults.removeObjectForKey(SessionKey::setGesture);
    EXPECT_TRUE(GestureStore::restoreForLogin(kNew));
    // The hash moved under kNew still matches the raw pattern "1235", so the entry was moved
    // unchanged.
    EXPECT_TRUE(GestureHash::matches("1235", defaults.stringForKey(SessionKey::kGesturePwd)));
}
