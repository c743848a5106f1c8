// Real-name verification, driven as a user drives it on the fake HTTP client.
#include "Classes/funding/RZViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "FundingTestSupport.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/ImageView.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::Value;

namespace {

// Endpoint the tests answer on and count requests to. Its spelling must match what the screen
// sends, or requestsTo finds nothing.
constexpr const char* kVerify = "pay/idCardVerfiy.htm";

// Builds the verification screen for a logged-in user and pushes it onto a driver so taps and
// typing reach it.
struct RZPage {
    // The comma expression stores the mobile in the session before the screen is made, so the
    // screen can pick the number up. The completion block appends every bool it gets to calls.
    explicit RZPage(shelltest::ShellScope& scope)
        : screen((scope.platform.defaults().setObject(Value("13800000002"), SessionKey::kUserMobile),
                  std::dynamic_pointer_cast<RZViewController>(
                      makeRZViewController([this](bool done) { calls.push_back(done); })))),
          pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // Types into the two fields, which are found by their placeholders.
    void fill(const std::string& name, const std::string& id) {
        app().findTextField("请输入真实姓名")->setText(name);
        app().findTextField("请输入身份证号码")->setText(id);
    }
    // True while the verification screen is still on top, meaning it was not closed.
    bool stays() { return app().visibleViewController() == screen; }

    // Declared before screen and pushed so it exists before the block that writes to it is
    // created. Members are built in declaration order, which also makes screen exist before pushed
    // takes it.
    std::vector<bool> calls;
    std::shared_ptr<RZViewController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace

// Length rules traced through the cases. A one-character name is refused. A 17-character id is
// refused. A 15-character id is accepted, and so is an 18-character id ending in X. A refused case
// shows a toast and sends no request.
TEST(RZViewControllerTest, NameAndIdentityLengthsAreCheckedBeforeAnythingIsSent) {
    const struct {
        std::string name;
        std::string id;
        std::string toast;  // "" when sent
    } cases[] = {
        {"李", "110101199003077777", "error:姓名有误！"},
        {"李四", "11010119900307777", "error:请输入正确的身份证号码!"},  // 17
        {"李四", "110101900307777", ""},                                 // 15
        {"李四", "11010119900307777X", ""},                              // 18 with X
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        shelltest::ShellScope scope;
        // The answer is held back one second, so right after the tap the hud still shows the
        // spinner rather than the result.
        scope.platform.http().respond(kVerify, fundingtest::answer(fundingtest::kAccepted).after(1s));
        RZPage page(scope);
        page.fill(c.name, c.id);
        ASSERT_TRUE(page.app().tap(RZViewController::kOkTitle));
        const auto sent = scope.platform.http().requestsTo(kVerify);
        if (!c.toast.empty()) {
            EXPECT_EQ(hud(), c.toast);
            EXPECT_TRUE(sent.empty());
            continue;
        }
        EXPECT_EQ(hud(), "spinner:请稍后...");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("oldMobile"), "13800000002");
        EXPECT_EQ(sent[0].field("cardNum"), c.id);
        EXPECT_EQ(sent[0].field("name"), c.name);
        // Only the sign's length, 32 characters, is checked, not its value.
        EXPECT_EQ(sent[0].field("sign")->size(), 32u);
    }
}

// Only success equal to 1 closes the page and calls the block, once, with true. Any other answer
// shows the server's msg as an error. When msg is not text, as in the last case where it is an
// object, the generic busy message is shown instead.
TEST(RZViewControllerTest, OnlyASuccessOfOneClosesThePageAndCallsTheBlock) {
    const struct {
        Value answer;
        std::string toast;
        bool closes;
    } cases[] = {
        {Value{{"success", 1}, {"msg", "ok"}}, "success:认证成功", true},
        {Value{{"success", 0}, {"msg", "身份信息不匹配"}}, "error:身份信息不匹配", false},
        {Value{{"msg", "处理中"}}, "error:处理中", false},
        {Value{{"success", 2}, {"msg", Value::object()}}, "error:系统忙，请稍后再试", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        shelltest::ShellScope scope;
        scope.platform.http().respond(kVerify, fundingtest::answer(c.answer));
        RZPage page(scope);
        page.fill("李四", "11010119900307777X");
        page.app().tap(RZViewController::kOkTitle);
        EXPECT_EQ(hud(), c.toast);
        EXPECT_EQ(page.stays(), !c.closes);
        EXPECT_EQ(page.calls, c.closes ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

// The answer takes two seconds. The second tap lands while the first request is pending and sends
// nothing. After three seconds the answer has come, the block has run once and the opener is on
// top again.
TEST(RZViewControllerTest, ASecondTapWhileVerifyingIsIgnored) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kVerify, fundingtest::answer(fundingtest::kAccepted).after(2s));
    platform::Log::setDebugEnabled(true);  // requests are written out too
    RZPage page(scope);
    page.fill("李四", "11010119900307777X");
    page.app().tap(RZViewController::kOkTitle);
    page.app().tap(RZViewController::kOkTitle);
    page.app().advance(3s);
    EXPECT_EQ(scope.platform.http().requestsTo(kVerify).size(), 1u);
    EXPECT_EQ(page.calls, std::vector<bool>{true});
    EXPECT_EQ(page.app().visibleViewController(), page.pushed.opener);
    // Neither the name nor the identity number reaches the log.
    for (const auto& line : scope.platform.logLines()) {
        EXPECT_EQ(line.find("李四"), std::string::npos) << line;
        EXPECT_EQ(line.find("11010119900307777X"), std::string::npos) << line;
    }
}

// Each field has a frame image. Tapping a field swaps which position in the list holds
// lanwenbenkuang, and the expected order follows the order findAll yields the image views.
TEST(RZViewControllerTest, TheFieldBeingEditedIsFramedInBlue) {
    shelltest::ShellScope scope;
    RZPage page(scope);
    auto frames = [&] {
        std::vector<std::string> names;
        for (const auto& image : page.app().findAll<platform::ImageView>()) {
            // The substring test also matches lanwenbenkuang, so both frames are collected and
            // every other image is ignored.
            if (image->image().name().find("wenbenkuang") != std::string::npos)
                names.push_back(image->image().name());
        }
        return names;
    };
    page.app().tap(*page.app().findTextField("请输入身份证号码"));
    EXPECT_EQ(frames(), (std::vector<std::string>{"wenbenkuang", "lanwenbenkuang"}));
    page.app().tap(*page.app().findTextField("请输入真实姓名"));
    EXPECT_EQ(frames(), (std::vector<std::string>{"lanwenbenkuang", "wenbenkuang"}));
}
