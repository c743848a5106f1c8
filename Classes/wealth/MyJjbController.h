#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/wealth/JJBTransferGate.h"
#include "Platform/UIKit/LineChart.h"
#include "Platform/UIKit/ViewController.h"

class MyJjbView;
class Reply;

namespace platform {
class ScrollView;
}

// The user's 鲸鲸宝 assets ("鲸鲸宝资产"): the summary (MyJjbView; its upper part opens the
// records), the chart of the last seven daily values of "user/jjbAsset.htm" under
// "近七日累计收益（元）", and the transfer gate's buttons in style A. Takes nothing.
//
// Contracts:
// - The scroll view ends above the transfer buttons, so scrolled to its end the whole chart
//   shows.
// - Every appearance starts afresh: a new scroll view and summary replace the earlier ones
//   (which leave the view), the arrays empty, and the figures are asked again with no spinner.
//   The unlock's going away is no such appearance: the page stays as it was.
// - Only the answer to the newest appearance fills the page; an earlier appearance's answer
//   arriving late is dropped. A chart is drawn only from a good answer, once per answer.
// - The chart plots the values as exact decimals under an axis topped by the largest value
//   rounded up to a whole number (at least 1), so every point lies inside it.
// - A refusal shows the server's `msg`, a failure "系统忙，请稍后再试" (error toasts with the
//   black mask); the page then stays blank and the transfer buttons still work.
// - Once the session has ended (the figures found it gone, it ended under a page opened from
//   here, or elsewhere), its stack gives way to the login at once (SessionScreens.h).
class MyJjbController : public platform::ViewController,
                        public platform::LineChartDataSource,
                        public platform::LineChartDelegate,
                        public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "user/jjbAsset.htm";
    static constexpr const char* kChartUnit = "近七日累计收益（元）";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void requestData();
    void buildChart();
    void btnClick();
    void enterBtnClick();
    void outBtnClick();

    // LineChartDataSource
    std::vector<std::vector<platform::Decimal>> lineChartValues(platform::LineChart& chart) override;
    std::vector<std::string> lineChartLabels(platform::LineChart& chart) override;
    std::vector<platform::Color> lineChartColors(platform::LineChart& chart) override;
    // LineChartDelegate
    int lineChartSectionCount(platform::LineChart& chart) override;
    double lineChartPointRadius(platform::LineChart& chart) override;
    double lineChartLineWidth(platform::LineChart& chart) override;
    double lineChartGroupSpacing(platform::LineChart& chart) override;
    double lineChartGroupWidth(platform::LineChart& chart) override;

private:
    platform::Rect scrollerFrame();
    void didAnswer(const Reply& reply);

    std::shared_ptr<platform::ScrollView> scroller;
    std::shared_ptr<MyJjbView> jjbView;
    std::vector<std::string> xArr;
    std::vector<std::string> valueArr;
    JJBTransferGate gate{JJBTransferGate::Style::A};  // enterBtn, outBtn, mDic
    RequestScope asset_{RequestScope::Policy::newestWins};
};
