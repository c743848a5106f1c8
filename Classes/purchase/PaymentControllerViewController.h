#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentCouponRow.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/purchase/PaymentRedPacketRow.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ViewController.h"

class PaymentAmountRow;
class PaymentPaySheet;

// The order-confirm and payment page (投资) of a claim, or of a transfer into the wealth tool
// (`isJJB`). It shows the amount, the coupon row (鲸鲸券), the red-packet row (现金红包), the
// expected earnings and the pay button titled with the amount actually to pay; it loads what
// it shows once, on open, and the answers may come in any order. The pay button creates the
// order (a claim order "1" or a wealth-tool order "4") and slides up the pay sheet: the split
// between balance and card and five minutes to pay, then the trade-password panel, whose
// password pays the order at once from the balance or hands the card part to the web cashier.
// Leaving the sheet (its close button or the page's back button) asks whether to cancel the
// order; the sheet's expiry takes it down and leaves the order to the server.
//
// An order or a payment whose answer was lost (its outcome unknown) is never sent again from the
// page. A payment is looked for in its order's state: paid, the result page opens; otherwise,
// and always for an order whose id was in the lost answer, the page turns into the "being
// checked" state (OutcomeCheckView) and the user leaves it by the back button.
//
// The page is made of parts, each with its own views and state: the amount row
// (PaymentAmountRow), the coupon row with the coupon in use (PaymentCouponRow), the red-packet
// row with the packet in use (PaymentRedPacketRow) and the pay sheet with its panel and dialogs
// (PaymentPaySheet). The page itself keeps the loads made on open, the expected earnings and
// the pay button with the amount to pay, the order and its payment.
//
// Once the session has ended (a load, the order or the payment found it gone, or it ended
// elsewhere), every action of the page (the pay button, the coupon and red-packet rows, the
// sheet's password and its forgotten-password link) leads to the login screen in the page's
// place, and so does the page's return into view: the loads that failed say nothing.
class PaymentControllerViewController : public platform::ViewController, public MoneyOutcomeScreen {
public:
    // An order or a payment on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    // Tags of the check boxes and the pay button (image buttons without a text of their own).
    static constexpr int64_t kAwardBtnTag = PaymentCouponRow::kBoxTag;
    static constexpr int64_t kCashBtnTag = PaymentRedPacketRow::kBoxTag;
    static constexpr int64_t kPayBtnTag = 2703;
    // The "being checked" states' titles: of the order, and of its payment.
    static constexpr const char* kOrderCheckingTitle = "订单结果确认中";
    static constexpr const char* kPayCheckingTitle = "支付结果确认中";

    PaymentControllerViewController();
    ~PaymentControllerViewController() override;

    // --- Set by the opener before the push ---
    std::optional<ClaimDetail> claimInfo;  // the claim; none in wealth-tool mode
    std::string amount;                    // the amount as the user typed it on the opener
    std::string invitationCode;            // only for claims that need one
    std::optional<PayCoupon> payModel;     // a coupon the opener chose; in use only once its box is selected
    bool isJJB = false;                    // wealth-tool mode
    platform::Decimal cashBalance;         // the balance; set by the transfer-in page, loaded for claims

    void viewDidLoad() override;
    // A screen pushed over the page (the result, the web cashier, the forgotten-password flow) or
    // the page leaving takes the typed trade password away.
    void viewDidDisappear(bool animated) override;

    // The loads made on open.
    void getYuJiSY();
    void getYUE();
    void getNewPerson();
    void requestHongBao();
    void getBankInfo();
    void getBankLimit(const std::string& bankCode);

    // The amount actually to pay, on the pay button and in the shared payment state.
    void calculatePayNumbers();

    // The order: the pay button's action.
    void requestOrder();

    // Pays the order with the typed trade password; taps while a payment runs send nothing.
    void startPayMoney(const std::string& password);
    // Opens the web cashier for the card part `amountText` of the order.
    void rechangeWAP(const std::string& cardNo, const std::string& amountText, const std::string& order);
    void cancleOrder();
    // The back button: asks whether to cancel while the pay sheet is up, else leaves.
    void popTo();

private:
    // The view: the parts top to bottom, the earnings and the pay button, the pay sheet.
    void addChildView();
    void addLableAndBtn();
    paymentformat::ProductLine productLine() const;
    void didRequestOrder(const Reply& reply);
    void didPay(const Reply& reply);
    void showPaidResult();
    void checkPayment();
    void didCheckPayment(const Reply& reply);
    void showChecking(const char* title);
    void leaveForLogin();
    void takeDownSheet();

    // --- Page state ---
    std::shared_ptr<PayModel> paymodel;          // the shared payment state
    std::string claimSn;                         // empty in wealth-tool mode
    std::string orderType;                       // "1" claim, "4" wealth tool
    std::string orderId;                         // the order created on this page
    std::string sumPay;                          // `amount` with two decimals, sent as the bid
    std::string factPay;                         // the amount actually to pay, two decimals
    std::string bankCode, bankName, cardNumber;  // the user's bound card
    std::string paySingle, payOneDay;            // its payment limits
    std::string dataMessage;                     // the text of the last refused order

    // --- Parts and views, made with the view ---
    std::unique_ptr<PaymentAmountRow> amountRow_;
    std::unique_ptr<PaymentCouponRow> coupons_;
    std::unique_ptr<PaymentRedPacketRow> packets_;
    std::unique_ptr<PaymentPaySheet> sheet_;
    std::shared_ptr<platform::Label> shouYiLB;  // the expected earnings
    std::shared_ptr<platform::Button> payBtn;
    std::shared_ptr<platform::View> checking_;

    // The loads of the page, each ending on its own.
    RequestScope loads_{RequestScope::Policy::together};
    // The order: one at a time, so two taps make one order.
    RequestScope order_{RequestScope::Policy::oneAtATime};
    // The payment: one at a time, sent once.
    RequestScope pay_{RequestScope::Policy::oneAtATime};
    // The order's state after a payment whose answer was lost.
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
};
