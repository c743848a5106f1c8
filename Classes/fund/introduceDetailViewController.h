#pragma once

#include <memory>
#include <string>

#include "Classes/fund/IntroduceTexts.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableViewController.h"

// 产品详情, the first page of a fund plan's introduction: nine fixed sections (the partner
// company, the plan, where the money goes, the term, who may join, repayment, the interest
// rule, fees and the service agreement). The term, the investment scope and the minimum come
// from the period's answer, asked once when the page loads for the period the plan detail
// stored (see StoredFundPeriod); the request is public (no token, no signature). Until that
// answer arrives, or when it fails, those places show "—" and nothing else is said: no
// spinner, no toast. Each section's text shows whole: its label and row have their given
// heights, taller where the text needs more.
class introduceDetailViewController : public platform::TableViewController {
public:
    static constexpr const char* kPath = "fp/info/introduction.htm";
    static constexpr const char* kAgreementTitle = "《公募基金理财服务协议》";
    static constexpr double kHeaderHeight = 50;

    introduceDetailViewController();

    void viewDidLoad() override;

    // Reads the stored period, sets the titles and asks for the period's values.
    void setdata();
    // Takes the shown values out of `introduceDic`.
    void setTabelData();
    // The agreement link: pushes the service agreement on the stack that holds the page.
    void btnClick();

    // The frame of a text section's label: at (20, 10), W - 40 wide, as high as the section's
    // given height or, where its text needs more in the app's font, as tall as its text (it
    // grows down from its top edge). Empty for the agreement's section.
    platform::Rect labelFrame(int64_t section) const;
    // A text section's row holds its label 10 points in from its top and bottom; the
    // agreement's row has its given height.
    double rowHeight(int64_t section) const;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;

    std::string productId;
    std::string periodNo;
    // The titles of the nine sections, set by setdata().
    std::vector<std::string> titleArr;
    // The answer's `msg`, once a good answer came.
    platform::Value introduceDic;
    // minBidAmount, mjStart, mjEnd, fbStart, fbEnd and period as the answer gave them.
    IntroducePeriodFields fields;

private:
    RequestScope introduction_{RequestScope::Policy::newestWins};
};
