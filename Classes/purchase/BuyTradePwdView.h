#pragma once

#include <memory>
#include <string>

#include "Classes/forms/ResendCountdown.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/BuyTradePwdViewDelegate.h"
#include "Platform/UIKit/View.h"

namespace platform {
class Button;
class Control;
class Label;
class TextField;
}  // namespace platform

// The full-screen pop-up in which a purchase page takes the trade password before it sends its
// confirm request. It only collects and checks what is typed; the page (its delegate) sends the
// request and decides what the pop-up does after the answer.
//
// Two modes: the plain mode with one password field, and the verification mode (the page
// shows `verfiyView` after the server asked for more) with an SMS code, a button that has the
// code sent to the user's registered number, and a password field of its own. Both password
// fields are secure entry; nothing typed here is ever logged.
//
// A tap on the dimmed background or on 取消 closes the pop-up without telling the page; a tap
// on the panel only ends editing. The code countdown lives and ends with the pop-up.
class BuyTradePwdView : public platform::View {
public:
    static constexpr const char* kPasswordPlaceholder = "请输入交易密码";
    static constexpr const char* kCodePlaceholder = "请输入短信验证码";

    // A new pop-up in the plain mode, empty, as laid out in the "BuyTradePwdView" nib.
    static std::shared_ptr<BuyTradePwdView> makeFromNib();
    // What every page does on its pay button: a fresh pop-up over the whole screen, with the
    // page as its delegate, added to the page's view.
    static std::shared_ptr<BuyTradePwdView> showIn(platform::View& pageView,
                                                   std::weak_ptr<BuyTradePwdViewDelegate> delegate);

    void awakeFromNib();
    void layoutSubviews() override;

    // The nib's actions.
    void doneAction(platform::Control& sender);
    void cancelAction();
    void forgetPwdAction(platform::Control& sender);
    void getVerfiyCode();
    // A tap on the dimmed background: the pop-up goes at once.
    void tappedCancel();
    // A tap on the panel: editing ends.
    void tapped();

    // The code countdown.
    void checkTime() { countdown_.checkTime(); }
    void updateTime() { countdown_.updateTime(); }
    void showRepeatButton() { countdown_.showRepeatButton(); }
    bool isCountingDown() const { return countdown_.isRunning(); }

    // --- What the page reads and does after an answer ----------------------------------
    // The verification mode: `verfiyView` shows.
    bool isVerifying() const;
    // The trade password of the mode showing (`nickName`, or `vTradePedTX` when verifying).
    std::string tradePassword() const;
    // The SMS code (`verfiyCodeTX`).
    std::string verifyCode() const;
    // Switches to the verification mode (the plain field gives way to the verification part).
    void showVerfiyView();
    // Empties both password fields.
    void clearTradePasswords();
    // Empties the SMS code field and puts the cursor into it.
    void clearVerifyCodeForRetry();
    // Empties both password fields and puts the cursor into the one of the mode showing.
    void clearTradePasswordForRetry();
    // The page is done with the pop-up: it leaves the screen (and its countdown ends once the
    // page lets go of it).
    void hide();

    std::weak_ptr<BuyTradePwdViewDelegate> delegate;

private:
    static constexpr double kPanelWidth = 300;
    static constexpr double kPanelHeight = 236;

    std::weak_ptr<platform::View> contentView;
    std::weak_ptr<platform::TextField> nickName;
    std::weak_ptr<platform::View> verfiyView;
    std::weak_ptr<platform::TextField> vTradePedTX;
    std::weak_ptr<platform::TextField> verfiyCodeTX;
    std::weak_ptr<platform::Button> forgetPwdBtn;
    std::weak_ptr<platform::Button> codeBtn;
    std::weak_ptr<platform::Label> timeLB;

    ResendCountdown countdown_;  // timer1, timer2, count
    // The code is asked for once per tap, not again while it is on its way.
    RequestScope codeRequest_{RequestScope::Policy::oneAtATime};
};
