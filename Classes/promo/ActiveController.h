#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableView.h"

class Reply;

// The activity centre (活动中心, storyboard "Main", scene "ActiveController"): the platform's
// current activities as picture cards, one a section, in the server's order; a tap opens the
// activity's web page under its name.
//
// The list first shown is the banner answer the opener hands over in `activeDic` (none: an
// empty list); pulling down asks for the banners again one second later, and a good answer
// replaces the list (a refused or failed one leaves it as it was).
class ActiveController : public BaseViewController,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate {
public:
    static constexpr platform::Duration kPullDelay = std::chrono::seconds(1);
    static constexpr double kGapHeight = 10;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void headerRereshing();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    // The whole banner answer.
    platform::Value activeDic;

private:
    void didGetBanners(const Reply& result);
    // Entry `index` of the list, or an empty entry.
    platform::ValueRef entry(int64_t index) const;
    size_t entryCount() const;

    std::shared_ptr<platform::TableView> couponTableView;
    RequestScope banners_{RequestScope::Policy::newestWins};
    platform::ScopedTimer refreshTimer_;
};
