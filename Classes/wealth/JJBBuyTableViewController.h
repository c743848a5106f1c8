#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/BuyTradePwdViewDelegate.h"
#include "Classes/wealth/JJBBuySplit.h"
#include "Classes/wealth/JJBFormat.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

class BuyTradePwdView;
class Reply;

namespace platform {
class Button;
class Label;
}  // namespace platform

// The older one-step transfer into 鲸鲸宝 ("投资"): the amount and its daily earnings, two
// toggles that split it between the account balance and a bank card (a bound card found by the
// card lookup, else a card number typed on the page), and "确认付款", which takes the trade
// password in the pop-up and sends one request, "jjb/bid/bidConfirm.htm", that places and pays
// the transfer. A card part goes on to the web cashier ("投资"); otherwise the transfer's
// result page opens. The opener sets `amount`, `cashBalance`, `shouyi` and `isBankCardBind`.
//
// Contracts:
// - The amounts are exact decimals; the pop-up opens only when a toggle is on and the two parts
//   add up to the amount, else "请选择支付方式".
// - The confirm goes once: taps while it is on its way do nothing. The request is unsigned, as
//   the server defines it; a transport failure takes the page's "请稍后" down and shows
//   "系统忙，请稍后再试". A confirm whose answer was lost after it went out (its outcome unknown)
//   turns the page into the "being checked" state (OutcomeCheckView): it is never sent again.
// - A card number typed on the page stays while the toggles change.
class JJBBuyTableViewController : public platform::TableViewController,
                                  public platform::TextFieldDelegate,
                                  public BuyTradePwdViewDelegate,
                                  public MoneyOutcomeScreen {
public:
    // A transfer in on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kConfirmPath = "jjb/bid/bidConfirm.htm";
    static constexpr const char* kCardsPath = "bank/getBankMessage.htm";
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = kJJBInCheckingTitle;

    JJBBuyTableViewController();

    std::string amount;       // yuan
    std::string shouyi;       // the daily earnings, shown as they are
    std::string cashBalance;  // yuan
    bool isBankCardBind = false;
    bool hasSetTradePwd = false;  // set by an opener, not read here

    void viewDidLoad() override;
    void getData();
    void yueClick();
    void bankClick();
    void payClick();
    void hideKeyboard();
    void rechangeWAP(const std::string& cardNo, const platform::Decimal& money, platform::ValueRef orderId,
                     platform::ValueRef orderType);

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;

    // TextFieldDelegate
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // BuyTradePwdViewDelegate
    void ModfiyNameView(BuyTradePwdView& view, platform::Control& sender) override;
    void forgetPwd_withBuyTradePwdView(BuyTradePwdView& view, platform::Control& sender) override;

private:
    bool cardKnown() const { return _cardNo.has_value(); }
    void didLookUpCards(const Reply& reply);
    void didConfirm(const Reply& reply, const platform::Decimal& cardPart, const std::string& cardNo);
    void leaveForLogin();
    void closePopUp();
    std::shared_ptr<platform::TableViewCell> amountCell();
    std::shared_ptr<platform::TableViewCell> toggleCell(bool balanceRow);
    std::shared_ptr<platform::TableViewCell> payCell();

    JJBBuySplit split_;  // str1, str2, str3, yuesel, bansel
    bool hasBank = false;
    bool hasSet = false;
    std::optional<std::string> _cardNo;
    KeyboardLift lift;  // prewTag, prewMoveY
    std::shared_ptr<BuyTradePwdView> tradeView;

    std::shared_ptr<platform::Label> amountLB, yueAmountLB, bankAmountLB;
    std::shared_ptr<platform::Button> yueBtn, bankBtn, payBtn;
    // One field for the page's life, so that what is typed survives the rows being rebuilt.
    std::shared_ptr<platform::TextField> bankTF;
    RequestScope cards_;
    RequestScope confirm_{RequestScope::Policy::oneAtATime};
    std::shared_ptr<platform::View> checking_;
};
