#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/ViewController.h"

class MyAcountView;
class PiechartDetchView;
class Reply;
struct MyAccountTexts;

namespace platform {
class ScrollView;
}

// The asset overview ("账户资产"): the user's total income and total assets, the balance and
// the four holdings of "user/assetInfo.htm" (MyAcountView), and the ring 投资组合 of those
// holdings. Takes nothing; no taps of its own.
//
// Contracts:
// - The scroll view and the account view are built once; every appearance asks the figures
//   again (no spinner) and the answer refreshes the values and the chart in place.
// - The scroll view fills the view as it is laid out (below the navigation bar), so that the
//   whole content can be scrolled into view.
// - Only the answer to the newest appearance counts; an older one arriving late is dropped.
// - One chart at a time: each good answer replaces the chart with one of its own holdings'
//   shares (see myAccountShares).
// - A refusal shows the server's `msg`, a failure "系统忙，请稍后再试" (error toasts with the
//   black mask); the values then go blank and the chart goes, so nothing older stands in for
//   figures that could not be had.
// - A failure because the session ended says nothing: the stack gives way to the login.
class MyAccountController : public platform::ViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "user/assetInfo.htm";
    static constexpr double kContentHeight = 836;
    static constexpr double kChartSide = 200;  // on a 320-point screen; it grows with the screen
    static constexpr double kStrokeWidth = 15;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void requestData();
    void buildPiechart(const MyAccountTexts& texts);

private:
    void didAnswer(const Reply& reply);

    std::shared_ptr<platform::ScrollView> scroller;
    std::shared_ptr<MyAcountView> acountView;
    std::shared_ptr<PiechartDetchView> chartView;
    RequestScope asset_{RequestScope::Policy::newestWins};
};
