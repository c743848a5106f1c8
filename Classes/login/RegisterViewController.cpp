/*
 * Runs the older registration screen on a full-screen scroll view. viewDidLoad creates the scroll
 * view, then buildForm puts the background, four field rows, code button, countdown label,
 * register button and agreement row on it. buildAgreement then adds the hidden agreement overlay
 * above them, and the countdown is attached last. The agreement box keeps isAgree_ at "1" or "0",
 * and registerAction sends it with the fields. After the registration, didLogin pushes the older
 * home container.
 */
#include "Classes/login/RegisterViewController.h"

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/RegistrationAgreement.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void RegisterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const Rect screen = Screen::main().bounds();
    bgScrollV = std::make_shared<ScrollView>(Rect{0, 0, screen.width(), screen.height()});
    // The content is 736 points tall regardless of screen size, so any screen shorter than that
    // scrolls to reach the agreement row at y 680.
    bgScrollV->setContentSize({screen.width(), kContentHeight});
    bgScrollV->setBackgroundColor(Color::groupTableViewBackground());
    bgScrollV->setBounces(true);
    bgScrollV->setScrollEnabled(true);
    bgScrollV->setShowsVerticalScrollIndicator(false);
    bgScrollV->setDelegate(weakSelf<ScrollViewDelegate>());
    view()->addSubview(bgScrollV);
    // The order matters: the overlay must be added after the form to cover it, and the countdown
    // needs the code button and label that buildForm creates.
    buildForm(screen.width());
    buildAgreement(screen.width(), screen.height());
    countdown.attach(timeLB, codeBtn);
}

void RegisterViewController::buildForm(double W) {
    // The background image spans the whole scrollable content, not just the screen.
    bgScrollV->addSubview(SessionForm::icon({0, 0, W, kContentHeight}, "zhuce-beijing"));
    const auto delegate = weakSelf<TextFieldDelegate>();
    const struct {
        double y;
        const char* placeholder;
        const char* icon;
        bool secure;
    } rows[] = {{250, "请输入手机号", "shouji", false},
                {305, "请输入验证码", "yanzhengma", false},
                {360, "请输入登陆密码", "denglumima", true},
                {415, "请输入手机号／邀请码（选填）", "yaoqingshoujihao", false}};
    // The loop builds the fields in the order of rows, and the members below are taken from fixed
    // indexes. Reordering rows therefore changes which member gets which field.
    std::shared_ptr<TextField> fields[4];
    for (int i = 0; i < 4; ++i) {
        // Rows are 55 points apart, from y 250 to 415. The underline image shares the field's
        // frame, and the icon sits at x 20.
        const Rect frame{60, rows[i].y, W - 80, 35};
        bgScrollV->addSubview(SessionForm::icon(frame, "dengluzhuce-xian"));
        // Every row, the phone row included, uses the numbers-and-punctuation keyboard. Only the
        // password row is secure.
        fields[i] = SessionForm::field(frame, rows[i].placeholder, KeyboardType::NumbersAndPunctuation,
                                       delegate, rows[i].secure);
        bgScrollV->addSubview(fields[i]);
        bgScrollV->addSubview(SessionForm::icon({20, rows[i].y, 30, 30}, rows[i].icon));
    }
    phoneTF = fields[0];
    codeTF = fields[1];
    pwdTF = fields[2];
    inviteFriendPhone = fields[3];

    const auto self = sharedSelf<RegisterViewController>();
    // At y 310 with height 25, the button sits inside the code row (305 to 340).
    codeBtn = SessionForm::textButton({W - 90, 310, 70, 25}, "点击获取", Palette::kSkyBlue);
    codeBtn->setBackgroundImage(Image::named("dengluzhuce-yanzhengma"));
    codeBtn->titleLabel()->setFont(Font::systemFont(12));
    codeBtn->addTarget(self, &RegisterViewController::getVerfiyCodeAction, ControlEvent::TouchUpInside);
    // It has the same frame as codeBtn. Its white background hides the button while the countdown
    // shows.
    timeLB = SessionForm::countdownLabel({W - 90, 310, 70, 25}, Palette::kSkyBlue);
    timeLB->setBackgroundColor(Color::white());
    timeLB->setCornerRadius(3);
    bgScrollV->addSubview(codeBtn);
    bgScrollV->addSubview(timeLB);

    nextStepBtn = SessionForm::textButton({20, 490, W - 40, 45}, "立即注册", Palette::kSkyBlue);
    nextStepBtn->setBackgroundImage(Image::named("dengluzhuce"));
    nextStepBtn->addTarget(self, &RegisterViewController::registerAction, ControlEvent::TouchUpInside);
    bgScrollV->addSubview(nextStepBtn);

    agreeBtn = std::make_shared<Button>(Rect{20, 680, 20, 20});
    agreeBtn->setImage(Image::named("denglu-dianxuankuang"));
    agreeBtn->setImage(Image::named("denglu-dianxuankuang02"), ControlState::Selected);
    // It starts ticked, in step with isAgree_'s initial "1".
    agreeBtn->setSelected(true);
    agreeBtn->addTarget(self, &RegisterViewController::agreeAction, ControlEvent::TouchUpInside);
    bgScrollV->addSubview(agreeBtn);
    auto agree = std::make_shared<Label>(Rect{40, 680, 40, 20});
    agree->setText("同意");
    bgScrollV->addSubview(agree);
    xieyiBtn = SessionForm::textButton({80, 680, 120, 20}, "《注册协议》", Palette::kSkyBlue);
    xieyiBtn->addTarget(self, &RegisterViewController::xieyiAction, ControlEvent::TouchUpInside);
    bgScrollV->addSubview(xieyiBtn);
    auto back = SessionForm::textButton({W - 60, 680, 40, 20}, "返回", Palette::kSkyBlue);
    back->addTarget(self, &RegisterViewController::popAction, ControlEvent::TouchUpInside);
    bgScrollV->addSubview(back);
}

