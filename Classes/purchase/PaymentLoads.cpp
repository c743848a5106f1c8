// What the order-confirm page loads when it opens. Each load ends on its own and changes only
// its own part of the page; a refusal or a failure changes nothing and says nothing (the API
// client's road shows its standard toast for a failure).
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;

void PaymentControllerViewController::getYuJiSY() {
    const std::string sn = claimInfo ? claimInfo->claimSn : std::string();
    loads_.start([&](auto done) { APISDK::getReceivableIncludeAct(sn, amount, done); },
                 [this](const ApiResult& result) {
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
        [this](const ApiResult& result) {
            if (!result.isDictionary()) return;
            // Beside `success`, not inside `msg`.
            cashBalance =
                Decimal::fromValue(result.dictionary()["cashBalance"]).value_or(Decimal()).rounded(2);
            paymodel->balance = cashBalance;
            if (productLine() == paymentformat::ProductLine::newcomer) getNewPerson();
        });
}

void PaymentControllerViewController::getNewPerson() {
    loads_.start([&](auto done) { APISDK::getCouponForNewer_callBack(done); },
                 [this](const ApiResult& result) {
                     if (!result.isDictionary()) return;
                     const ValueRef msg = result.dictionary()["msg"];
                     // The newcomer line's bid of 2000 is paid with the coupon's 1999 and 1.00
                     // yuan, whatever amount the server gives it.
                     PayCoupon coupon;
                     coupon.amount = JsonNumber(int64_t(1999));
                     coupon.cId = msg["id"].get() ? JsonNumber::fromJson(*msg["id"].get()) : JsonNumber();
                     payModel = coupon;
                     isDiYongQuan = true;
                     cmmLable->setText(paymentformat::shown(msg["amount"]) + "元");
                     cmmLable->setFont(Font::systemFont(20));
                     cmmLable->setTextColor(Color::rgb255(238, 115, 47));
                     awardBtn->setSelected(true);
                 });
}

void PaymentControllerViewController::requestHongBao() {
    ServerPost post{
        "pay/coupon/usableMaxCashredNew.htm",
        Value{{"claimSn", claimInfo ? claimInfo->claimSn : std::string()}, {"bidAmount", amount}}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(loads_, std::move(post), [this](const Reply& reply) {
        if (!reply.succeeded()) return;
        const ValueRef msg = reply.msg();
        if (!msg.isDictionary() || msg["amount"].isNil() || msg["id"].isNil()) {
            // No usable packet: the row is of no use on this page.
            setCashRowEnabled(false);
            return;
        }
        amountCash = paymentformat::shown(msg["amount"]);
        hongbaoId = paymentformat::shown(msg["id"]);
        if (productLine() == paymentformat::ProductLine::newcomer) {
            // The newcomer line takes no red packet.
            cashBtn->setSelected(false);
            setCashRowEnabled(false);
            chooseBtn->setTitle("");
            packetAmount.reset();
            return;
        }
        const auto packet = Decimal::fromValue(msg["amount"]);
        if (!paymentformat::packetFits(packet, amount)) {
            // A packet that would leave nothing, or less than nothing, to pay is not taken; the
            // user may still choose another.
            return ProgressHUD::showErrorWithStatus("系统忙，请稍后再试");
        }
        cashBtn->setSelected(true);
        chooseBtn->setTitle(amountCash + "元");
        packetAmount = packet;
        calculatePayNumbers();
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
        showBankOnPaySheet();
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
        showLimitOnPaySheet();
    });
}
