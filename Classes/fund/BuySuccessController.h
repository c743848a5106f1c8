#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"

namespace platform {
class View;
}

// The result of one fund purchase (结果详细): it asks the server once for the state of the
// order handed over and shows a success page with the purchase's timeline (转入, 开始享受活期收益,
// 募集期满, then the raise's two ways), a processing page or a failure page. Its button and
// its back button return to the plan period's detail, past the purchase page and any web
// cashier page on the stack.
//
// A refused or failed answer says why (the server's text or "系统忙，请稍后再试") and leaves the
// page empty; an order without an id shows the processing page and asks nothing. An answer that
// says the session ended shows the processing page too (the purchase was taken; only a login can
// tell the rest), and the buttons then lead to the login.
class BuySuccessController : public BaseViewController, public CashierOrderScreen, public MoneyOutcomeScreen {
public:
    // It tells what became of a purchase the server took.
    bool holdsMoneyOutcome() const override { return true; }

    static constexpr const char* kPath = "pay/fp/return.htm";

    void takeOrder(const CashierOrder& order) override { orderId = order.orderId; }
    void viewDidLoad() override;

    // Both buttons: back to the first fund plan detail of the stack, counting from the
    // bottom; nothing when there is none. Once the session has ended, to the login instead: the
    // detail lies beneath it, and going there would pass it by.
    void backToDetail();

    std::string orderId;
    platform::Value dic = platform::Value::object();  // `msg` of the result answer

private:
    void getResult();
    void didGetResult(const Reply& reply);
    void showSuccess();
    // The processing and failure pages.
    void showOutcome(const std::string& picture, const std::string& text);
    std::shared_ptr<platform::View> panel(double height);
    void addBottomButton(const std::string& title);

    RequestScope result_;
};
