#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/fund/FundSplit.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/BuyTradePwdViewDelegate.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

class BuyTradePwdView;

// Paying for one fund plan period (投资): the amount chosen on the detail page, split between
// the cash balance (余额支付) and a bank card (银行卡支付) by two check buttons (see FundSplit),
// the trade password on the pop-up, and the confirmation. The server either completes the
// order at once (the purchase result opens) or asks for the card part on the payment
// service's web cashier (which opens the same result when it returns).
//
// The split starts once the order information (the cash balance) has come; 确认付款 opens the
// pop-up only then, else it says why and asks for it again. The confirmation sends exactly the
// amount the detail page checked and parts that add up to it; one is on its way at a time.
// The bound card in use comes from the card list; without one the card row takes a card number.
//
// A confirmation whose answer was lost (its outcome unknown) is looked for: when the cash balance
// went down by the balance part sent, the purchase went through and its result opens (the
// order's id from the newest purchase of that amount in the fund records); otherwise the page
// turns into the "being checked" state (OutcomeCheckView), from which nothing can be sent again.
//
// Once the session has ended (a load or the confirmation found it gone, or it ended elsewhere),
// 确认付款 and the pop-up's 确定 send nothing: the stack gives way to the login.
class FoundationBuyViewController : public BaseViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public platform::TextFieldDelegate,
                                    public BuyTradePwdViewDelegate,
                                    public MoneyOutcomeScreen {
public:
    // A purchase on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kOrderInfoPath = "fp/bid/orderInfo.htm";
    static constexpr const char* kConfirmPath = "fp/bid/bidConfirm.htm";
    static constexpr const char* kPayTitle = "确认付款";
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = "购买结果确认中";

    enum Section : int64_t { kAmount, kBalance, kCard, kPay, kSectionCount };

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The check buttons and 确认付款.
    void yueBtnClick();
    void bankBtnClick();
    void payBtnClick();

    // BuyTradePwdViewDelegate: the confirmation, and the forgotten trade password.
    void ModfiyNameView(BuyTradePwdView& view, platform::Control& sender) override;
    void forgetPwd_withBuyTradePwdView(BuyTradePwdView& view, platform::Control& sender) override;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

    // TextFieldDelegate: the card-number field stays above the keyboard; return ends editing.
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // Set by the opener: the amount as checked on the detail page, and the period's record.
    std::string amount;
    platform::Value foundationDic = platform::Value::object();

    // `msg` of the account answer; whether it names a bound card; the bound card in use.
    platform::Value dicInfo = platform::Value::object();
    bool hasBank = false;
    std::optional<std::string> _cardNo;

    const FundSplit& split() const { return split_; }

private:
    void loadAccount();
    void didLoadAccount(const Reply& result);
    ServerPost orderInfoPost() const;
    void loadOrderInfo();
    void didLoadOrderInfo(const Reply& reply);
    void loadBankCards();
    void didConfirm(const Reply& reply, const std::string& cardNo, const platform::Decimal& cardPart);
    void rechangeWAP(const std::string& cardNo, const platform::Decimal& cardPart, platform::ValueRef msg);
    void leaveForLogin();
    void closePopUp();
    void showResult(const std::string& orderId);
    void checkPurchase();
    void didCheckBalance(const Reply& reply);
    void didCheckRecords(const Reply& reply);
    void showChecking();

    std::shared_ptr<platform::TableViewCell> amountCell();
    std::shared_ptr<platform::TableViewCell> balanceCell();
    std::shared_ptr<platform::TableViewCell> cardCell();
    std::shared_ptr<platform::TableViewCell> payCell();

    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<platform::TextField> bankTF;  // kept across redraws: its number stays typed
    std::shared_ptr<BuyTradePwdView> tradeView;
    KeyboardLift lift_;  // prewTag, prewMoveY
    FundSplit split_;
    bool orderInfoArrived_ = false;
    // The confirmation on its way: the split it sent, from the cash balance it saw.
    std::optional<FundSplit> sent_;
    std::shared_ptr<platform::View> checking_;
    // Why the order information is missing: the server's text or "系统忙，请稍后再试".
    std::string orderInfoProblem_;
    RequestScope loads_;
    RequestScope orderInfo_{RequestScope::Policy::oneAtATime};
    RequestScope confirm_{RequestScope::Policy::oneAtATime};
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
};
