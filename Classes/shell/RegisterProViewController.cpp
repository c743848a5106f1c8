/*
 * Builds the registration form and a hidden agreement overlay, then drives two requests in turn.
 * The code button asks for a verification code and starts the countdown that takes the button's
 * place. GoBtnClick checks the code and password lengths, enters registerGate and registers;
 * didRegister then logs in with the same number and password and keeps the answer's msg in
 * registerDic. didLogin stores the session and presents a new MainTabBarController carrying the
 * gift values. Every callback holds the screen weakly; when the screen has gone, the most it does
 * is dismiss a spinner still showing.
 */
#include "Classes/shell/RegisterProViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/shell/LoginProViewController.h"
#include "Classes/shell/LoginSession.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/RegistrationAgreement.h"
#include "Classes/shell/SessionFormViews.h"
#include "Classes/shell/ViewControllerAdditions.h"
#include "Platform/Services/AdvertisingIdentifier.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/TextView.h"

using namespace platform;

namespace {

// Every refusal on this screen is told the same way: an error toast over a black mask.
void showError(const std::string& text) {
    ProgressHUD::showErrorWithStatus(text, HUDMaskType::Black);
}

// What an answer that reads as neither a refusal nor an acceptance leaves: no spinner.
void showUnreadable() {
    // Its text is one that RequestGate reads as a transport failure, so while a gate is entered
    // this toast also counts that gate's request as over.
    showError(std::string(NetConnection::kSystemBusy));
}

// For a callback whose screen has gone: its spinner must not stay.
void dismissSpinner() {
    // Only a spinner is dismissed; an error or success toast put up in the meantime, by the
    // transport for instance, stays on screen.
    if (const auto* showing = ProgressHUD::current();
        showing && showing->kind == ProgressHUD::Kind::Spinner) {
        ProgressHUD::dismiss();
    }
}

}  // namespace

void RegisterProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The launch pages hide the bar; this screen needs it for "跳过".
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false);
    setTitleForNavigation(*this, "注册");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(
        "跳过", BarButtonItem::Style::Bordered, [weak = weakSelf<RegisterProViewController>()] {
            if (const auto screen = weak.lock()) screen->rightButtonClick();
        }));

    // The form is laid out for the screen's size, not for the view's frame.
    const Rect screen = Screen::main().bounds();
    buildForm(screen.width());
    buildAgreement(screen.width(), screen.height());
    // The label and the button share one frame, so the countdown can show either one in the
    // other's place.
    countdown.attach(timeLB, codeBtn);

    // A tap outside the fields closes the keyboard. The weak capture keeps the recognizer, which
    // the view holds, from holding the screen.
    view()->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<RegisterProViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->clickAct();
        }));
}

void RegisterProViewController::buildForm(double W) {
    // Four rows of 60 points, starting 20 points below the top of the view; each field sits 15
    // points into its row.
    auto panel = std::make_shared<View>(Rect{0, 20, W, 240});
    panel->setBackgroundColor(Color::white());
    // The outer lines span the full width; the three lines between rows start at x 60, past the
    // icons.
    for (const Rect& frame : {Rect{0, 0, W, 1}, Rect{60, 60, W - 60, 1}, Rect{60, 120, W, 1},
                              Rect{60, 180, W, 1}, Rect{0, 240, W, 1}}) {
        panel->addSubview(SessionForm::line(frame));
    }
    // A 40-point divider in the second row, 10 points left of the code button, which starts at W -
    // 90.
    panel->addSubview(SessionForm::line({W - 100, 70, 1, 40}));
    const char* icons[] = {"shouji", "shoujiyanzhengma", "denglumima", "yaoqingshouji"};
    for (int row = 0; row < 4; ++row)
        panel->addSubview(SessionForm::icon({20, 17.5 + 60 * row, 20, 25}, icons[row]));

    const auto delegate = weakSelf<TextFieldDelegate>();
    phoneTF = SessionForm::field({60, 15, W - 50, 30}, "手机号", KeyboardType::NumberPad, delegate);
    yanzhengTF = SessionForm::field({60, 75, W - 50, 30}, "手机验证码", KeyboardType::NumberPad, delegate);
    // Narrower than the other fields, so it ends at W - 100, before the eye button at W - 60 on
    // the same row.
    pwdTF = SessionForm::field({60, 135, W - 160, 30}, "设置登录密码", KeyboardType::NumbersAndPunctuation,
                               delegate, true);
    yaoqingTF = SessionForm::field({60, 195, W - 50, 30}, "邀请人手机号码／邀请码（选填）",
                                   KeyboardType::NumbersAndPunctuation, delegate);
    for (const auto& field : {phoneTF, yanzhengTF, pwdTF, yaoqingTF}) panel->addSubview(field);

    const auto self = sharedSelf<RegisterProViewController>();
    // The code button sits over the end of the code field; the countdown takes its place.
    codeBtn = SessionForm::textButton({W - 90, 75, 80, 30}, "点击获取", Color::black());
    codeBtn->addTarget(self, &RegisterProViewController::getVerfiyCodeAction, ControlEvent::TouchUpInside);
    // Has the same frame as the code button and stays hidden until the countdown shows it.
    timeLB = std::make_shared<Label>(Rect{W - 90, 75, 80, 30});
    timeLB->setHidden(true);
    timeLB->setTextAlignment(TextAlignment::Center);
    timeLB->setTextColor(Color::black());
    timeLB->setBackgroundColor(Color::clear());
    timeLB->setCornerRadius(3);
    timeLB->setClipsToBounds(true);
    panel->addSubview(codeBtn);
    panel->addSubview(timeLB);

    // Its unselected and selected images stand for the two states that yanjingBtnClick toggles,
    // together with the password field's secure entry.
    yanjingBtn = std::make_shared<Button>(Rect{W - 60, 145, 20, 10});
    yanjingBtn->setImage(Image::named("biyan"));
    yanjingBtn->setImage(Image::named("kaiyan"), ControlState::Selected);
    yanjingBtn->addTarget(self, &RegisterProViewController::yanjingBtnClick, ControlEvent::TouchUpInside);
    panel->addSubview(yanjingBtn);
    view()->addSubview(panel);

    GoBtn = SessionForm::mainButton({20, 300, W - 40, 50}, "同意协议并注册");
    GoBtn->addTarget(self, &RegisterProViewController::GoBtnClick, ControlEvent::TouchUpInside);
    xieyiBtn = SessionForm::textButton({20, 370, 120, 30}, "《注册协议》", SessionForm::blue());
    xieyiBtn->addTarget(self, &RegisterProViewController::xieyiBtnClick, ControlEvent::TouchUpInside);
    loginBtn = SessionForm::textButton({W - 80, 370, 60, 30}, "登录", SessionForm::blue());
    loginBtn->addTarget(self, &RegisterProViewController::loginBtnClick, ControlEvent::TouchUpInside);
    view()->addSubview(GoBtn);
    view()->addSubview(xieyiBtn);
    view()->addSubview(loginBtn);
}

