#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/BidLog.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/TableView.h"

// The third information page of a claim: its bids, ten a page, newest as the server orders
// them, with pull-to-refresh and load-more. One bid per section, so the section headers
// separate the rows.
//
// `pageNum` is the next page to ask for and advances only with a page that brought bids, so
// a failed or empty page is asked again by the next load-more. A refresh replaces the rows
// with the first page once it arrives; answers to requests made before the latest refresh,
// and pages that arrive for a page already taken, are dropped, so no bid shows twice.
class InvestorViewController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    static constexpr const char* kPageSize = "10";
    static constexpr double kPullDelay = 1.0;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void getData(int32_t page);
    void setupRefresh();
    void headerRereshing();
    void footerRereshing();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    std::string claimSn;
    std::vector<ClaimBidLog> productList;
    int32_t pageNum = 0;

private:
    std::shared_ptr<platform::TableView> investorTableView;

    void requestPage(int32_t page, bool refresh);
    void didReceivePage(int32_t page, bool refresh, const Reply& result);

    // The pages on their way; a refresh cancels the older ones, so their answers are dropped.
    RequestScope pages_;
    platform::ScopedTimer refreshTimer_;
    platform::ScopedTimer loadMoreTimer_;
};
