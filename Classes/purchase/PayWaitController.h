#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/JYCountDownView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

// The page shown while an order paid through the web cashier is still unpaid: the amount, the
// five-minute reminder and the time left to pay (asked from the server for this page's order),
// with the ways back to the cashier ("继续付款") and on to the order's result ("已完成付款").
// The web cashier opens it with the order, the amount and exactly one of isP2P (a claim) and
// isJJB (a transfer into the wealth tool).
//
// The countdown view is the page's own: each page counts its own order's time, restarted by
// every answer; at zero it shows 00 00 and both buttons keep working. A refused or failed
// time request shows nothing. Once the session has ended, both buttons lead to the login screen.
class PayWaitController : public BaseViewController, public CashierOrderScreen, public LoginRequiredScreen {
public:
    static constexpr const char* kRemainPayTimePath = "claim/orderRemainPayTime.htm";

    void takeOrder(const CashierOrder& order) override {
        orderId = order.orderId;
        moneyString = order.moneyString;
        isP2P = order.isP2P;
        isJJB = order.isJJB;
    }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // "继续付款": back to the web cashier underneath.
    void continuePayMoney();
    // "已完成付款": the claim result (isP2P) or the wealth-tool transfer-in result (isJJB).
    void paySuccess();

    std::string orderId;
    std::string moneyString;
    bool isP2P = false;
    bool isJJB = false;

private:
    void requestRemainTime();

    std::shared_ptr<platform::Label> descLable;
    std::shared_ptr<JYCountDownView> countDownView;
    std::shared_ptr<platform::Button> continuePay;
    std::shared_ptr<platform::Button> payDone;
    RequestScope remainTime_{RequestScope::Policy::newestWins};
};
