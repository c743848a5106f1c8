// Confirming and paying on the older purchase page: the checks, the trade-password pop-up,
// the one-step pay request in its two forms, and what its answer opens.
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/purchase/BuyPayForm.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/purchase/BuyViewController.h"
#include "Classes/session/Session.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

constexpr const char* kPayCommitPath = "claim/payCommit.htm";
// A card number shorter than this (blanks included) is refused before the pop-up.
constexpr size_t kMinCardFieldLength = 16;

void push(ViewController& page, std::shared_ptr<ViewController> screen) {
    if (const auto navigation = page.navigationController(); navigation && screen) {
        navigation->pushViewController(std::move(screen), true);
    }
}

}  // namespace

bool BuyViewController::holdsMoneyOutcome() const {
    return checking_ || pay_.inFlight();
}

void BuyViewController::doneAction() {
    if (checking_) return;
    if (!requireLogin(*this)) return;
    // The split is worked out from the balance: without it the page has nothing to go on.
    if (!balanceLoaded) {
        getYUE();
        return ProgressHUD::showErrorWithStatus(kSystemBusy);
    }
    if ((split_.balanceOn || split_.cardOn) && !Session::hasTradePassword()) {
        return push(*this, makeSetTradViewController());
    }
    if (!isBankCardBind && split_.cardOn &&
        (!isTrueString(cardNumTX->text()) || utf16Length(cardNumTX->text()) < kMinCardFieldLength)) {
        return ProgressHUD::showErrorWithStatus("请输入正确的银行卡号");
    }
    if (Decimal::parse(amountLB->text()).value_or(Decimal()) < minBidAmount) {
        return ProgressHUD::showErrorWithStatus("投资金额应大于起投金额！");
    }
    tradeView = BuyTradePwdView::showIn(*view(), weakSelf<BuyTradePwdViewDelegate>());
}

void BuyViewController::ModfiyNameView(BuyTradePwdView& popUp, Control&) {
    // One order per confirm: a tap while it is on its way, or once the page is being checked,
    // changes nothing.
    if (pay_.inFlight() || checking_) return;
    const BuyPayForm::Page page{split_,
                                split_.couponOn ? payModel : std::nullopt,
                                isDiYongQuan,
                                line() == paymentformat::ProductLine::newcomer,
                                cardNumTX->text(),
                                claimInfo ? claimInfo->claimSn : std::string()};
    const BuyPayForm form = BuyPayForm::make(page, popUp.tradePassword(), popUp.verifyCode());
    if (isBlankString(invitationCode)) {
        pay_.start(
            [&](auto done) {
                APISDK::payCommitWithAmount_jiaXiQuan(
                    form.bidAmount, form.accountValue, form.bankcardValue, form.couponValue,
                    form.tradePassword, form.claimSn, form.couponId, form.mobileVerifyCode, form.bankcardNo,
                    form.incInterestTicketId, form.incInterestTicketValue, done);
            },
            [this, form](const Reply& result) {
                if (result.outcomeUnknown()) return showChecking();
                if (result.failed()) return closeIfSessionEnded(result);
                // A failure has had the road's toast, which took the spinner's place.
                if (!result.failed()) didPay(result.dictionary(), form);
            },
            Spinner{"请稍后..."});
        return;
    }
    ServerPost post{kPayCommitPath, form.fields(invitationCode)};
    post.sign = Sign::v1_0;
    for (const auto& [key, value] : post.fields.items()) post.signedKeys.push_back(key);
    post.movesMoney = true;
    ServerPost::send(
        pay_, std::move(post),
        [this, form](const Reply& reply) {
            if (reply.outcomeUnknown()) return showChecking();
            if (reply.failed()) return closeIfSessionEnded(reply);
            didPay(reply.envelope(), form);
        },
        Spinner{"请稍候"});
}

// A failed payment whose session has ended: the pop-up goes; the login is on its way.
void BuyViewController::closeIfSessionEnded(const Reply& reply) {
    if (answeredLoggedOut(reply) && tradeView) tradeView->hide();
}

void BuyViewController::showChecking() {
    if (tradeView) tradeView->hide();
    checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
}

void BuyViewController::didPay(ValueRef answer, const BuyPayForm& form) {
    const auto popUp = tradeView;
    const ValueRef msg = answer["msg"];
    const ValueRef success = answer["success"];
    const bool readable = success.isNumber() || success.isBool() || success.isString();
    if (readable && success.integerValue() == 0) {
        // A refusal: its text, then the pop-up as the kind of refusal asks.
        const std::string text = msg.isString() ? msg.text() : msg["errMsg"].stringValue();
        ProgressHUD::showErrorWithStatus(isTrueString(text) ? text : kSystemBusy);
        if (!popUp) return;
        if (msg.isString()) return popUp->clearVerifyCodeForRetry();
        popUp->clearTradePasswords();
        if (!msg["moreVerification"].isNil() && msg["moreVerification"].boolValue())
            return popUp->showVerfiyView();
        return popUp->hide();
    }
    if (!readable || success.integerValue() != 1) {
        // An answer that says neither: the pop-up stays for another try.
        return ProgressHUD::showErrorWithStatus(isTrueString(msg) ? msg.text() : kSystemBusy);
    }
    if (popUp) {
        popUp->endEditing(true);
        popUp->hide();
    }
    if (msg["toLianLian"].boolValue()) {
        const std::string orderId = isTrueString(msg["orderId"]) ? msg["orderId"].text() : std::string();
        return rechangeWAP(form.bankcardNo, form.bankcardValue, orderId);
    }
    auto result = std::make_shared<BuyReturnController>();
    result->orderId = msg["orderId"].isNil() ? std::string() : msg["orderId"].stringValue();
    push(*this, result);
}

void BuyViewController::rechangeWAP(const std::string& cardNo, const std::string& cardAmount,
                                    const std::string& orderId) {
    push(*this,
         WAPRechargeViewController::withQuery(CashierQuery::olderPurchase(cardNo, cardAmount, orderId)));
}

void BuyViewController::forgetPwd_withBuyTradePwdView(BuyTradePwdView& popUp, Control&) {
    popUp.removeFromSuperview();
    push(*this, makeMobileNumberVerificationVC());
}
