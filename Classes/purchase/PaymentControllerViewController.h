#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ViewController.h"

class CommitPayView;
class JJKAlertView;
class JJKTipView;
class PayView;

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
// Its work is split by subject:
//   PaymentControllerViewController.cpp  opening and the view
//   PaymentLoads.cpp                     the loads made on open
//   PaymentChoices.cpp                   coupon, interest ticket and red packet; the amount to pay
//   PaymentOrder.cpp                     the order request and its refusal dialog
//   PaymentPaying.cpp                    what follows a created order, and the back button
class PaymentControllerViewController : public platform::ViewController {
public:
    // Tags of the check boxes and the pay button (image buttons without a text of their own).
    static constexpr int64_t kAwardBtnTag = 2701;
    static constexpr int64_t kCashBtnTag = 2702;
    static constexpr int64_t kPayBtnTag = 2703;
    // Delay of the refusal toast of a newcomer coupon chosen off the newcomer line.
    static constexpr platform::Duration kRefusalToastDelay = std::chrono::milliseconds(300);
    // The "being checked" states' titles: of the order, and of its payment.
    static constexpr const char* kOrderCheckingTitle = "订单结果确认中";
    static constexpr const char* kPayCheckingTitle = "支付结果确认中";

    ~PaymentControllerViewController() override;

    // --- Set by the opener before the push ---
    std::optional<ClaimDetail> claimInfo;  // the claim; none in wealth-tool mode
    std::string amount;                    // the amount as the user typed it on the opener
    std::string invitationCode;            // only for claims that need one
    std::optional<PayCoupon> payModel;     // the coupon in use; counts only while its box is selected
    bool isJJB = false;                    // wealth-tool mode
    platform::Decimal cashBalance;         // the balance; set by the transfer-in page, loaded for claims

    // --- Page state ---
    std::shared_ptr<PayModel> paymodel;  // the shared payment state
    std::string claimSn;                 // empty in wealth-tool mode
    std::string orderType;               // "1" claim, "4" wealth tool
    std::string orderId;                 // the order created on this page
    std::string sumPay;                  // `amount` with two decimals, sent as the bid
    std::string factPay;                 // the amount actually to pay, two decimals
    bool isDiYongQuan = false;           // the coupon in use is a voucher, not an interest ticket
    std::string amountCash;              // the best usable red packet's amount as the server gave it
    std::string hongbaoId;               // the red packet in use
    // The red packet's amount deducted from the amount to pay; none while no packet is in use.
    std::optional<platform::Decimal> packetAmount;
    std::string bankCode, bankName, cardNumber;  // the user's bound card
    std::string paySingle, payOneDay;            // its payment limits
    std::string dataMessage;                     // the text of the last refused order
    bool isPop = false;                          // the pay sheet is up
    bool isInput = false;                        // the trade-password panel shows

    void viewDidLoad() override;
    // A screen pushed over the page (the result, the web cashier, the forgotten-password flow) or
    // the page leaving takes the typed trade password away.
    void viewDidDisappear(bool animated) override;

    // The view.
    void addChildView();
    void addTitleView();
    void addAwardView();
    void addCashView();
    void addLableAndBtn();

    // The loads made on open.
    void getYuJiSY();
    void getYUE();
    void getNewPerson();
    void requestHongBao();
    void getBankInfo();
    void getBankLimit(const std::string& bankCode);

    // The choices.
    void clickAwardBtn();
    void jumpToAward();
    void couponChosenHandler(const PayCoupon& coupon);
    void getInterest(const std::string& ticketAmount);
    void clickCashBtn();
    void jumpAddCash();
    void redPacketChosenHandler(const std::optional<std::string>& money, const std::string& packetId);
    void calculatePayNumbers();
    void showSVP();

    // The order.
    void requestOrder();
    void showAlertLimit();

    // What follows a created order, and the way back.
    void addPopViews();
    void popPayView();
    // Pays the order with the typed trade password; taps while a payment runs send nothing.
    void startPayMoney(const std::string& password);
    // Opens the web cashier for the card part `amountText` of the order.
    void rechangeWAP(const std::string& cardNo, const std::string& amountText, const std::string& order);
    void cancleOrder();
    void popTo();

private:
    paymentformat::ProductLine productLine() const;
    bool hasInvitationCode() const;
    // Puts what the card answers gave onto the pay sheet.
    void showBankOnPaySheet();
    void showLimitOnPaySheet();
    void didRequestOrder(const Reply& reply);
    // Paying (PaymentPaying.cpp).
    void toPasswordPanel();
    void backToSheet();
    void showCancelQuestion();
    void confirmCancel();
    void closeOnExpiry();
    void takeSheetDown();
    void didPay(const Reply& reply);
    void showPaidResult();
    void checkPayment();
    void didCheckPayment(const Reply& reply);
    void showChecking(const char* title);
    void leaveForLogin();
    double sheetBottom();
    // Drops the red packet: box empty, no amount in the button, the amount to pay again.
    void dropRedPacket();
    // Both buttons of a row take touches, or ignore them.
    void setAwardRowEnabled(bool enabled);
    void setCashRowEnabled(bool enabled);

    std::shared_ptr<platform::View> titleView;
    std::shared_ptr<platform::Label> sumLable;
    std::shared_ptr<platform::View> awardView;
    std::shared_ptr<platform::Button> awardBtn;
    std::shared_ptr<platform::Button> juanBtn;
    std::shared_ptr<platform::Label> cmmLable;
    std::shared_ptr<platform::View> cashView;
    std::shared_ptr<platform::Button> cashBtn;
    std::shared_ptr<platform::Button> chooseBtn;
    std::shared_ptr<platform::Label> shouYiLB;
    std::shared_ptr<platform::Label> awardShouYi;
    std::shared_ptr<platform::Button> payBtn;
    std::shared_ptr<JJKTipView> tipView;
    std::shared_ptr<platform::View> grayBCView;
    std::shared_ptr<PayView> payView;
    std::shared_ptr<CommitPayView> comView;
    std::shared_ptr<JJKAlertView> alert;
    std::shared_ptr<platform::View> coverView;

    // The loads of the page, each ending on its own.
    RequestScope loads_{RequestScope::Policy::together};
    // The interest ticket's earnings: a newer ticket's answer wins.
    RequestScope interest_{RequestScope::Policy::newestWins};
    // The order: one at a time, so two taps make one order.
    RequestScope order_{RequestScope::Policy::oneAtATime};
    // The payment: one at a time, sent once.
    RequestScope pay_{RequestScope::Policy::oneAtATime};
    // The order's state after a payment whose answer was lost.
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
    std::shared_ptr<platform::View> checking_;
    platform::ScopedTimer refusalToast_;
};
