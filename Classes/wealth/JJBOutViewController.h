#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

class Reply;

// Transfer out of 鲸鲸宝 to the account balance ("转出到余额"): the amount that may go out, the
// amount (typing filtered, or all of it through 全部转出) and the trade password, then the
// redemption ("jjb/product/redeem.htm"), which ends on the transfer's result page. Opened only
// through the transfer gate; takes nothing.
//
// Contracts:
// - The amount is a plain amount (digits, at most two decimals) no greater than the available
//   amount, compared in decimals (an available 0.50 counts); the password has 6 to 18
//   characters, is secure and is sent only in the redemption's `tradePassword`.
// - 确认转出 ignores taps while a redemption is on its way: one tap, one redemption.
// - A redemption whose answer was lost (its outcome unknown) is looked for: when the available
//   amount went down by the amount sent, the newest transfer out of that amount in the records
//   opens its result page; otherwise the page turns into the "being checked" state
//   (OutcomeCheckView), from which nothing can be sent again.
class JJBOutViewController : public platform::ViewController,
                             public platform::TextFieldDelegate,
                             public MoneyOutcomeScreen {
public:
    // A transfer out on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kAvailablePath = "jjb/product/redirectToredeem.htm";
    static constexpr const char* kRedeemPath = "jjb/product/redeem.htm";
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = "转出结果确认中";

    void viewDidLoad() override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    void GoBtnClick();
    void AllInAct();
    void hideKeyboard();
    void setData();
    void creatView();

    // TextFieldDelegate
    bool shouldChangeCharactersInRange(platform::TextField& field, platform::TextRange range,
                                       const std::string& replacement) override;
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

private:
    void didLoadAvailable(const Reply& reply);
    void didRedeem(const Reply& reply);
    void showResult(const std::string& recordId);
    void checkRedemption();
    void didCheckAvailable(const Reply& reply);
    void didCheckRecords(const Reply& reply);
    void showChecking();

    std::shared_ptr<platform::Label> kezhuanLB;
    std::shared_ptr<platform::TextField> moneyTF, pwdTF;
    std::shared_ptr<platform::Button> quanbaoBtn, GoBtn;
    std::optional<platform::Decimal> kezhuan;  // the available amount, when above 0
    bool availableKnown_ = false;              // its answer has come
    bool isAllIn = false;
    // The redemption on its way: the amount sent and the available amount it left from.
    struct Sent {
        platform::Decimal amount;
        platform::Decimal availableBefore;
    };
    std::optional<Sent> sent_;
    std::shared_ptr<platform::View> checking_;
    KeyboardLift lift;  // prewTag, prewMoveY

    RequestScope available_;
    RequestScope redeem_{RequestScope::Policy::oneAtATime};
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
};
