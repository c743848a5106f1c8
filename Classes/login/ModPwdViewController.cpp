/*
 * Runs the change-password screen. buildForm builds a three-row panel of secure fields and a done
 * button beneath it. doneAction checks the lengths and the confirmation locally, then sends the
 * change through modify_ for the session's number. didModify turns the reply into one of three
 * toasts, and pops the screen only on success.
 */
#include "Classes/login/ModPwdViewController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;
using SessionForm::textOf;

// The title and background are set here directly rather than by a shared base class.
void ModPwdViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "修改登录密码");
    buildForm();
}

// The form as the interface file lays it out.
void ModPwdViewController::buildForm() {
    // The width comes from the view's own bounds, not from the screen.
    const double W = view()->bounds().width();
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto oldPwd = SessionForm::field({}, "请输入当前登录密码", KeyboardType::ASCIICapable, delegate, true);
    auto newPwd = SessionForm::field({}, "请输入新密码", KeyboardType::ASCIICapable, delegate, true);
    auto confirm = SessionForm::field({}, "请再次输入新密码", KeyboardType::ASCIICapable, delegate, true);

    // The panel is sized for three rows, matching the row indexes 0 to 2 used below.
    auto panel = SessionForm::rowsPanel(20, W, 3);
    SessionForm::addRow(*panel, 0, "当前密码", oldPwd);
    SessionForm::addRow(*panel, 1, "新密码", newPwd);
    SessionForm::addRow(*panel, 2, "确认密码", confirm);
    view()->addSubview(panel);

    // The done button is created relative to the panel, so it is placed under the rows.
    auto done = SessionForm::doneButton(*panel);
    done->addTarget(sharedSelf<ModPwdViewController>(), &ModPwdViewController::doneAction,
                    ControlEvent::TouchUpInside);
    view()->addSubview(done);

    oldPwdTX = oldPwd;
    newPwdTX = newPwd;
    confirPwdTX = confirm;
    doneBtn = done;
}

void ModPwdViewController::doneAction() {
    const std::string oldPwd = textOf(oldPwdTX);
    const std::string newPwd = textOf(newPwdTX);
    const std::string confirm = textOf(confirPwdTX);
    // One text for both passwords; the new one is looked at first.
    if (utf16Length(newPwd) < 6 || utf16Length(oldPwd) < 6) {
        return ProgressHUD::showErrorWithStatus("密码至少为6位！");
    }
    if (newPwd != confirm) return ProgressHUD::showErrorWithStatus("两次密码不一致！");
    // No SMS code is asked for: the current password proves the user.
    modify_.start(
        [&](auto done) {
            // The number sent is whatever the session currently holds, and the confirmation is
            // sent as well as the new password.
            APISDK::modifyPasswordWithMobile(Session::mobile(), "", oldPwd, newPwd, confirm, done);
        },
        [this](const Reply& result) {
            // The road has shown its toast; a session that ended leads to the login.
            if (answeredLoggedOut(result) || result.failed()) return;
            didModify(result);
        });
}

void ModPwdViewController::didModify(const Reply& result) {
    // A transport or API error shows its own errorInfo text.
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    // A reply that arrived but whose envelope does not report success shows the generic busy
    // message.
    if (!ResponseEnvelope::succeeded(result.dictionary())) {
        return ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
    }
    // Here the toast comes before the pop.
    ProgressHUD::showSuccessWithStatus("修改成功");
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void ModPwdViewController::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    view()->endEditing(true);
}
