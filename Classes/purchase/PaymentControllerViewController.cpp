#include "Classes/purchase/PaymentControllerViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/purchase/BuyReturnAnswer.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PaymentAmountRow.h"
#include "Classes/purchase/PaymentOrderFields.h"
#include "Classes/purchase/PaymentPaySheet.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;
using paymentformat::ProductLine;

namespace {

constexpr const char* kCashierDeskPath = "claim/wapCashierDesk.htm";
constexpr const char* kCancelOrderPath = "claim/wapCancelOrder.htm";
// The order's state, as the result pages ask for it: of a claim order, of a wealth-tool order.
constexpr const char* kClaimOrderStatePath = "pay/return.htm";
constexpr const char* kJJBOrderStatePath = "jjb/payReturn.htm";

// The page's sizes, in points.
constexpr double kSideMargin = 10;
constexpr double kEarningsTop = 20;  // below the red-packet row
constexpr double kEarningsHeight = 40;
constexpr double kTicketEarningsTop = 8;  // below the expected earnings
constexpr double kTicketEarningsHeight = 20;
constexpr double kPayButtonTop = 45;  // below the expected earnings
constexpr double kPayButtonHeight = 46;

Color earningsOrange() {
    return Palette::kPayOrange;
}

// What a refused order or payment says: `errMsg` of `msg`, or `msg` itself when it is a text.
std::string refusalText(const Reply& reply) {
    const ValueRef msg = reply.msg();
    if (msg.isDictionary() && Tools::isTrueString(msg["errMsg"])) return msg["errMsg"].text();
    if (Tools::isTrueString(msg)) return msg.text();
    return kSystemBusy;
}

}  // namespace
bool PaymentControllerViewController::holdsMoneyOutcome() const {
    return checking_ || order_.inFlight() || pay_.inFlight() || outcome_.inFlight();
}

PaymentControllerViewController::PaymentControllerViewController() = default;

// Here, where the page's parts are whole types. An order request still on its way takes its
// spinner with the page (see requestOrder).
PaymentControllerViewController::~PaymentControllerViewController() = default;

void PaymentControllerViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::kBackgroundGrey);
    setTitleForNavigation(*this, "投资");
    // The back button is the only way back (it asks first while an order is being paid).
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(
        std::make_shared<BarButtonItem>(Image::named("backImage"), BarButtonItem::Style::Plain,
                                        [weak = weakSelf<PaymentControllerViewController>()] {
                                            if (const auto self = weak.lock()) self->popTo();
                                        }));

    paymodel = PayModel::sharedPayModel();
    // A purchase starts from nothing: a balance answer that never comes leaves 0 (the card pays
    // all), never the previous purchase's balance.
    paymodel->balance = Decimal();
    paymodel->payMoney = Decimal();
    paymodel->balancePay = Decimal();
    paymodel->cardPay = Decimal();
    if (isJJB) {
        paymodel->balance = cashBalance;
        claimSn.clear();
        orderType = "4";
    } else {
        getYuJiSY();
        getYUE();
        requestHongBao();
        claimSn = claimInfo ? claimInfo->claimSn : std::string();
        orderType = "1";
    }
    addChildView();
    getBankInfo();
}

paymentformat::ProductLine PaymentControllerViewController::productLine() const {
    if (isJJB || !claimInfo) return ProductLine::ordinary;
    return paymentformat::productLineOf(claimInfo->titleName);
}

// --- The view ---------------------------------------------------------------------------

