// Paying a created order on the order-confirm page: the pay sheet with its countdown, the
// trade-password panel, the payment request and its hand-off to the result page or the web
// cashier, cancelling, the sheet's expiry, and the page's back button.
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/BuyReturnAnswer.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/CommitPayView.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/session/Session.h"
#include "Classes/ui/JJKAlertView.h"
#include "Classes/ui/JJKTipView.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

constexpr const char* kCashierDeskPath = "claim/wapCashierDesk.htm";
constexpr const char* kCancelOrderPath = "claim/wapCancelOrder.htm";
// The order's state, as the result pages ask for it: of a claim order, of a wealth-tool order.
constexpr const char* kClaimOrderStatePath = "pay/return.htm";
constexpr const char* kJJBOrderStatePath = "jjb/payReturn.htm";
constexpr double kDialogWidth = 260, kDialogHeight = 180, kDialogTop = 150;
constexpr double kSlide = 0.4, kDrop = 0.5;
// The time an order may be paid in.
constexpr auto kPayWindow = std::chrono::seconds(300);
constexpr const char* kPayingBusyText = "系统忙，请稍后再试";

// The cancel question, with the first "3" in orange.
AttributedString cancelQuestion() {
    const std::string text = "您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？";
    AttributedString detail(text);
    const size_t three = utf16Length(std::string_view(text).substr(0, text.find('3')));
    detail.addAttributes({three, 1}, TextAttributes{.foregroundColor = Color::rgb255(250, 114, 45)});
    return detail;
}

// What a refused payment says: `errMsg` of `msg`, the `msg` text, else the standard text.
std::string paymentRefusalText(const Reply& reply) {
    const ValueRef msg = reply.msg();
    if (Tools::isTrueString(msg["errMsg"])) return msg["errMsg"].text();
    if (Tools::isTrueString(msg)) return msg.text();
    return kPayingBusyText;
}

}  // namespace

void PaymentControllerViewController::addPopViews() {
    const double W = Screen::main().bounds().width();
    const double H = Screen::main().bounds().height();
    const auto weak = weakSelf<PaymentControllerViewController>();

    payView = PayView::payView();
    payView->payModel = paymodel;
    payView->setFrame({0, H + PayView::kHeight, W, PayView::kHeight});
    view()->addSubview(payView);

    comView = CommitPayView::initWithFrame({W, H + PayView::kHeight, W, PayView::kHeight});
    comView->paySuccese = [weak](const std::string& password) {
        if (const auto self = weak.lock()) self->startPayMoney(password);
    };
    comView->forgetPassWord = [weak] {
        const auto self = weak.lock();
        const auto navigation = self ? self->navigationController() : nullptr;
        if (!navigation) return;
        navigation->pushViewController(makeMobileNumberVerificationVC(), true);
    };
    view()->addSubview(comView);

    alert = JJKAlertView::alertView();
    alert->setFrame({(W - kDialogWidth) / 2, kDialogTop, kDialogWidth, kDialogHeight});
    AttributedString question = cancelQuestion();
    alert->setTitleText("提示", question);

    tipView = JJKTipView::tipView();
    tipView->setFrame({(W - kDialogWidth) / 2, kDialogTop, kDialogWidth, kDialogHeight});
    tipView->dismissBlock = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->tipView->dismiss();
        self->grayBCView->removeFromSuperview();
    };

    // Behind the dialogs; added while one shows.
    grayBCView = std::make_shared<View>(Rect{0, 0, W, H});
    grayBCView->setBackgroundColor(Color::rgb255(45, 45, 45, 0.7));
}

// The bottom edge the sheet rests on: the page's own (below the navigation bar).
double PaymentControllerViewController::sheetBottom() {
    return view()->bounds().height();
}