void RegisterViewController::buildAgreement(double W, double H) {
    // The overlay covers the full 736-point content and scrolls with it. The text runs from y 90
    // with height H-180, ending at H-90, where the "知道了" button starts.
    auto overlay = RegistrationAgreement::overlay({0, 0, W, kContentHeight}, {20, 90, W - 40, H - 180},
                                                  {20, H - 90, W - 40, 45});
    overlay.known->addTarget(sharedSelf<RegisterViewController>(), &RegisterViewController::knownAction,
                             ControlEvent::TouchUpInside);
    xieyiView = overlay.view;
    bgScrollV->addSubview(xieyiView);
}

void RegisterViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // This runs on every appearance, so the bar is hidden again after returning from a pushed
    // screen.
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void RegisterViewController::getVerfiyCodeAction() {
    // With no mask on this screen, the wait starts at the tap.
    if (!Tools::checkPhoneNumber(phoneTF->text())) return SessionAnswer::showError("手机号码有误");
    requestCode(&APISDK::getVerifyCode, phoneTF->text(),
                {CodeRequestStyle::WaitStarts::AtTheTap, true, HUDMaskType::None}, codeTF);
}

void RegisterViewController::registerAction() {
    // Unlike RegisterProViewController, the fourth value is the current state of the agreement
    // box.
    registration.send({phoneTF->text(), pwdTF->text(), codeTF->text(), isAgree_, inviteFriendPhone->text()},
                      [this](const RegistrationRequest::Gift& gift) { didLogin(gift); });
}

void RegisterViewController::didLogin(const RegistrationRequest::Gift& gift) {
    const auto navigation = navigationController();
    // Without a navigation controller, a completed registration leaves the screen as it is.
    if (!navigation) return;
    navigation->pushViewController(
        makeOlderHomeContainer(
            {.isLogin = true, .isRegister = true, .eCouponId = gift.eCouponId, .reason = gift.reason}),
        false);
}

void RegisterViewController::agreeAction() {
    agreeBtn->setSelected(!agreeBtn->isSelected());
    // assign(1, c) makes a one-character string, so isAgree_ is always exactly "1" or "0".
    isAgree_.assign(1, agreeBtn->isSelected() ? '1' : '0');
}

void RegisterViewController::xieyiAction() {
    xieyiView->setHidden(!xieyiView->isHidden());
}

void RegisterViewController::knownAction() {
    xieyiView->setHidden(true);
}

void RegisterViewController::popAction() {
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}
