#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"

class ViewBackGroundController;
class ViewRiskController;
class InvestorViewController;

// "项目介绍": a three-page pager over a claim's background, its risk-control review and its
// investors. Each page is made the first time its tab is chosen (by a tap or by swiping to
// it) and kept; it loads its own data, keyed by the claim number.
class ClaimIntrdouceController : public BaseViewController, public platform::ScrollViewDelegate {
public:
    static constexpr double kTabHeight = 50;

    void viewDidLoad() override;

    // The tab buttons' action: the page of the button's tag.
    void btnClick(platform::Control& sender);
    void updateSilder(size_t index);

    // ScrollViewDelegate
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    std::string claimSn;

    std::shared_ptr<platform::Button> btn1, btn2, btn3;
    std::shared_ptr<platform::Label> sliderLB;
    std::shared_ptr<platform::ScrollView> scrollView;

    std::shared_ptr<ViewBackGroundController> viewVC;
    std::shared_ptr<InvestorViewController> investorVC;
    std::shared_ptr<ViewRiskController> riskVC;

private:
    std::shared_ptr<platform::Button> makeTab(const std::string& title, int64_t tag, double width);
    template <class Page>
    void showPage(std::shared_ptr<Page>& page, const char* scene, size_t index);
};