void PaymentControllerViewController::popPayView() {
    const double W = view()->bounds().width();
    const double H = sheetBottom();
    const auto weak = weakSelf<PaymentControllerViewController>();
    payView->choosePay();
    isPop = true;
    coverView = std::make_shared<View>(Rect{0, 0, W, H});
    coverView->setBackgroundColor(Color::rgb255(118, 118, 118, 0.5));
    view()->insertSubviewBelow(coverView, *payView);
    payBtn->setEnabled(false);
    View::animate(kSlide, [this, H] {
        payView->setFrame({0, H - PayView::kHeight, payView->frame().width(), PayView::kHeight});
        comView->setFrame(
            {comView->frame().x(), H - PayView::kHeight, comView->frame().width(), PayView::kHeight});
    });

    payView->exitBtnClicked = [weak] {
        if (const auto self = weak.lock()) self->showCancelQuestion();
    };
    alert->dismissBlock = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->grayBCView->removeFromSuperview();
        self->alert->dismiss();
    };
    alert->cancleClicked = [weak] {
        if (const auto self = weak.lock()) self->confirmCancel();
    };
    payView->countDownViewWithEndData(dates::now() + kPayWindow);
    payView->TimerStopComplete = [weak] {
        if (const auto self = weak.lock()) self->closeOnExpiry();
    };
    payView->payButtonClicked = [weak] {
        if (const auto self = weak.lock()) self->toPasswordPanel();
    };
    comView->backBlocks = [weak] {
        if (const auto self = weak.lock()) self->backToSheet();
    };
}

void PaymentControllerViewController::toPasswordPanel() {
    const double W = view()->bounds().width();
    View::animate(kSlide, [this, W] {
        payView->setFrame({-W, payView->frame().y(), W, PayView::kHeight});
        comView->setFrame({0, comView->frame().y(), W, PayView::kHeight});
    });
    NotificationCenter::defaultCenter().post(CommitPayView::kKeyboardShowNotification);
    isInput = true;
}

void PaymentControllerViewController::backToSheet() {
    const double W = view()->bounds().width();
    View::animate(kSlide, [this, W] {
        payView->setFrame({0, payView->frame().y(), W, PayView::kHeight});
        comView->setFrame({W, comView->frame().y(), W, PayView::kHeight});
    });
    isInput = false;
}

void PaymentControllerViewController::showCancelQuestion() {
    view()->addSubview(grayBCView);
    grayBCView->addSubview(alert);
    alert->show();
}

void PaymentControllerViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (comView) comView->clearPassword();
}

// Cancels the order and takes the sheet down; the page stays with its choices.
void PaymentControllerViewController::confirmCancel() {
    cancleOrder();
    isPop = false;
    takeSheetDown();
    alert->dismiss();
    grayBCView->removeFromSuperview();
}

// The sheet and the panel go down out of sight: the countdown ends, the typed password is
// forgotten and the pay button takes taps again. The order stays as it is on the server.
void PaymentControllerViewController::takeSheetDown() {
    const double W = view()->bounds().width();
    const double H = sheetBottom();
    payView->stopCountdown();
    comView->clearPassword();
    View::animate(kDrop, [this, W, H] {
        payView->setFrame({0, H + PayView::kHeight, W, PayView::kHeight});
        comView->setFrame({W, H + PayView::kHeight, W, PayView::kHeight});
    });
    if (coverView) coverView->removeFromSuperview();
    coverView.reset();
    isInput = false;
    payBtn->setEnabled(true);
}

// The order's five minutes are over: the sheet goes down (the panel slides back to it first);
// the order is left to the server.
void PaymentControllerViewController::closeOnExpiry() {
    isPop = false;
    if (!isInput) return takeSheetDown();
    comView->endEditing(true);
    const double W = view()->bounds().width();
    View::animate(
        kSlide,
        [this, W] {
            payView->setFrame({0, payView->frame().y(), W, PayView::kHeight});
            comView->setFrame({W, comView->frame().y(), W, PayView::kHeight});
        },
        [weak = weakSelf<PaymentControllerViewController>()](bool) {
            if (const auto self = weak.lock()) self->takeSheetDown();
        });
    isInput = false;
}

