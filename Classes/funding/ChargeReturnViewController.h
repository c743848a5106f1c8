#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/WithdrawOutcome.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/AnimationDelegate.h"
#include "Classes/ui/ProgressBarView.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"

// The withdrawal result page, shown once the server accepted a withdrawal: it asks for the
// withdrawal's outcome every half second, with a turning ring meanwhile, until an answer is
// final, then shows the success (with the trade records) or the failure (back to the withdraw
// form, or the hotline). A notice at the bottom says when withdrawals arrive.
//
// One poll is on its way at a time; the first final answer ends the polling and any later
// answer is ignored; polling stops when the page goes.
//
// Without an id (the withdraw page saw the withdrawal go through, but the answer that carried
// its id was lost) there is nothing to poll: the page says that the withdrawal was taken and
// leads to the trade records, where it shows how it goes on. A poll that finds the session ended
// stops the polling and says the same: the page stays above the login while the user reads it,
// and its way to the records leads to the login.
class ChargeReturnViewController : public BaseViewController,
                                   public AnimationDelegate,
                                   public MoneyOutcomeScreen {
public:
    // The server accepted the withdrawal it follows.
    bool holdsMoneyOutcome() const override { return true; }

    static constexpr platform::Duration kPollInterval = std::chrono::milliseconds(500);
    static constexpr const char* kWaitingText = "提现申请正在提交，返回结果之前，请勿关闭页面！";
    static constexpr const char* kTakenText = "提现申请已提交，到账情况请在交易记录中查看";

    // The accepted withdrawal's `exchangeId`; set before the page loads. Empty: not known.
    std::string recordId;

    void viewDidLoad() override;

    // One poll.
    void requestData();
    bool isPolling() const { return processTimer.isValid(); }

    void creatSuccessView();
    // The withdrawal went through; its id, and with it how it goes on, is unknown here.
    void creatTakenView();
    void creatErrorView();
    void creatBottomView();
    void initProcessBarView();
    // The ring finished a step: the count goes on.
    void animationDidStop(const std::string& key, bool finished) override;
    void successClick();
    void errorClick();
    void telAction();

private:
    void didPoll(const Reply& reply);
    void showResult(const char* image, const char* sign);
    void showSuccess(const char* description);

    platform::ScopedTimer processTimer;
    WithdrawOutcome::Outcome dataDic;
    bool finished_ = false;
    std::shared_ptr<ProgressBarView> progressBarView;
    std::shared_ptr<platform::Label> processLabel;
    std::shared_ptr<platform::ImageView> resultImg;
    std::shared_ptr<platform::Label> signLB;
    std::shared_ptr<platform::Label> descLB;
    std::shared_ptr<platform::Button> actionBtn;
    std::shared_ptr<platform::View> bottomView;
    RequestScope poll_{RequestScope::Policy::oneAtATime};
};