void PaymentControllerViewController::addChildView() {
    const auto weak = weakSelf<PaymentControllerViewController>();
    const std::weak_ptr<const void> page = weak;
    const auto pageView = view();

    amountRow_ = std::make_unique<PaymentAmountRow>(page, *pageView, amount);
    sumPay = Decimal::parse(amount).value_or(Decimal()).formatted(2);

    coupons_ = std::make_unique<PaymentCouponRow>(
        page, *pageView, amountRow_->bottom(),
        PaymentCouponRow::Purchase{isJJB, productLine(), claimSn, amount, payModel},
        PaymentCouponRow::Handlers{
            .openChooser =
                [this, weak] {
                    if (!requireLogin(*this)) return;
                    const auto navigation = navigationController();
                    if (!navigation) return;
                    navigation->pushViewController(makeCouponChooser([weak](const PayCoupon& coupon) {
                                                       if (const auto self = weak.lock())
                                                           self->coupons_->couponChosenHandler(coupon);
                                                   }),
                                                   true);
                },
            .lockRedPacket = [this] { packets_->lock(); },
            .dropRedPacket = [this] { packets_->dropRedPacket(); },
            .allowRedPacket = [this] { packets_->setEnabled(true); },
        });

    packets_ = std::make_unique<PaymentRedPacketRow>(
        page, *pageView, coupons_->bottom(), PaymentRedPacketRow::Purchase{isJJB, productLine(), amount},
        PaymentRedPacketRow::Handlers{
            .openChooser =
                [this, weak] {
                    if (!requireLogin(*this)) return;
                    const auto navigation = navigationController();
                    if (!navigation) return;
                    navigation->pushViewController(
                        makeRedPacketChooser(
                            claimSn, amount,
                            [weak](const std::optional<std::string>& money, const std::string& packetId) {
                                if (const auto self = weak.lock())
                                    self->packets_->redPacketChosenHandler(money, packetId);
                            }),
                        true);
                },
            .amountChanged = [this] { calculatePayNumbers(); },
        });

    addLableAndBtn();

    sheet_ = std::make_unique<PaymentPaySheet>(
        page, pageView, paymodel,
        PaymentPaySheet::Handlers{
            .pay = [this](const std::string& password) { startPayMoney(password); },
            .forgetPassword =
                [this] {
                    if (!Session::isLoggedIn()) return leaveForLogin();
                    if (const auto navigation = navigationController())
                        navigation->pushViewController(makeMobileNumberVerificationVC(), true);
                },
            .cancelOrder = [this] { cancleOrder(); },
            .setPayButtonEnabled = [this](bool enabled) { payBtn->setEnabled(enabled); },
        });
    calculatePayNumbers();
}

void PaymentControllerViewController::addLableAndBtn() {
    const double W = Screen::main().bounds().width();
    shouYiLB = std::make_shared<Label>(
        Rect{kSideMargin, packets_->bottom() + kEarningsTop, W - 2 * kSideMargin, kEarningsHeight});
    shouYiLB->setNumberOfLines(0);
    shouYiLB->setFont(Font::systemFont(15));
    shouYiLB->setTextColor(earningsOrange());
    view()->addSubview(shouYiLB);

    coupons_->placeTicketEarnings(*view(), {kSideMargin, shouYiLB->frame().maxY() + kTicketEarningsTop,
                                            W - 2 * kSideMargin, kTicketEarningsHeight});

    payBtn = std::make_shared<Button>(
        Rect{kSideMargin, shouYiLB->frame().maxY() + kPayButtonTop, W - 2 * kSideMargin, kPayButtonHeight});
    payBtn->setTag(kPayBtnTag);
    payBtn->setBackgroundImage(Image::named("buyBnt.png"));
    payBtn->setTitleColor(Color::white());
    payBtn->setCornerRadius(Metrics::kCornerRadius);
    payBtn->setClipsToBounds(true);
    payBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                      &PaymentControllerViewController::requestOrder, ControlEvent::TouchUpInside);
    view()->addSubview(payBtn);
}

void PaymentControllerViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (sheet_) sheet_->clearPassword();
}

// --- The loads made on open: each ends on its own and changes only its own part of the page; a
// refusal or a failure changes nothing and says nothing (the API client's road shows its
// standard toast for a failure) -------------------------------------------------------------

void PaymentControllerViewController::getYuJiSY() {
    const std::string sn = claimInfo ? claimInfo->claimSn : std::string();
    loads_.start([&](auto done) { APISDK::getReceivableIncludeAct(sn, amount, done); },
                 [this](const Reply& result) {
                     if (!result.isDictionary()) return;
                     if (const auto text = paymentformat::expectedEarningsText(result.dictionary()["msg"])) {
                         shouYiLB->setText(*text);
                         shouYiLB->setHidden(false);
                     } else {
                         shouYiLB->setHidden(true);
                     }
                 });
}

