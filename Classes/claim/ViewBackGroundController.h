#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/claim/ClaimInfoPageController.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/GestureRecognizer.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextView.h"

// The first information page of a claim: the dates of its issue, the end of bidding and the
// repayment over a timeline picture of how far it has come, the purpose of the loan, the
// repayment safeguards and the attachment pictures (a tap shows them full screen). Loads once.
class ViewBackGroundController : public ClaimInfoPageController {
public:
    static constexpr double kInitialRowHeight = 82;
    // Tags of the views that show a bare date, picture or text: the three dates under their
    // captions, the timeline picture, the purpose and the repayment safeguards.
    static constexpr int64_t kStartDateTag = 3311;
    static constexpr int64_t kEndDateTag = 3312;
    static constexpr int64_t kRepaymentDateTag = 3313;
    static constexpr int64_t kTimelineTag = 3314;
    static constexpr int64_t kPurposeTag = 3315;
    static constexpr int64_t kSafeguardTag = 3316;

    ViewBackGroundController();

    void viewDidLoad() override;
    void tapHandle(platform::GestureRecognizer& tap);
    // Milliseconds since 1970 as "yyyy-MM-dd"; blank when the answer gives no date.
    static std::string numberToDate(platform::ValueRef milliseconds);
    // Whether the instant (milliseconds since 1970) is before now; an instant the answer does
    // not give is not.
    static bool timeIsEnd(platform::ValueRef milliseconds);

    std::string claimSn;

private:
    void buildCells() override;
    double rowHeight(int64_t section) const override;
    void didReceiveBackground(const Reply& result);

    std::shared_ptr<platform::TextView> descriptionTX, purposeTX, huankuanBaozheng;
    std::shared_ptr<platform::Label> startDateLB, enddateLB, returnMoneyDateLB;
    std::shared_ptr<platform::ImageView> progressImageV;
    std::shared_ptr<platform::View> attachView;

    double descriptionRow = kInitialRowHeight;
    double purposeRow = kInitialRowHeight;
    double baozhengRow = kInitialRowHeight;
    double attachRow = kInitialRowHeight;
    platform::Value attacArr = platform::Value::array();
    std::vector<std::shared_ptr<platform::ImageView>> imageViews;

    // The page's requests: their answers never reach a page that has gone.
    RequestScope requests_;
};
