#pragma once

#include <memory>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/wealth/JJBFormat.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/ViewController.h"

class Reply;

// The result of one wealth-tool transfer ("结果详情"): in (`iszhuanru`, "jjb/payReturn.htm" for
// the order) or out (`iszhuanchu`, "jjb/outRecord.htm" for the record), drawn as pending, a
// success with its three-step timeline, or a failure; a first transfer in that earns the
// first-investment red packet also shows its pop-up. The opener sets the flag and `orderId`
// before the push; `isRecord` (opened from a record list) keeps the standard back button.
//
// Contracts:
// - An answer without `success` 1, or whose `msg` is not a dictionary, draws nothing and shows
//   a toast ("系统忙，请稍后再试" for a transfer in, the server's text for a transfer out).
// - The custom back button pops to the first transfer-in page of the stack; with none (after a
//   transfer out), to the screen beneath the transfer-out page; with neither, one step back.
// - An answer that says the session ended: a transfer out shows "转出申请提交成功" alone (nothing
//   the answer would have said), a transfer in its "being checked" state; the page stays above
//   the login while the user reads it. A record opened from a list only stops.
class JJBResultViewController : public platform::ViewController,
                                public CashierOrderScreen,
                                public MoneyOutcomeScreen {
public:
    // It tells what became of a transfer the user just made. A record opened from the list is a
    // page of the session like any other: once that ended, it has nothing to tell.
    bool holdsMoneyOutcome() const override { return !isRecord; }

    static constexpr const char* kInPath = "jjb/payReturn.htm";
    static constexpr const char* kOutPath = "jjb/outRecord.htm";

    void takeOrder(const CashierOrder& order) override {
        orderId = order.orderId;
        iszhuanru = order.iszhuanru;
    }
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    void doClickBackAction();
    void GoBtnClick();
    void backBtnClick();
    void refreshBtnClick();
    void fBackBtnClick();
    void fCheckBtnClick();
    void setInData();
    void setoutData();

    std::string orderId;
    bool iszhuanru = false;
    bool iszhuanchu = false;
    bool isRecord = false;

private:
    void didAnswerIn(const Reply& reply);
    void didAnswerOut(const Reply& reply);
    void setInHold();
    void setInSuccess();
    void setInError();
    void setOutSuccess();
    void setOutError();
    std::shared_ptr<platform::View> creatBack(const std::string& stateImage, const std::string& firstLine,
                                              const std::string& secondLine);
    void drawTimeline(const JJBResultView& result);
    void addBottomButton(platform::View& onto, const std::string& title);
    void creatFirsthongbao();

    platform::Value resultList;
    std::shared_ptr<platform::View> holdView, noHoldView, firstHongbao;
    // A transfer in whose result the ended session could not tell.
    std::shared_ptr<platform::View> checking_;
    RequestScope requests_;
};
