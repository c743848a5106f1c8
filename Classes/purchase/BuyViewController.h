#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/BuySplit.h"
#include "Classes/purchase/BuyTradePwdViewDelegate.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TextField.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

class BuyTradePwdView;
struct BuyPayForm;

// The older one-step purchase page of a claim (storyboard "Main", scene "BuyViewController"):
// the amount in steps, the expected earnings, a coupon row (鲸鲸券), the split of the amount
// between the balance and a bank card (BuySplit), and a confirm that takes the trade password
// in a BuyTradePwdView and creates and pays the order in one request. The answer opens the
// purchase result, or the web cashier for the card part.
//
// The opener sets the four inputs before the page shows. Amounts are exact decimals; the
// request sends the parts the page shows. A payment whose answer was lost (its outcome unknown)
// is never sent again: the order it may have made was named in that answer, so the page turns
// into the "being checked" state (OutcomeCheckView) and the user leaves it.
class BuyViewController : public BaseViewController,
                          public BuyTradePwdViewDelegate,
                          public platform::TextFieldDelegate,
                          public MoneyOutcomeScreen {
public:
    // A payment on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kIdentifier = "BuyViewController";
    // The three check boxes carry no text of their own.
    static constexpr int64_t kAwardBoxTag = 2901;
    static constexpr int64_t kBalanceBoxTag = 2902;
    static constexpr int64_t kCardBoxTag = 2903;
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = "支付结果确认中";

    BuyViewController();
    ~BuyViewController() override;

    // --- Inputs ---
    std::optional<ClaimDetail> claimInfo;
    std::string amount;                 // the amount as text; the page's current amount afterwards
    std::string invitationCode;         // blank when the claim needs none
    std::optional<PayCoupon> payModel;  // the coupon in use (an opener may preset one)

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const platform::Touches& touches) override;

    // --- The page's buttons ---
    void addAction();
    void jianAcion();
    void awardBtnClik();
    void yueAction();
    void cardAction();
    void doneAction();

    // --- Loads and refreshes ---
    void getYUE();
    void getBankInfo();
    void getYuJiSY();
    void awardAction();
    void showSVP();
    void showAlert(const std::string& message);
    // Shows the split after a change (the refresh of every load and step).
    void updateViews();

    // --- The trade-password pop-up ---
    void ModfiyNameView(BuyTradePwdView& view, platform::Control& sender) override;
    void forgetPwd_withBuyTradePwdView(BuyTradePwdView& view, platform::Control& sender) override;
    // Opens the web cashier for the card part of order `orderId`.
    void rechangeWAP(const std::string& cardNo, const std::string& cardAmount, const std::string& orderId);

    // --- The card-number field ---
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool shouldChangeCharactersInRange(platform::TextField& field, platform::TextRange range,
                                       const std::string& replacement) override;

private:
    paymentformat::ProductLine line() const;
    platform::Decimal amountValue() const;
    platform::Decimal claimNumber(const JsonNumber& number) const;

    void buildViews();
    void didGetBalance(const Reply& result);
    void didGetBankInfo(const Reply& result);
    void didGetNewerCoupon(const Reply& result);
    void didGetIncome(const Reply& result);
    void didChooseCoupon(const PayCoupon& coupon);
    void setAmount(const platform::Decimal& value);
    void setCouponOn(bool on);
    void showCouponAmount(const PayCoupon& coupon);
    void showSplit();
    void moveCardRow(bool shown);
    void didPay(platform::ValueRef answer, const BuyPayForm& form);
    void showChecking();
    void closeIfSessionEnded(const Reply& reply);

    // Outlets.
    std::shared_ptr<platform::TextField> amountLB;
    std::shared_ptr<platform::Label> shyuAmountLB, stepAmountLB, shouYiLB, awardLB, zhangHYELB;
    std::shared_ptr<platform::Label> cardTitleLB, cardAmountLB, cardNumLB;
    std::shared_ptr<platform::Button> awardBtn, yueBtn, cardBtn, addBtn, jianBtn, doneBtn;
    std::shared_ptr<platform::TextField> cardNumTX;
    std::shared_ptr<platform::View> cardView, belowCardView;
    double top = 0;  // the gap below the card row

    // State.
    platform::Decimal cashBalance;
    std::string cashBalanceF;
    bool balanceLoaded = false;
    bool isBankCardBind = false;
    platform::Decimal minBidAmount;
    platform::Value newerCouponDic;
    platform::Value dicInfo;
    bool isDiYongQuan = false;
    int64_t num = 0;
    std::string tmpStr;
    double orignY = 0;
    std::optional<platform::Rect> restingFrame_;
    std::shared_ptr<BuyTradePwdView> tradeView;
    BuySplit split_;

    RequestScope balance_{RequestScope::Policy::newestWins};
    RequestScope bankInfo_{RequestScope::Policy::newestWins};
    RequestScope userInfo_{RequestScope::Policy::newestWins};
    RequestScope newerCoupon_{RequestScope::Policy::newestWins};
    RequestScope income_{RequestScope::Policy::newestWins};
    // The order is created and paid once per confirm; taps meanwhile are ignored.
    RequestScope pay_{RequestScope::Policy::oneAtATime};
    std::shared_ptr<platform::View> checking_;
    platform::ScopedTimer refusalToast_;
};
