/*
 * Runs the registration screen that shows the navigation bar. buildForm lays out a white four-row
 * panel with its fields, code button, countdown label, eye toggle and three buttons below.
 * buildAgreement adds a hidden agreement overlay on top of the form. The code button asks for an
 * SMS code. The register button hands all fields to registration, whose gift opens a new tab shell
 * without a gesture lock. "跳过" opens a plain shell, and a background tap dismisses the keyboard.
 */
#include "Classes/login/RegisterProViewController.h"

#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegistrationAgreement.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// One mask for both the error toasts and the code request on this screen.
constexpr HUDMaskType kMask = HUDMaskType::Black;

}  // namespace

void RegisterProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The launch pages hide the bar; this screen needs it for "跳过".
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false);
    setTitleForNavigation(*this, "注册");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // The bar item's closure holds the screen only weakly, so the screen is not kept alive by its
    // own button.
    navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(
        "跳过", BarButtonItem::Style::Bordered, [weak = weakSelf<RegisterProViewController>()] {
            if (const auto screen = weak.lock()) screen->rightButtonClick();
        }));

    // Layout uses the screen's bounds, not the view's.
    const Rect screen = Screen::main().bounds();
    buildForm(screen.width());
    buildAgreement(screen.width(), screen.height());
    // After buildForm, which creates timeLB and codeBtn.
    countdown.attach(timeLB, codeBtn);

    view()->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<RegisterProViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->clickAct();
        }));
}

void RegisterProViewController::buildForm(double W) {
    // Four rows of 60 points each. The panel starts at y 20 and is 240 tall.
    auto panel = std::make_shared<View>(Rect{0, 20, W, 240});
    panel->setBackgroundColor(Color::white());
    // Separators at y 0, 60, 120, 180 and 240. The outer two span the full width; the inner three
    // start at x 60, past the icons.
    for (const Rect& frame : {Rect{0, 0, W, 1}, Rect{60, 60, W - 60, 1}, Rect{60, 120, W, 1},
                              Rect{60, 180, W, 1}, Rect{0, 240, W, 1}}) {
        panel->addSubview(SessionForm::line(frame));
    }
    // A short vertical rule at x W-100 spans y 70 to 110 inside the code row (60 to 120). It sets
    // the code button apart from the code field.
    panel->addSubview(SessionForm::line({W - 100, 70, 1, 40}));
    const char* icons[] = {"shouji", "shoujiyanzhengma", "denglumima", "yaoqingshouji"};
    for (int row = 0; row < 4; ++row)
        panel->addSubview(SessionForm::icon({20, 17.5 + 60 * row, 20, 25}, icons[row]));

    const auto delegate = weakSelf<TextFieldDelegate>();
    // Fields are 30 points tall at y 15 + 60 × row, which is centred the same way: (60 - 30) / 2 =
    // 15.
    phoneTF = SessionForm::field({60, 15, W - 50, 30}, "手机号", KeyboardType::NumberPad, delegate);
    yanzhengTF = SessionForm::field({60, 75, W - 50, 30}, "手机验证码", KeyboardType::NumberPad, delegate);
    // The password field is narrower, at W-160, so it leaves room for the eye button at x W-60.
    pwdTF = SessionForm::field({60, 135, W - 160, 30}, "设置登录密码", KeyboardType::NumbersAndPunctuation,
                               delegate, true);
    yaoqingTF = SessionForm::field({60, 195, W - 50, 30}, "邀请人手机号码／邀请码（选填）",
                                   KeyboardType::NumbersAndPunctuation, delegate);
    for (const auto& field : {phoneTF, yanzhengTF, pwdTF, yaoqingTF}) panel->addSubview(field);

    const auto self = sharedSelf<RegisterProViewController>();
    // The code button sits over the end of the code field; the countdown takes its place.
    codeBtn = SessionForm::textButton({W - 90, 75, 80, 30}, "点击获取", Color::black());
    codeBtn->addTarget(self, &RegisterProViewController::getVerfiyCodeAction, ControlEvent::TouchUpInside);
    // It has the same frame as codeBtn; the countdown swaps the two while the wait runs.
    timeLB = SessionForm::countdownLabel({W - 90, 75, 80, 30}, Color::black());
    timeLB->setBackgroundColor(Color::clear());
    timeLB->setCornerRadius(3);
    timeLB->setClipsToBounds(true);
    panel->addSubview(codeBtn);
    panel->addSubview(timeLB);

    // It starts unselected, showing "biyan". Its selected state shows "kaiyan".
    yanjingBtn = std::make_shared<Button>(Rect{W - 60, 145, 20, 10});
    yanjingBtn->setImage(Image::named("biyan"));
    yanjingBtn->setImage(Image::named("kaiyan"), ControlState::Selected);
    yanjingBtn->addTarget(self, &RegisterProViewController::yanjingBtnClick, ControlEvent::TouchUpInside);
    panel->addSubview(yanjingBtn);
    view()->addSubview(panel);

    // It sits at y 300, below the panel, which ends at y 260.
    GoBtn = SessionForm::mainButton({20, 300, W - 40, 50}, "同意协议并注册");
    GoBtn->addTarget(self, &RegisterProViewController::GoBtnClick, ControlEvent::TouchUpInside);
    xieyiBtn = SessionForm::textButton({20, 370, 120, 30}, "《注册协议》", Palette::kSessionBlue);
    xieyiBtn->addTarget(self, &RegisterProViewController::xieyiBtnClick, ControlEvent::TouchUpInside);
    loginBtn = SessionForm::textButton({W - 80, 370, 60, 30}, "登录", Palette::kSessionBlue);
    loginBtn->addTarget(self, &RegisterProViewController::loginBtnClick, ControlEvent::TouchUpInside);
    view()->addSubview(GoBtn);
    view()->addSubview(xieyiBtn);
    view()->addSubview(loginBtn);
}

