// The order the pay button creates before anything is paid: a claim order with the coupon,
// interest ticket and red packet in use ("claim/bidCommit.htm"), or a wealth-tool transfer-in
// order ("jjb/orderConfirm.htm"). A created order's id goes into the page and the shared
// payment state; a refusal shows the server's reason.
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PaymentOrderFields.h"
#include "Classes/ui/JJKTipView.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;

namespace {

constexpr const char* kOrderBusyText = "系统忙，请稍后再试";

// What a refused order says: `errMsg` of `msg`, or `msg` itself when it is a text.
std::string orderRefusalText(const Reply& reply) {
    const ValueRef msg = reply.msg();
    if (msg.isDictionary() && Tools::isTrueString(msg["errMsg"])) return msg["errMsg"].text();
    if (Tools::isTrueString(msg)) return msg.text();
    return kOrderBusyText;
}

}  // namespace

bool PaymentControllerViewController::hasInvitationCode() const {
    return !Tools::isBlankString(invitationCode);
}

void PaymentControllerViewController::requestOrder() {
    // One order per tap: taps while the request runs, or once the page is being checked, are
    // ignored.
    if (order_.inFlight() || checking_) return;
    if (!loggedInOrLogin(*this)) return;
    // No order is made for nothing: the opener checked the amount, this is the last look before
    // it goes.
    const auto bid = Decimal::parse(amount);
    if (!bid || *bid <= Decimal()) return ProgressHUD::showErrorWithStatus(kOrderBusyText);
    ProgressHUD::showWithStatus("正在生成订单");

    OrderChoice choice;
    choice.isJJB = isJJB;
    choice.line = productLine();
    choice.sumPay = sumPay;
    choice.claimSn = claimSn;
    choice.invitationCode = invitationCode;
    choice.packetInUse = cashBtn->isSelected();
    // No packet in use: the page forgets the one it had.
    if (!choice.packetInUse) hongbaoId = "0";
    choice.hongbaoId = hongbaoId;
    choice.couponInUse = awardBtn->isSelected();
    choice.coupon = payModel;
    choice.isDiYongQuan = isDiYongQuan;
    const OrderRequest request = orderRequest(choice);

    ServerPost post{request.path, request.fields};
    post.sign = Sign::v1_0;
    post.signedKeys = request.signedKeys;
    post.movesMoney = true;
    ServerPost::send(order_, std::move(post), [this](const Reply& reply) { didRequestOrder(reply); });
}

void PaymentControllerViewController::didRequestOrder(const Reply& reply) {
    // An order may have been made; its id was in the lost answer, so nothing here can pay or
    // find it.
    if (reply.outcomeUnknown()) return showChecking(kOrderCheckingTitle);
    if (reply.failed()) {
        if (!loggedInOrLogin(*this)) return ProgressHUD::dismiss();  // the session has gone
        // The road has put "系统忙，请稍后再试" (or the server's fault) in place of the spinner;
        // a session it cleared says nothing, and the spinner goes.
        if (!reply.toastShown()) ProgressHUD::dismiss();
        return;
    }
    if (reply.succeeded()) {
        const std::string created = paymentformat::shown(reply.msg()["orderId"]);
        // An answer without the order's id made no order this page could pay.
        if (created.empty()) return ProgressHUD::showErrorWithStatus(kOrderBusyText);
        orderId = created;
        paymodel->orderId = orderId;
        paymodel->orderType = orderType;
        ProgressHUD::dismiss();
        popPayView();
        return;
    }
    if (!isJJB && hasInvitationCode()) {
        ProgressHUD::showErrorWithStatus(orderRefusalText(reply));
        return;
    }
    ProgressHUD::dismiss();
    dataMessage = orderRefusalText(reply);
    showAlertLimit();
}

void PaymentControllerViewController::showAlertLimit() {
    tipView->setTitleText("提示", dataMessage);
    tipView->removeFromSuperview();
    grayBCView->addSubview(tipView);
    view()->addSubview(grayBCView);
    tipView->show();
}
