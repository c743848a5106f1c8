#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/HandOffWatch.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/CashierReturn.h"
#include "Classes/funding/CashierRoutes.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

// The payment service's web cashier: recharge, card binding with the real-name data, and the
// card part of a claim, wealth-tool or fund purchase. The caller builds the signed query
// (CashierQuery), sets the flags of its flow and pushes the screen; the screen loads the
// cashier on its first appearance and again whenever the user comes back to it by navigation
// (a pop), and watches every navigation for the return addresses, which open the result,
// pay-wait or account screen its flags choose (cashierHandOffFor). The unlock going away loads
// nothing: the page, its ticket and what was typed into it stay as the user left them. Nor does
// anything else once a post of the page may have paid (mayHaveActed), or once its result
// address was reached (the payment or binding went through): the old page shows.
//
// A return address's first hit opens its screen at the run loop's next turn while the page
// underneath goes on loading; a later hit opens it at once (cancelling a first run still
// pending) and is refused. The counters count across reloads for the life of the screen.
//
// Once a page of the cashier has posted (a payment or binding confirmed), the way back is no
// longer the form beneath, which would open a new ticket, a second charge, with one tap: while
// the post is in flight, and for good once its outcome is unknown (sent, then no answer in time,
// the connection lost, or HTTP 5xx), leaving the cashier opens the flow's own end screen
// (leaveForFlowEnd). The purchase modes' back leads to the pay-wait page in any case. Once the
// session has ended (no login stored), both ways back lead to the login instead.
class WAPRechargeViewController : public BaseViewController,
                                  public platform::WebViewDelegate,
                                  public MoneyOutcomeScreen {
public:
    // A post of the cashier may have paid or bound, or its payment succeeded (the hand-off ran).
    bool holdsMoneyOutcome() const override;
    // The payment succeeded and its hand-off's page covers the page of success without having
    // shown what it loaded (the trade records on their way).
    bool holdsMoneyOutcomeUnder(const platform::ViewController& cover) const override;

    // The address, the query (beginning with "?", already signed and encoded) and the title;
    // no title shows the page's own.
    static std::shared_ptr<WAPRechargeViewController> initWithUrlStr(std::string urlStr, std::string queryStr,
                                                                     std::optional<std::string> title);
    // The screen for a caller's query, with the flags and properties the query names.
    static std::shared_ptr<WAPRechargeViewController> withQuery(const CashierQuery& query);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    // The return-address watch.
    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override;
    void webViewDidStartLoad(platform::WebView& webView) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;
    void formPostDidEnd(platform::WebView& webView, const platform::FormPostOutcome& outcome) override;

    // The hand-offs. modalWaitController is also where the back button of the two purchase modes
    // leads while a login is stored.
    void modalWaitController();
    void pushReturn();
    void pushJJBReturn();
    void pushBindCardList();
    void p2pReturn();
    void pushRecorde();

    // Leaving the cashier after a post whose outcome is not known: the trade records after a
    // recharge, the fund result after a fund purchase, the pay-wait page after a claim or
    // wealth-tool purchase, the account centre after a card binding (a page that checks it when
    // the account centre is not beneath); never the form that opened the cashier. With no login
    // stored (the session has ended), the stack gives way to the login instead.
    void leaveForFlowEnd();
    // Whether a post of the cashier may have paid or bound: in flight, or its outcome unknown.
    bool mayHaveActed() const;

    std::string urlStr;
    std::string queryStr;
    std::optional<std::string> currentTitle;
    bool isBind = false;
    bool isrenzheng = false;
    bool isP2P = false;
    bool isJJB = false;
    bool isFound = false;
    bool isBuy = false;  // kept for the purchase callers; no rule reads it
    std::string orderId;
    std::string moneyString;

    // Hits of a result address and of the leave address so far.
    int count() const { return count_; }
    int count1() const { return count1_; }

private:
    CashierOrder cashierOrder() const;
    void pushOrderScreen(const char* scene, const CashierOrder& order);
    void startLoad();
    void runHandOff(CashierHandOff handOff);
    void openHandOff(CashierHandOff handOff);
    void hideLoadingHUD();
    void updateWayBack();
    bool popToAccountPage();
    void replaceWithCheckPage();

    std::shared_ptr<platform::WebView> currentWebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
    HandOffWatch watch_;
    int count_ = 0;
    int count1_ = 0;
    bool outcomeUnknown_ = false;
    // The cashier reached its result address: what it was for went through.
    bool paid_ = false;
    // The screen that the result address's hand-off opened over the cashier.
    std::weak_ptr<platform::ViewController> handedTo_;
};
