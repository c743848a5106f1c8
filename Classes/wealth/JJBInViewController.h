#pragma once

#include <memory>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/WindowOverlay.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

class Reply;

// Transfer into 鲸鲸宝 ("鲸鲸宝"): the product's figures, the amount with its daily-income
// preview, and 立即转入, which checks the login, asks the server whether the user may pay
// ("jjb/pay.htm"), checks identity, card, trade password and login again, then the minimum and
// step rule on the amount, and hands the amount to the order-confirm page in its wealth-tool
// mode. Opened only through the transfer gate; takes nothing. Without a login (a session that
// ended under the page or elsewhere) 立即转入 sends nothing: the stack gives way to the login,
// and a failure of the page's loads says nothing of it.
//
// Contracts:
// - The amount is checked and sent as typed, and only as a plain amount (digits, at most two
//   decimals); the rule is decimal. Without the product's minimum and a step above 0 nothing is
//   pushed: the user is told the system is busy and the product is asked for again.
// - The preview is asked for a plain amount only, and its answer counts only while its amount
//   is still the field's text; any other text clears the line.
// - 立即转入 ignores taps while its question is on its way.
// - The not-ready overlay lies on the window only while the page shows: one that a pre-pay
//   answer asks for while the page is covered (by the unlock on return, say) shows when the page
//   shows again, never over the screen that covers it.
class JJBInViewController : public platform::ViewController,
                            public platform::TextFieldDelegate,
                            public LoginRequiredScreen {
public:
    static constexpr const char* kProductPath = "jjb/into.htm";
    static constexpr const char* kInterestPath = "jjb/calcInterest.htm";
    static constexpr const char* kPayPath = "jjb/pay.htm";

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    void GoBtnClick();
    void renzheng();
    void pushBuyVC();
    void yujishouyi();
    void textFieldDidChange();
    void notBindBankAlert();
    void goBtnClick1();
    void goBtnClick2();
    void backBtnClick();
    void xieyiBtnClick();
    void knownAction();
    void hideKeyboard();
    void setData();
    void creatView();

    // TextFieldDelegate
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

private:
    void buildHeader(double width);
    void buildAgreement(double width, double height);
    void didLoadProduct(const Reply& reply);
    void showIncomeLine(const std::string& text);
    void didPrepay(const Reply& reply);

    std::shared_ptr<platform::Label> RateLB, numLB, moneyLB, qigouLB, dizengLB, yujiLB;
    std::shared_ptr<platform::TextField> moneyTF;
    std::shared_ptr<platform::Button> xieyiBtn, GoBtn;
    std::shared_ptr<platform::View> xieyiView;
    // The not-ready overlay, on the window while the page shows.
    WindowOverlay backView;
    platform::Value listDic;  // the product answer's `msg`; null until one arrived
    std::string yujiDate;
    std::string checkedAmount_;  // the amount of the last pre-pay question
    platform::Value cashBalance;
    bool isSetTradePwd = false;
    KeyboardLift lift;  // prewTag, prewMoveY

    RequestScope product_{RequestScope::Policy::oneAtATime};
    RequestScope interest_{RequestScope::Policy::newestWins};
    RequestScope pay_{RequestScope::Policy::oneAtATime};
};
