#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/TableView.h"

// A page of the redemption records (storyboard scene "ReturnRecordViewController"), a page
// without data: fifteen sections of one ReturnRecordCell each. Pull-to-refresh and load-more
// only wait a second, then show the same rows again and end; nothing is asked. A tap on a row
// only deselects it.
class ReturnRecordViewController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate {
public:
    static constexpr int64_t kSections = 15;
    static constexpr double kRowHeight = 70;
    static constexpr double kHeaderHeight = 10;
    static constexpr std::chrono::seconds kWait{1};

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void setupRefresh();
    void headerRereshing();
    void footerRereshing();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::shared_ptr<platform::TableView> returnTableView;
    platform::ScopedTimer refreshWait_;
    platform::ScopedTimer moreWait_;
};