void PaymentControllerViewController::startPayMoney(const std::string& password) {
    if (checking_ || outcome_.inFlight()) return;
    if (!Session::isLoggedIn()) return leaveForLogin();
    ServerPost post{kCashierDeskPath, Value{{"orderId", orderId},
                                            {"orderType", orderType},
                                            {"accountValue", paymodel->balancePay.formatted(2)},
                                            {"bankcardValue", paymodel->cardPay.formatted(2)},
                                            {"tradePassword", password}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"orderId", "orderType", "accountValue", "bankcardValue", "tradePassword"};
    post.movesMoney = true;
    const bool started =
        ServerPost::send(pay_, std::move(post), [this](const Reply& reply) { didPay(reply); });
    if (started) ProgressHUD::show();
}

void PaymentControllerViewController::didPay(const Reply& reply) {
    // The server may have taken the money: the order's state decides, never a second tap.
    if (reply.outcomeUnknown()) return checkPayment();
    if (reply.failed() && !Session::isLoggedIn()) return leaveForLogin();
    if (reply.failed()) {
        if (!reply.toastShown()) ProgressHUD::dismiss();
        return;
    }
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(paymentRefusalText(reply));
    ProgressHUD::dismiss();
    const ValueRef msg = reply.msg();
    if (msg.isDictionary() && msg["toLianLian"].boolValue()) {
        return rechangeWAP(cardNumber, paymodel->cardPay.formatted(2),
                           Tools::isTrueString(orderId) ? orderId : "");
    }
    showPaidResult();
}

// The paid order's result page, over the page and its sheet.
void PaymentControllerViewController::showPaidResult() {
    const auto navigation = navigationController();
    if (!navigation) return;
    if (isJJB) {
        auto result =
            Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kJJBResultScene);
        CashierOrder order;
        order.orderId = orderId;
        order.isJJB = true;
        order.iszhuanru = true;
        if (const auto taker = std::dynamic_pointer_cast<CashierOrderScreen>(result)) taker->takeOrder(order);
        return navigation->pushViewController(result, true);
    }
    auto result = std::make_shared<BuyReturnController>();
    result->orderId = orderId;
    navigation->pushViewController(result, true);
}

// The payment's answer was lost. The order's state, as its result page asks for it, shows
// whether it was paid; a card part would still wait for the web cashier, whose address was in
// the lost answer.
void PaymentControllerViewController::checkPayment() {
    ProgressHUD::showWithStatus(OutcomeCheckView::kCheckingStatus);
    ServerPost post{isJJB ? kJJBOrderStatePath : kClaimOrderStatePath, Value{{"orderId", orderId}}};
    post.sign = Sign::v1_0;
    if (!isJJB) post.signedKeys = {"orderId"};  // the wealth tool's covers the common fields alone
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(outcome_, std::move(post), [this](const Reply& reply) { didCheckPayment(reply); });
}

void PaymentControllerViewController::didCheckPayment(const Reply& reply) {
    ProgressHUD::dismiss();
    const bool paid = isJJB ? reply.succeeded() && reply.msg()["status"].integerValue() == 1
                            : !reply.failed() && BuyReturnAnswer::read(reply.envelope()).outcome ==
                                                     BuyReturnAnswer::Outcome::paid;
    if (paid) return showPaidResult();
    // Not paid yet, which is no proof that it failed: the sheet goes and the page waits.
    isPop = false;
    takeSheetDown();
    showChecking(kPayCheckingTitle);
}

// The session has gone: the sheet goes down (the order is left to the server) and the login
// screen comes, as the purchase checks open it without a login.
void PaymentControllerViewController::leaveForLogin() {
    ProgressHUD::dismiss();
    if (isPop) {
        isPop = false;
        takeSheetDown();
    }
    loggedInOrLogin(*this);
}

void PaymentControllerViewController::showChecking(const char* title) {
    ProgressHUD::dismiss();
    payBtn->setEnabled(false);
    checking_ = OutcomeCheckView::cover(*this, title);
}

void PaymentControllerViewController::rechangeWAP(const std::string& cardNo, const std::string& amountText,
                                                  const std::string& order) {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto cardPart = Decimal::parse(amountText).value_or(Decimal());
    navigation->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::orderPayment(
                                       cardNo, cardPart, order, orderType, isJJB, factPay)),
                                   true);
}

void PaymentControllerViewController::cancleOrder() {
    ServerPost post{kCancelOrderPath,
                    Value{{"version", "1.1"}, {"orderId", orderId}, {"orderType", orderType}}};
    post.toasts = RequestRoad::Toasts::none;  // nothing depends on the answer
    ServerPost::send(std::move(post), [](const Reply&) {});
}

void PaymentControllerViewController::showBankOnPaySheet() {
    payView->bankName = bankName;
    payView->bankIcon();
    // The card number's last four digits: the label says it shows the tail.
    const std::string tail = cardNumber.size() > 4 ? cardNumber.substr(cardNumber.size() - 4) : cardNumber;
    payView->cardNum()->setText("（尾号" + tail + "）");
}

void PaymentControllerViewController::showLimitOnPaySheet() {
    payView->limitLable()->setText(paymentformat::payLimitText(Value(paySingle), Value(payOneDay)));
}

void PaymentControllerViewController::popTo() {
    if (isPop) return showCancelQuestion();
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
}
