#pragma once

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Platform/Foundation/Value.h"

// "结果详细" after a redemption: an accepted request with the day earnings stopped and the day
// the money arrives by, or a refusal. Its one button returns to the fund account page, past
// the order detail and the redemption page; once the session has ended, to the login.
class RansomSuccessController : public BaseViewController, public MoneyOutcomeScreen {
public:
    // It tells what became of a redemption the server took.
    bool holdsMoneyOutcome() const override { return true; }

    static constexpr const char* kFailureHeadline = "赎回请求提交失败";

    void viewDidLoad() override;

    // Back to the lowest fund account page on the stack; nothing when there is none. Without a
    // login, the stack gives way to the login.
    void doBtnClick();

    // Whether the server accepted the redemption (its `success` 1).
    bool accepted = false;
    // The server's values as they came: milliseconds since 1970, as a number or a text.
    platform::Value createTime;
    platform::Value expectedTime;

private:
    void buildSuccess(double width);
    void buildFailure(double width);
    void addButton(const char* title);
};