void RegisterProViewController::buildAgreement(double W, double H) {
    // Covers the view and is added after the form, so when shown it lies over everything and takes
    // the taps.
    xieyiView = std::make_shared<View>(view()->frame());
    xieyiView->setBackgroundColor(Color::black().withAlpha(0.4));
    xieyiView->setHidden(true);

    auto heading = std::make_shared<Button>(Rect{20, 45, W - 40, 45});
    heading->setTitle(RegistrationAgreement::kTitle);
    heading->setTitleColor(SessionForm::lightBlue());
    heading->setBackgroundImage(Image::named("zhucexieyi"));
    xieyiView->addSubview(heading);
    // The image lies under the clear text view in the same frame and serves as its background.
    xieyiView->addSubview(SessionForm::icon({20, 90, W - 40, H - 250}, "wenzibeijing"));
    auto text = std::make_shared<TextView>(Rect{20, 90, W - 40, H - 250});
    text->setBackgroundColor(Color::clear());
    text->setText(RegistrationAgreement::text());
    xieyiView->addSubview(text);

    // Starts at H - 160, exactly where the text, which ends at 90 + (H - 250), stops.
    auto known = std::make_shared<Button>(Rect{20, H - 160, W - 40, 45});
    known->setBackgroundImage(Image::named("zhucexieyi-xiamian"));
    known->setTitle("知道了");
    known->setTitleColor(Color::black());
    known->addTarget(sharedSelf<RegisterProViewController>(), &RegisterProViewController::knownAction,
                     ControlEvent::TouchUpInside);
    xieyiView->addSubview(known);
    view()->addSubview(xieyiView);
}

void RegisterProViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // No countdown runs behind the user's back: on return the button is there again.
    countdown.stop();
}

void RegisterProViewController::getVerfiyCodeAction() {
    // A number that Tools rejects sends no request and starts no countdown.
    if (!Tools::checkPhoneNumber(phoneTF->text())) return showError("手机号码有误");
    ProgressHUD::showWithStatus("请稍后", HUDMaskType::Black);
    // The wait starts at once, so the button cannot be tapped twice while the code is asked for.
    checkTime();
    // The screen is held weakly: a screen that has gone gets no answer, and only its spinner is
    // cleared.
    APISDK::getVerifyCode(phoneTF->text(),
                          [weak = weakSelf<RegisterProViewController>()](const ApiResult& result) {
                              if (const auto screen = weak.lock()) return screen->didGetCode(result);
                              dismissSpinner();
                          });
}

void RegisterProViewController::didGetCode(const ApiResult& result) {
    // Both kinds of failure bring the code button back, so the user can ask again at once.
    if (result.isError()) {
        showError(result.error().errorInfo);
        return showRepeatButton();
    }
    if (!result.dictionary()["success"].boolValue()) {
        showUnreadable();
        return showRepeatButton();
    }
    // The success toast takes the spinner's place, and the keyboard opens on the code field.
    ProgressHUD::showSuccessWithStatus("验证码已发，请注意查收！", HUDMaskType::Black);
    yanzhengTF->becomeFirstResponder();
}