void RegisterProViewController::buildAgreement(double W, double H) {
    // The overlay covers the view's frame. The text runs from y 90 with height H-250, so it ends
    // at H-160, exactly where the 45-point "知道了" button starts.
    auto overlay =
        RegistrationAgreement::overlay(view()->frame(), {20, 90, W - 40, H - 250}, {20, H - 160, W - 40, 45});
    auto heading = std::make_shared<Button>(Rect{20, 45, W - 40, 45});
    heading->setTitle(RegistrationAgreement::kTitle);
    heading->setTitleColor(Palette::kSkyBlue);
    heading->setBackgroundImage(Image::named("zhucexieyi"));
    // Inserted at index 0, so the heading lies beneath the overlay's other subviews. Its 45-point
    // frame ends at y 90, where the text begins.
    overlay.view->insertSubview(heading, 0);
    overlay.known->addTarget(sharedSelf<RegisterProViewController>(), &RegisterProViewController::knownAction,
                             ControlEvent::TouchUpInside);
    xieyiView = overlay.view;
    // Added after the form, so when shown it covers everything built in buildForm.
    view()->addSubview(xieyiView);
}

void RegisterProViewController::getVerfiyCodeAction() {
    // The black mask is used both for this error and for the request.
    if (!Tools::checkPhoneNumber(phoneTF->text())) return SessionAnswer::showError("手机号码有误", kMask);
    // Here the wait starts at the tap itself, before the code is known to be sent.
    requestCode(&APISDK::getVerifyCode, phoneTF->text(),
                {CodeRequestStyle::WaitStarts::AtTheTap, true, kMask}, yanzhengTF);
}

void RegisterProViewController::GoBtnClick() {
    // The fourth value takes the place where RegisterViewController sends its agreement flag; here
    // it is always "1".
    registration.send({phoneTF->text(), pwdTF->text(), yanzhengTF->text(), "1", yaoqingTF->text()},
                      [this](const RegistrationRequest::Gift& gift) { didLogin(gift); });
}

void RegisterProViewController::didLogin(const RegistrationRequest::Gift& gift) {
    // A new user has no gesture of their own to lock the new session with.
    presentTabShellForNewSession(
        *this, {.isLogin = true, .isRegister = true, .eCouponId = gift.eCouponId, .reason = gift.reason},
        NewSessionLock::off);
}

void RegisterProViewController::rightButtonClick() {
    presentTabShell(*this);
}

void RegisterProViewController::loginBtnClick() {
    if (const auto navigation = navigationController()) {
        // Each tap pushes a fresh login screen on top of this one.
        navigation->pushViewController(std::make_shared<LoginProViewController>(), true);
    }
}

void RegisterProViewController::xieyiBtnClick() {
    // The same button both shows and hides the overlay.
    xieyiView->setHidden(!xieyiView->isHidden());
}

void RegisterProViewController::knownAction() {
    xieyiView->setHidden(true);
}

void RegisterProViewController::yanjingBtnClick() {
    // The button starts unselected while the field starts secure, and each tap flips both. So
    // "kaiyan" shows exactly while the password is readable.
    yanjingBtn->setSelected(!yanjingBtn->isSelected());
    pwdTF->setSecureTextEntry(!pwdTF->isSecureTextEntry());
}

void RegisterProViewController::clickAct() {
    // Each of the four fields resigns, so whichever one is editing gives up the keyboard.
    for (const auto& field : {phoneTF, yanzhengTF, pwdTF, yaoqingTF}) field->resignFirstResponder();
}