void PaymentControllerViewController::getYUE() {
    const std::string sn = claimInfo ? claimInfo->claimSn : std::string();
    loads_.start(
        [&](auto done) { APISDK::payDetailWithSN(sn, done); },
        [this](const Reply& result) {
            if (!result.isDictionary()) return;
            // Beside `success`, not inside `msg`.
            cashBalance =
                Decimal::fromValue(result.dictionary()["cashBalance"]).value_or(Decimal()).rounded(2);
            paymodel->balance = cashBalance;
            if (productLine() == ProductLine::newcomer) getNewPerson();
        });
}

void PaymentControllerViewController::getNewPerson() {
    loads_.start([&](auto done) { APISDK::getCouponForNewer_callBack(done); },
                 [this](const Reply& result) {
                     if (result.isDictionary()) coupons_->showNewcomerCoupon(result.dictionary()["msg"]);
                 });
}

void PaymentControllerViewController::requestHongBao() {
    ServerPost post{
        "pay/coupon/usableMaxCashredNew.htm",
        Value{{"claimSn", claimInfo ? claimInfo->claimSn : std::string()}, {"bidAmount", amount}}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(loads_, std::move(post), [this](const Reply& reply) {
        if (reply.succeeded()) packets_->showBestPacket(reply.msg());
    });
}

void PaymentControllerViewController::getBankInfo() {
    ServerPost post{"bank/getBankMessage.htm", Value{{"version", "1.1"}}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(loads_, std::move(post), [this](const Reply& reply) {
        if (!reply.succeeded()) return;
        const auto card = BankCard::inUse(reply.msg());
        if (!card) return;
        bankCode = card->bankCode;
        bankName = card->bankName;
        cardNumber = card->cardNo;
        getBankLimit(bankCode);
        sheet_->showCard(bankName, cardNumber);
    });
}

void PaymentControllerViewController::getBankLimit(const std::string& code) {
    ServerPost post{"pay/queryPayLimit.htm", Value{{"bankCode", code}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"bankCode"};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(loads_, std::move(post), [this](const Reply& reply) {
        if (!reply.succeeded() || !reply.msg().isDictionary()) return;
        payOneDay = paymentformat::shown(reply.msg()["payOneDay"]);
        paySingle = paymentformat::shown(reply.msg()["paySingle"]);
        sheet_->showLimits(paySingle, payOneDay);
    });
}

// --- The amount to pay: the packet's amount comes off the amount; the coupon never does (an
// interest ticket adds earnings, the newcomer coupon is the newcomer line's fixed 1.00) ---------

void PaymentControllerViewController::calculatePayNumbers() {
    Decimal pay;
    if (productLine() == ProductLine::newcomer) {
        pay = Decimal::parse("1.00").value_or(Decimal());
    } else {
        pay = Decimal::parse(amount).value_or(Decimal()) - packets_->packetAmount().value_or(Decimal());
    }
    paymodel->payMoney = pay;
    factPay = pay.formatted(2);
    payBtn->setTitle(paymentformat::payTitle(productLine(), pay));
}

// --- The order the pay button creates before anything is paid: a claim order with the coupon,
// interest ticket and red packet in use ("claim/bidCommit.htm"), or a wealth-tool transfer-in
// order ("jjb/orderConfirm.htm"); a refusal shows the server's reason --------------------------

void PaymentControllerViewController::requestOrder() {
    // One order per tap: taps while the request runs, or once the page is being checked, are
    // ignored.
    if (order_.inFlight() || checking_) return;
    if (!requireLogin(*this)) return;
    // No order is made for nothing: the opener checked the amount, this is the last look before
    // it goes.
    const auto bid = Decimal::parse(amount);
    if (!bid || *bid <= Decimal()) return ProgressHUD::showErrorWithStatus(kSystemBusy);

    // No packet in use: the page forgets the one it had.
    packets_->forgetUnused();
    OrderChoice choice;
    choice.isJJB = isJJB;
    choice.line = productLine();
    choice.sumPay = sumPay;
    choice.claimSn = claimSn;
    choice.invitationCode = invitationCode;
    choice.packetInUse = packets_->inUse();
    choice.hongbaoId = packets_->hongbaoId();
    choice.couponInUse = coupons_->inUse();
    choice.coupon = coupons_->payModel();
    choice.isDiYongQuan = coupons_->isDiYongQuan();
    const OrderRequest request = orderRequest(choice);

    ServerPost post{request.path, request.fields};
    post.sign = Sign::v1_0;
    post.signedKeys = request.signedKeys;
    post.movesMoney = true;
    // The spinner goes when the order request ends, and with the page if it goes first.
    ServerPost::send(
        order_, std::move(post), [this](const Reply& reply) { didRequestOrder(reply); },
        Spinner{"正在生成订单"});
}

void PaymentControllerViewController::didRequestOrder(const Reply& reply) {
    // An order may have been made; its id was in the lost answer, so nothing here can pay or
    // find it.
    if (reply.outcomeUnknown()) return showChecking(kOrderCheckingTitle);
    if (reply.failed()) {
        // The road has put "系统忙，请稍后再试" (or the server's fault) in place of the spinner;
        // a session it cleared says nothing, and the login screen follows.
        return;
    }
    if (reply.succeeded()) {
        const std::string created = paymentformat::shown(reply.msg()["orderId"]);
        // An answer without the order's id made no order this page could pay.
        if (created.empty()) return ProgressHUD::showErrorWithStatus(kSystemBusy);
        orderId = created;
        paymodel->orderId = orderId;
        paymodel->orderType = orderType;
        sheet_->popPayView();
        return;
    }
    if (!isJJB && !Tools::isBlankString(invitationCode)) {
        ProgressHUD::showErrorWithStatus(refusalText(reply));
        return;
    }
    dataMessage = refusalText(reply);
    sheet_->showTip(dataMessage);
}

// --- Paying a created order -------------------------------------------------------------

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
    ServerPost::send(
        pay_, std::move(post), [this](const Reply& reply) { didPay(reply); }, Spinner{});
}

void PaymentControllerViewController::didPay(const Reply& reply) {
    // The server may have taken the money: the order's state decides, never a second tap.
    if (reply.outcomeUnknown()) return checkPayment();
    // The session has ended: the sheet goes down (the order is left to the server); the login
    // is on its way.
    if (answeredLoggedOut(reply)) return takeDownSheet();
    if (reply.failed()) return;
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(refusalText(reply));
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
        CashierOrder order;
        order.orderId = orderId;
        order.isJJB = true;
        order.iszhuanru = true;
        return navigation->pushViewController(makeCashierOrderScreen(kJJBResultScene, order), true);
    }
    auto result = std::make_shared<BuyReturnController>();
    result->orderId = orderId;
    navigation->pushViewController(result, true);
}

// The payment's answer was lost. The order's state, as its result page asks for it, shows
// whether it was paid; a card part would still wait for the web cashier, whose address was in
// the lost answer.
void PaymentControllerViewController::checkPayment() {
    ServerPost post{isJJB ? kJJBOrderStatePath : kClaimOrderStatePath, Value{{"orderId", orderId}}};
    post.sign = Sign::v1_0;
    if (!isJJB) post.signedKeys = {"orderId"};  // the wealth tool's covers the common fields alone
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(
        outcome_, std::move(post), [this](const Reply& reply) { didCheckPayment(reply); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void PaymentControllerViewController::didCheckPayment(const Reply& reply) {
    const bool paid = isJJB ? reply.succeeded() && reply.msg()["status"].integerValue() == 1
                            : !reply.failed() && BuyReturnAnswer::read(reply.envelope()).outcome ==
                                                     BuyReturnAnswer::Outcome::paid;
    if (paid) return showPaidResult();
    // Not paid yet, which is no proof that it failed: the sheet goes and the page waits.
    sheet_->takeDown();
    showChecking(kPayCheckingTitle);
}

void PaymentControllerViewController::takeDownSheet() {
    if (sheet_->isPop()) sheet_->takeDown();
}

// The session has gone: the sheet goes down (the order is left to the server) and the login
// screen comes, as the purchase checks open it without a login.
void PaymentControllerViewController::leaveForLogin() {
    takeDownSheet();
    requireLogin(*this);
}

void PaymentControllerViewController::showChecking(const char* title) {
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

void PaymentControllerViewController::popTo() {
    if (sheet_ && sheet_->isPop()) return sheet_->showCancelQuestion();
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
}
