#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"

class Reply;

// Redeeming one fund order: the redeemable amount, the trade password and a confirm button.
// The one local check is that a password was typed (the server judges the rest). Confirming
// sends the redemption once ("请稍后" over the window meanwhile, further taps ignored); the
// server's answer leads to the result page (accepted or refused), or keeps the page with the
// typed password and the server's message for a wrong password.
//
// A redemption whose answer was lost (its outcome unknown) is looked for among the redemptions:
// when the order is there, it went through and the result page opens with the day it was asked
// for; otherwise the page turns into the "being checked" state (OutcomeCheckView), from which
// nothing can be sent again.
//
// Once the server accepted the redemption, or while it is being checked, the order is redeemed
// or may be: the page, when the user comes back to it from the result, has its password cleared
// and its confirm disabled, so that the same order is never sent again from it.
class RansomController : public BaseViewController,
                         public platform::TextFieldDelegate,
                         public MoneyOutcomeScreen {
public:
    // A redemption on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kPath = "fp/repurchase.htm";
    static constexpr const char* kConfirmTitle = "确认赎回";
    static constexpr const char* kPasswordPlaceholder = "请输入六位纯数字交易密码";
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = "赎回结果确认中";

    void viewDidLoad() override;

    // The confirm button.
    void touziBtn();
    void hideKeyboard();

    // TextFieldDelegate
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    std::string amount;
    std::string orderId;

private:
    void didRedeem(const Reply& reply);
    void showResult(bool accepted, platform::ValueRef msg);
    void checkRedemption();
    void didCheckRedemptions(const Reply& reply);
    // The order was redeemed, or may have been: nothing more is sent from this page.
    void closeForm();

    std::shared_ptr<platform::TextField> pwTF;
    std::shared_ptr<platform::Button> confirmBtn;
    KeyboardLift lift;  // prewTag, prewMoveY
    RequestScope redemption_{RequestScope::Policy::oneAtATime};
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
    std::shared_ptr<platform::View> checking_;
};
