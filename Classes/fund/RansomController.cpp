#include "Classes/fund/RansomController.h"

#include "Classes/common/RecordLookup.h"
#include "Classes/fund/FundLabels.h"
#include "Classes/fund/FundOrderListController.h"
#include "Classes/fund/RansomFoundationController.h"
#include "Classes/fund/RansomSuccessController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr const char* kEmptyPassword = "请输入六位纯数字交易密码！";

}  // namespace

bool RansomController::holdsMoneyOutcome() const {
    return checking_ || redemption_.inFlight() || outcome_.inFlight();
}

void RansomController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const double W = Screen::main().bounds().width();
    auto tap =
        std::make_shared<TapGestureRecognizer>([weak = weakSelf<RansomController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);

    for (const double top : {20.0, 90.0}) {
        auto band = std::make_shared<View>(Rect{0, top, W, 50});
        band->setBackgroundColor(Color::white());
        view()->addSubview(band);
    }
    view()->addSubview(fundui::label({10, 30, 120, 30}, "可赎回金额", Color::black()));
    view()->addSubview(fundui::label({10, 100, 120, 30}, "交易密码", Color::black()));
    view()->addSubview(
        fundui::label({W - 130, 30, 120, 30}, amount + "元", Color::orange(), TextAlignment::Right));

    pwTF = std::make_shared<TextField>(Rect{120, 100, 150, 30});
    pwTF->setSecureTextEntry(true);
    pwTF->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    pwTF->setReturnKeyType(ReturnKeyType::Done);
    pwTF->setPlaceholder(kPasswordPlaceholder);
    pwTF->setDelegate(weakSelf<TextFieldDelegate>());
    view()->addSubview(pwTF);

    confirmBtn = Button::withType(ButtonType::Custom);
    confirmBtn->setFrame({10, 170, W - 20, 50});
    confirmBtn->setBackgroundColor(Color::orange());
    confirmBtn->setTitle(kConfirmTitle);
    confirmBtn->setTitleColor(Color::white());
    confirmBtn->setCornerRadius(Metrics::kCornerRadius);
    confirmBtn->addTarget(sharedSelf<RansomController>(), &RansomController::touziBtn,
                          ControlEvent::TouchUpInside);
    view()->addSubview(confirmBtn);
}

void RansomController::touziBtn() {
    // One tap, one redemption; once one was accepted or is being checked, none from this page.
    if (redemption_.inFlight() || outcome_.inFlight() || checking_ || !confirmBtn->isEnabled()) return;
    if (!requireLogin(*this)) return;
    if (pwTF->text().empty()) return ProgressHUD::showErrorWithStatus(kEmptyPassword);
    ServerPost post{kPath, Value{{"orderId", orderId}, {"tradePwd", pwTF->text()}, {"version", "1.0"}}};
    post.movesMoney = true;
    ServerPost::send(
        redemption_, std::move(post), [this](const Reply& reply) { didRedeem(reply); },
        Spinner::inWindow("请稍后"));
}

void RansomController::didRedeem(const Reply& reply) {
    // The server may have taken it: what it shows now decides, never a second tap.
    if (reply.outcomeUnknown()) return checkRedemption();
    // A failure's toast ("系统忙，请稍后再试" and the like) was shown by the road; a session that
    // has ended is answered by the login screen.
    if (reply.failed()) return;
    if (reply.succeeded()) return showResult(true, reply.msg());
    const ValueRef success = reply.envelope()["success"];
    // 0: the order cannot be redeemed, which the result page says.
    if (success.integerValue() == 0 && !success.isNil()) return showResult(false, ValueRef());
    // 101 (a wrong trade password) and any other refusal: the server's text, or the busy text;
    // the page and the typed password stay.
    ProgressHUD::showErrorWithStatus(reply.refusalText());
}

void RansomController::showResult(bool accepted, ValueRef msg) {
    if (accepted) closeForm();
    auto result = std::make_shared<RansomSuccessController>();
    result->accepted = accepted;
    if (accepted) {
        result->createTime = msg["createTime"].copy();
        result->expectedTime = msg["expectedTime"].copy();
    } else {
        result->createTime = "0";
        result->expectedTime = "0";
    }
    if (const auto stack = navigationController()) stack->pushViewController(result, true);
}

// The answer with the redemption's dates was lost. A redeemed order is listed among the
// redemptions, with the time it was asked for; the day its money arrives was in the lost answer.
void RansomController::checkRedemption() {
    hideKeyboard();
    ServerPost::send(
        outcome_, FundOrderListController::firstPageRequest(RansomFoundationController::kPath),
        [this](const Reply& reply) { didCheckRedemptions(reply); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void RansomController::didCheckRedemptions(const Reply& reply) {
    const auto redeemed =
        !reply.succeeded() ? std::nullopt : RecordLookup::newest(reply.msg()["data"], [this](ValueRef row) {
            return !orderId.empty() && RecordLookup::textOf(row, "orderId") == orderId;
        });
    // Not listed yet, which is no proof that it failed.
    if (!redeemed) {
        closeForm();
        checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
        return;
    }
    const Value msg{{"createTime", ValueRef(*redeemed)["repurchaseTime"].copy()}};
    showResult(true, ValueRef(msg));
}

void RansomController::closeForm() {
    pwTF->setText("");
    confirmBtn->setEnabled(false);
}

void RansomController::hideKeyboard() {
    pwTF->endEditing(true);
}

void RansomController::textFieldDidBeginEditing(TextField& field) {
    lift.textFieldDidBeginEditing(*view(), field);
}

void RansomController::textFieldDidEndEditing(TextField& field) {
    lift.textFieldDidEndEditing(*view(), field);
}

bool RansomController::textFieldShouldEndEditing(TextField&) {
    return true;
}

bool RansomController::textFieldShouldReturn(TextField& field) {
    field.endEditing(true);
    return true;
}