void RegisterProViewController::GoBtnClick() {
    // The gate stays entered from the registration until its login answers, so any tap in that
    // whole span does nothing.
    if (registerGate.isInFlight()) return;
    // Lengths count UTF-16 units: a code needs at least 4 and a password at least 6, so a 3-digit
    // code such as "123" is refused here.
    if (utf16Length(yanzhengTF->text()) <= 3) return showError("验证码有误！");
    if (utf16Length(pwdTF->text()) <= 5) return showError("密码至少为6位！");
    // The number is not checked here: the server judges it.
    const std::string idfa = services::AdvertisingIdentifier::UUIDString();
    // The gate is entered only after the checks pass, so a refused form never holds it.
    registerGate.enter();
    ProgressHUD::showWithStatus("注册中", HUDMaskType::Black);
    // The login that follows uses what was registered, whatever the fields hold by then.
    std::string mobile = phoneTF->text();
    std::string password = pwdTF->text();
    APISDK::registerWithMobile(
        mobile, password, yanzhengTF->text(), "1", yaoqingTF->text(), idfa,
        [weak = weakSelf<RegisterProViewController>(), mobile, password](const ApiResult& result) {
            if (const auto screen = weak.lock()) return screen->didRegister(result, mobile, password);
            dismissSpinner();
        });
}

// A refusal or an error leaves the gate; an acceptance keeps the gate entered for the login that
// follows.
void RegisterProViewController::didRegister(const ApiResult& result, const std::string& mobile,
                                            const std::string& password) {
    if (result.isError()) {
        registerGate.leave();
        return showError(result.error().errorInfo);
    }
    const ValueRef answer = result.dictionary();
    if (!answer["success"].boolValue()) {
        registerGate.leave();
        return showError("注册失败！");
    }
    ProgressHUD::showSuccessWithStatus("注册成功", HUDMaskType::Black);
    // Kept until didLogin reads the gift values from it, because the login answer arrives in a
    // later callback.
    registerDic = answer["msg"].copy();
    // If the screen has gone by the time the login answers, the callback does nothing.
    APISDK::loginWithMobile(mobile, password,
                            [weak = weakSelf<RegisterProViewController>()](const ApiResult& login) {
                                if (const auto screen = weak.lock()) screen->didLogin(login);
                            });
}

void RegisterProViewController::didLogin(const ApiResult& result) {
    // The gate is left first, so every outcome below frees the form.
    registerGate.leave();
    // Registered either way: after a refusal the user can log in on the login screen.
    if (result.isError()) return showError(result.error().errorInfo);
    const ValueRef answer = result.dictionary();
    if (!answer["success"].boolValue()) return;
    // An accepted login whose answer cannot be stored opens no shell.
    if (!LoginSession::storeLoginAnswer(answer)) return showUnreadable();

    // On the shell, isRegister asks for the registration gift overlay; isLogin and the two strings
    // are only held.
    auto shell = std::make_shared<MainTabBarController>();
    shell->setIsLogin(true);
    shell->setIsRegister(true);
    const ValueRef registration(registerDic);
    // Handed on as the registration answer wrote them, a null included.
    if (!registration["eCouponId"].isMissing()) shell->setECouponId(registration["eCouponId"].stringValue());
    if (!registration["reason"].isMissing()) shell->setReason(registration["reason"].stringValue());
    // Cleared so that a later registration never carries these values over.
    registerDic = Value();
    // Presented over this screen without animation; this screen stays beneath the shell.
    presentViewController(shell, false);
}

void RegisterProViewController::rightButtonClick() {
    // A shell with no flags set shows no overlay and keeps the tabs it chooses when it loads.
    presentViewController(std::make_shared<MainTabBarController>(), false);
}

void RegisterProViewController::loginBtnClick() {
    // Outside a navigation stack, the login button does nothing.
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<LoginProViewController>(), true);
    }
}

void RegisterProViewController::xieyiBtnClick() {
    // The agreement button toggles the overlay; the overlay's own button only hides it.
    xieyiView->setHidden(!xieyiView->isHidden());
}

void RegisterProViewController::knownAction() {
    xieyiView->setHidden(true);
}

void RegisterProViewController::yanjingBtnClick() {
    // On each tap, the eye's state and the field's secure entry flip together.
    yanjingBtn->setSelected(!yanjingBtn->isSelected());
    pwdTF->setSecureTextEntry(!pwdTF->isSecureTextEntry());
}

void RegisterProViewController::clickAct() {
    for (const auto& field : {phoneTF, yanzhengTF, pwdTF, yaoqingTF}) field->resignFirstResponder();
}

void RegisterProViewController::textFieldDidBeginEditing(TextField& field) {
    // lift receives the screen's view and the field at the start and at the end of each edit.
    lift.textFieldDidBeginEditing(*view(), field);
}

void RegisterProViewController::textFieldDidEndEditing(TextField& field) {
    lift.textFieldDidEndEditing(*view(), field);
}

bool RegisterProViewController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}
