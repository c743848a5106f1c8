#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/claim/ClaimInfoPageController.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextView.h"

// The second information page of a claim: the borrower's personal data (left out of sight for
// a borrower that is a company, `userType` 1), the risk description, the review steps with
// their dates and the attachment pictures. Loads once. A personal value too long for its place
// (a company's name) wraps, and its grid row and the section grow to hold it.
class ViewRiskController : public ClaimInfoPageController {
public:
    static constexpr double kInitialRowHeight = 62;
    static constexpr double kPersonalRow = 194;
    // Tags of the risk description and of the view that holds the review steps.
    static constexpr int64_t kDescriptionTag = 3321;
    static constexpr int64_t kReviewStepsTag = 3322;

    ViewRiskController();

    void viewDidLoad() override;
    // Fills the personal-data labels from `personInfoDic`. A value the answer does not give
    // leaves its label as it is (blank).
    void updatePersonInfo();

    std::string claimSn;

private:
    void buildCells() override;
    void layOutPersonalGrid();
    double rowHeight(int64_t section) const override;
    void didReceiveRisk(const Reply& result);

    std::shared_ptr<platform::TextView> descriptionTX;
    std::shared_ptr<platform::View> statusView;
    std::shared_ptr<platform::View> attachView;
    std::shared_ptr<platform::Label> nameLB, sexLB, ageLB, educationLB, companyNameLB, jobLB, jobTypeLB,
        ifOwnHouseLB, ifMarriedLB, monthlyIncome, homeAddrLB, ifOwnCarLB;

    // The personal data's row: its grid's height, at least kPersonalRow.
    double personalRow = kPersonalRow;
    double descriptionRow = kInitialRowHeight;
    double statusRow = kInitialRowHeight;
    double attachRow = kInitialRowHeight;
    platform::Value personInfoDic = platform::Value::object();

    // The personal data's captions and values, row by row, two to a row.
    std::vector<std::pair<std::shared_ptr<platform::Label>, std::shared_ptr<platform::Label>>>
        personalFields_;
    // The page's requests: their answers never reach a page that has gone.
    RequestScope requests_;
};
