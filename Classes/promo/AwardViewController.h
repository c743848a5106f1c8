#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/CountedPager.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/AwardCell.h"
#include "Classes/promo/LinkShare.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableView.h"

// The user's branded coupons (鲸鲸券) as cards, and the coupon chooser of a purchase.
//
//   - choose mode (`type` 1001): the usable coupons of types 0 and 101. A tapped interest
//     ticket (101) is handed to `didSelectBlock` and the chooser pops; a voucher only when
//     `buyAmount` is at least its amount (exact decimals), else "购买金额不得小余鲸鲸券金额！".
//   - list mode (any other `type`): all the user's coupons; a tap does nothing.
//
// Both modes page through the counted pager, ten a page, appending and stopping at the page
// count; pull-to-refresh and load-more act one second after the pull. A first page that
// carries no list says "您还没有鲸鲸券！" (in choose mode its "确定" returns to the opener); a
// first page with an empty list is just an empty table; a later page that does not come is
// asked again by the next load-more.
//
// "有奖邀请" offers the invitation link in four share targets; a target tapped while no link
// is held asks for it again and sends nothing.
class AwardViewController : public BaseViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate,
                            public SharePanelDelegate,
                            public AwardCellDelegate,
                            public LoginRequiredScreen {
public:
    // Storyboard "Main".
    static constexpr const char* kIdentifier = "AwardViewController";
    // `type` of the choose mode: the usable coupons of types "0" and "101".
    static constexpr int64_t kChooseType = 1001;
    static constexpr platform::Duration kPullDelay = std::chrono::seconds(1);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void headerRereshing();
    void footerRereshing();
    // "有奖邀请": the share panel with WeChat chat, moments, Weibo and QQ.
    void returnAction();
    void getShareURL();

    // SharePanelDelegate: 0 WeChat chat, 1 moments, 2 Weibo, 3 QQ.
    void didClickOnShareButtonIndex(int64_t index) override;
    // AwardCellDelegate
    void AwardCellBuyDidClick(AwardCell& cell) override;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    int64_t type = 0;
    // The purchase amount that a voucher may not exceed; 0 unless the opener sets it, which
    // keeps every voucher of a positive amount out of a choice.
    platform::Decimal buyAmount;
    // Receives the chosen coupon, once, just before the chooser pops itself.
    std::function<void(const PayCoupon& coupon)> didSelectBlock;

    // The invitation link held (empty until the link answer came).
    const std::string& urlStr() const { return share_.link(); }

private:
    bool choosing() const { return type == kChooseType; }
    void firstPageFailed(const Reply& reply);
    void choose(const PayCoupon& coupon);

    std::shared_ptr<platform::TableView> couponTableView;
    std::optional<CountedPager> pager_;
    std::vector<PayCoupon> couponList;
    bool firstPagePending_ = false;
    bool chosen_ = false;
    platform::Value shareDic;
    LinkShare share_{[this] { getShareURL(); }};
    RequestScope link_{RequestScope::Policy::oneAtATime};
    platform::ScopedTimer refreshTimer_, moreTimer_;
};
