#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"

// Where one withdrawal stands ("提现", storyboard "Main", scene "TiXianDetailController"): the
// application, the payment service and the bank as a three-stage timeline with their times,
// an overall status image with two status lines, and tips with the hotline and the trade
// records. It reads the withdrawal's state once, when it loads; without a `recordId` it asks
// nothing and shows the page as laid out. The scroll view follows the view as it is laid out
// below the navigation bar, so the content's end scrolls into view on a short screen.
class TiXianDetailController : public BaseViewController,
                               public platform::ScrollViewDelegate,
                               public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "TiXianDetailController";
    // The first tip as laid out; its two stretches of the arrival time are highlighted.
    static constexpr const char* kFirstTip =
        "1、提现受理成功，资金将于当日24:00之前到账，节假日顺延至下个工作日到账。";

    // The withdrawal's id (`exchangeId`); set before the page loads.
    std::string recordId;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Calls the customer-service hotline, after asking.
    void phoneCallACT();
    // The trade records.
    void recordAction();

    // The first tip's text with its highlighted stretches: the 16th to 20th and the 32nd to
    // 36th characters, in 14-point type of RGB(0,144,219); a text too short for them shows
    // plainly.
    static platform::AttributedString highlightedTip(const std::string& text);

private:
    void buildContent();
    void didGetStatus(const Reply& result);

    std::weak_ptr<platform::ScrollView> myScroll;
    std::weak_ptr<platform::ImageView> statusImgV;
    std::weak_ptr<platform::Label> statuLaber_one, statuLaber_two;
    std::weak_ptr<platform::Label> tiXianTimeLB, sanTimeLB, bankTimeLB;
    std::weak_ptr<platform::Label> sanFangLB, bankLB;
    std::weak_ptr<platform::ImageView> oneYuanImgV, twoYuanImgV, threeYuanImgV;
    std::weak_ptr<platform::ImageView> oneLineImgV, twoLineImgV;
    std::weak_ptr<platform::Label> tiShiLB_one, tiShiLB_two;
    RequestScope status_;
};
