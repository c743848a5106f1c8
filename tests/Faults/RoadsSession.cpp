// The roads of logging in and registering.
#include <gtest/gtest.h>

#include "Classes/common/StoryboardNames.h"
#include "Classes/login/FindPwdViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/ModPhoneViewController.h"
#include "Classes/login/ModPwdViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Storyboard.h"

namespace faults {

std::vector<Road> sessionRoads() {
    std::vector<Road> roads;
    // Credentials are typed in prepare, so only the login call made by the tap meets the fault.
    // showsSuccess reads any presented controller as a success, which the test forbids after a
    // failing answer.
    roads.push_back(Road{
        .path = "enter/login.htm",
        .name = "Login",
        .user = "",
        .prepare =
            [](Harness& h) {
                h.push(std::make_shared<LoginProViewController>());
                h.type("手机号", "13800000001");
                h.type("登录密码", "jj123456");
            },
        .act = [](Harness& h) { h.tap("登录"); },
        .showsSuccess = [](Harness& h) { return !h.app().presentedControllers().empty(); },
    });
    // Only the SMS code request is driven here; the full registration is the next road.
    roads.push_back(Road{
        .path = "mobileCode/ios/register.htm",
        .name = "Register",
        .user = "",
        .prepare =
            [](Harness& h) {
                h.push(std::make_shared<RegisterProViewController>());
                h.type("手机号", "13800000124");
            },
        .act = [](Harness& h) { h.tap("点击获取"); },
    });
    // prepare asks the Sandbox for a real code and types it, so only the final register call meets
    // the fault.
    roads.push_back(Road{
        .path = "enter/register.htm",
        .name = "Registration",
        .user = "",
        .prepare =
            [](Harness& h) {
                h.push(std::make_shared<RegisterProViewController>());
                h.type("手机号", "13800000124");
                ASSERT_TRUE(h.settle());
                h.tap("点击获取");
                // Pumps until the server has recorded a code for the number, then settles, so no
                // request is still in flight when the fault is armed.
                ASSERT_TRUE(h.pumpUntil([&] { return !h.server().lastSmsCode("13800000124").empty(); }));
                ASSERT_TRUE(h.settle());
                // The code is read back from the server, so no fixed value has to match what it
                // sent.
                h.type("手机验证码", h.server().lastSmsCode("13800000124"));
                h.type("设置登录密码", "abc12345");
            },
        .act = [](Harness& h) { h.tap("同意协议并注册"); },
        .showsSuccess = [](Harness& h) { return !h.app().presentedControllers().empty(); },
    });
    // The logged-in user changes the login password and the mobile number.
    roads.push_back(Road{
        .path = "account/changePwd.htm",
        .name = "ChangePassword",
        .prepare =
            [](Harness& h) {
                h.push(platform::Storyboard::named(kMainStoryboard)
                           ->instantiate<ModPwdViewController>(ModPwdViewController::kIdentifier));
                h.type("请输入当前登录密码", "jj123456");
                h.type("请输入新密码", "abc12345");
                h.type("请再次输入新密码", "abc12345");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess =
            [](Harness& h) {
                // Whether the page is still visible is handed to leftForItsResult, which decides
                // what counts as success here.
                return leftForItsResult(h, h.app().visible<ModPwdViewController>() != nullptr);
            },
    });
    // Shared by the code request road and, captured by copy, by the ChangeMobile prepare.
    const auto openMobileChange = [](Harness& h) {
        h.push(platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<ModPhoneViewController>(ModPhoneViewController::kIdentifier));
        h.type("请输入当前手机号", "13800000001");
        h.type("请输入新手机号", "13900000002");
    };
    roads.push_back(Road{.path = "mobileCode/ios/changeMobile.htm",
                         .name = "ChangeMobileCode",
                         .prepare = openMobileChange,
                         .act = [](Harness& h) { h.tap("获取验证码"); }});
    roads.push_back(Road{
        .path = "account/updateMobile.htm",
        .name = "ChangeMobile",
        .prepare =
            [openMobileChange](Harness& h) {
                openMobileChange(h);
                ASSERT_TRUE(h.settle());
                h.tap("获取验证码");
                // The code is asked for the new number, and the server is polled under that
                // number.
                ASSERT_TRUE(h.pumpUntil([&] { return !h.server().lastSmsCode("13900000002").empty(); }));
                ASSERT_TRUE(h.settle());
                h.type("请输入验证码", h.server().lastSmsCode("13900000002"));
                h.type("请输入登录密码", "jj123456");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess =
            [](Harness& h) {
                return leftForItsResult(h, h.app().visible<ModPhoneViewController>() != nullptr);
            },
    });
    // The forgotten login password: the number is checked, the code sent, the new password set.
    const auto openReset = [](Harness& h) {
        h.push(platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<FindPwdViewController>(FindPwdViewController::kIdentifier));
        h.type("请输入手机号", "13800000001");
    };
    // One get-code tap leads to both the number check and the code request, so each path gets its
    // own row with the fault on it.
    for (const char* path : {"enter/verfiyMobile.htm", "mobileCode/ios/forgot.htm"}) {
        roads.push_back(Road{.path = path,
                             .name = "ForgottenPassword",
                             .user = "",
                             .prepare = openReset,
                             .act = [](Harness& h) { h.tap("获取验证码"); }});
    }
    // A fixed code is typed without asking for one; success means the reset page is no longer
    // visible.
    roads.push_back(Road{
        .path = "enter/resetPwd.htm",
        .name = "ResetPassword",
        .user = "",
        .prepare =
            [openReset](Harness& h) {
                openReset(h);
                h.type("请输入验证码", "123456");
                h.type("请输入新密码", "abc123");
                h.type("请再次输入新密码", "abc123");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().visible<FindPwdViewController>() == nullptr; },
    });
    return roads;
}

}  // namespace faults
