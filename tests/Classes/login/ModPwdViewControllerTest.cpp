/*
 * Tests the password change screen, which is built from the main storyboard and pushed through a
 * PasswordChangeScreen helper. The first test checks local validation against the HUD and the
 * request count. The second scripts a refusal and then an acceptance. It checks the fields sent,
 * the pop back to the pushing screen and that the login token survives.
 */
#include "Classes/login/ModPwdViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using sessiontest::hud;

namespace {

constexpr const char* kPwdChangePath = "account/changePwd.htm";

struct PasswordChangeScreen {
    // The controller comes from the storyboard scene named by kIdentifier; screen is set before
    // pushed, which takes it.
    explicit PasswordChangeScreen(shelltest::ShellScope& scope)
        : screen(platform::Storyboard::named(kMainStoryboard)
                     ->instantiate<ModPwdViewController>(ModPwdViewController::kIdentifier)),
          pushed(scope, screen) {}

    // All three fields are set directly with setText, empty strings included, without typing or
    // focus changes.
    void fill(const std::string& oldPwd, const std::string& newPwd, const std::string& again) {
        pushed.app.findTextField("请输入当前登录密码")->setText(oldPwd);
        pushed.app.findTextField("请输入新密码")->setText(newPwd);
        pushed.app.findTextField("请再次输入新密码")->setText(again);
    }

    std::shared_ptr<ModPwdViewController> screen;
    sessiontest::PushedScreen pushed;
};

}  // namespace

TEST(ModPwdViewControllerTest, BothPasswordsNeedSixCharactersAndTheRepetitionMustMatch) {
    // Both the old and the new password need six characters, and a five-character value fails in
    // either place; the match of the repetition is checked only after both lengths pass.
    const struct {
        const char* oldPwd;
        const char* newPwd;
        const char* again;
        const char* shown;
    } cases[] = {
        {"", "", "", "error:密码至少为6位！"},
        {"old123", "new12", "new12", "error:密码至少为6位！"},
        {"old12", "new123", "new123", "error:密码至少为6位！"},
        {"old123", "new123", "new124", "error:两次密码不一致！"},
        {"old123", "new123", "new123", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldPwd) + " " + c.newPwd + " " + c.again);
        shelltest::ShellScope scope;
        // The five-second delay keeps the answer from arriving during the case, so a passing form
        // shows no HUD and only the request count tells it passed.
        scope.platform.http().respond(kPwdChangePath, platform::FakeHttpClient::Answer::ok("").after(5s));
        PasswordChangeScreen change(scope);
        change.fill(c.oldPwd, c.newPwd, c.again);
        ASSERT_TRUE(change.pushed.app.tap("确定"));
        EXPECT_EQ(hud(), c.shown);
        EXPECT_EQ(scope.platform.http().requestsTo(kPwdChangePath).size(), *c.shown ? 0u : 1u);
    }
}

TEST(ModPwdViewControllerTest, TheChangeSendsTheSessionsNumberAndNoCodeAndPopsWhenAccepted) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    defaults.setObject(Value("L-1"), SessionKey::loginToken);
    auto& http = scope.platform.http();
    // The first request is refused and every later one is accepted.
    http.respondOnce(kPwdChangePath, shelltest::envelope(sessiontest::refusal("原登录密码错误")));
    http.respond(kPwdChangePath, shelltest::envelope(Value{{"success", 1}, {"msg", "修改成功"}}));
    PasswordChangeScreen change(scope);
    EXPECT_TRUE(change.screen->navigationItem().titleView());
    change.fill("old123", "new123", "new123");

    ASSERT_TRUE(change.pushed.app.tap("确定"));
    EXPECT_EQ(hud(), "error:原登录密码错误");
    // A refusal leaves the screen on top, so the same form can be sent again.
    EXPECT_EQ(change.pushed.app.visibleViewController(), change.screen);

    ASSERT_TRUE(change.pushed.app.tap("确定"));
    const auto requests = http.requestsTo(kPwdChangePath);
    ASSERT_EQ(requests.size(), 2u);
    // The number comes from the session defaults set above, not from any field on this screen, and
    // the code is sent empty.
    EXPECT_EQ(requests[1].field("mobilePhone"), "13800000001");
    EXPECT_EQ(requests[1].field("mobileVerifyCode"), "");
    EXPECT_EQ(requests[1].field("nowPwd"), "old123");
    EXPECT_EQ(requests[1].field("newPwd"), "new123");
    EXPECT_EQ(requests[1].field("renewPwd"), "new123");
    EXPECT_EQ(hud(), "success:修改成功");
    // One second after the success HUD the screen has popped back to the pusher.
    change.pushed.app.advance(1s);
    EXPECT_EQ(change.pushed.app.visibleViewController(), change.pushed.pusher);
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginToken), "L-1");  // still logged in
}
