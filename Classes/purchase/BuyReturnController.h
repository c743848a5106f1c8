#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/LinkShare.h"
#include "Classes/purchase/BuyReturnAnswer.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

// The result page of a claim purchase, opened with the order's id: it asks the server for the
// order's state and shows paid ("投标成功"), waiting ("订单提交成功，等待付款", with a refresh that
// stacks the new outcome on top) or failed ("购买失败"). A paid order may bring the first
// investment's red packet (a pop-up leading to the red-packet list) or a cash red packet to
// share through WeChat, whose link texts are loaded on the first tap of a share target and
// sent on the next. Every result view leads to the trade records; back returns to the claim
// detail page the purchase started from (the lowest one on the stack), and does nothing
// without one.
//
// The page is opened for an order the user has just paid, or tried to: "等待付款" is said only
// when the server answers that the order waits for its payment. When the order's state did not
// come (no answer, HTTP 5xx, an unreadable answer, a server fault, a session that ended, or an
// answer without an order state, whose text shows as a toast), the page says that the payment's
// result is being confirmed ("支付结果确认中"), with 刷新订单状态 to ask again; after a session
// that ended, that, the records and back lead to the login screen.
class BuyReturnController : public BaseViewController,
                            public CashierOrderScreen,
                            public SharePanelDelegate,
                            public MoneyOutcomeScreen {
public:
    // It tells what became of a payment the server took.
    bool holdsMoneyOutcome() const override { return true; }

    static constexpr const char* kOrderStatePath = "pay/return.htm";
    static constexpr const char* kShareTextsPath = "prom/redpacket.htm";
    static constexpr const char* kWaitingText = "订单提交成功，等待付款";
    static constexpr const char* kCheckingText = "支付结果确认中";

    BuyReturnController();

    void takeOrder(const CashierOrder& order) override { orderId = order.orderId; }
    void viewDidLoad() override;

    void getDate();
    void refreshBtnClick();
    void doBtnClick();
    void fBackBtnClick();
    void fCheckBtnClick();
    void closeClick();
    void DoneClick();
    void getShareURL();
    void doClickBackAction();
    // SharePanelDelegate: 0 a WeChat chat, 1 the moments.
    void didClickOnGZButtonIndex(int64_t index) override;

    // The order whose result shows (set by the opener).
    std::string orderId;

private:
    void didGetOrderState(const BuyReturnAnswer& answer);
    std::shared_ptr<platform::View> resultView(const std::string& icon, const std::string& text,
                                               double fontSize, const std::string& buttonTitle);
    // A waiting view saying `text`, with 刷新订单状态.
    std::shared_ptr<platform::View> waitingView(const std::string& text);
    void setBack();
    void setHoldBack();
    void seterrorback();
    void creatFirsthongbao();
    void creatback();
    // Without the order's state: "支付结果确认中" on top, unless it is already.
    void showChecking();

    platform::Value dic;
    std::shared_ptr<platform::View> noHoldView;
    std::shared_ptr<platform::View> holdView;
    // Whether the view on top says "支付结果确认中".
    bool checkingOnTop_ = false;
    std::shared_ptr<platform::View> firstHongbao;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<platform::Label> titleLB, moneyLB, contentLB;
    std::shared_ptr<platform::Button> DoneBtn, closeBtn;
    std::string redAmountCN;
    std::string code;
    platform::Value shareDic;
    LinkShare share_;
    RequestScope orderState_{RequestScope::Policy::oneAtATime};
    RequestScope shareTexts_{RequestScope::Policy::oneAtATime};
};
