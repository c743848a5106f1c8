#pragma once

#include <memory>
#include <string>

#include "Classes/ui/PagedTabController.h"

class ViewBackGroundController;
class ViewRiskController;
class InvestorViewController;

// "项目介绍": a three-page pager over a claim's background, its risk-control review and its
// investors. Each page is made the first time its tab is chosen (by a tap or by swiping to
// it) and kept; it loads its own data, keyed by the claim number.
class ClaimIntrdouceController : public PagedTabController {
public:
    static constexpr double kTabHeight = 50;

    void viewDidLoad() override;

    std::string claimSn;

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;

private:
    template <class Page>
    std::shared_ptr<Page> instantiate(const char* scene);

    std::shared_ptr<platform::Button> btn1, btn2, btn3;

    std::shared_ptr<ViewBackGroundController> viewVC;
    std::shared_ptr<InvestorViewController> investorVC;
    std::shared_ptr<ViewRiskController> riskVC;
};
