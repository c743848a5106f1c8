#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/net/CountedPager.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableViewController.h"

// 投资记录, the second page of a fund plan's introduction: who bought into the period the
// plan detail stored (see StoredFundPeriod), ten purchases a page, each with the buyer's
// mobile number as the server masks it, the day and the amount as the server formats it.
// The list is public (no token, no signature) and says nothing of its own: no spinner, no
// toast, no empty-list message.
//
// Paging is the counted pager's: a failed page changes nothing and is asked again by the next
// load-more; a refresh replaces the rows. Each first page (on load and on pull) reads the
// stored period afresh; load-more keeps the one of the last first page.
class RecordViewController : public platform::TableViewController {
public:
    static constexpr const char* kPath = "fp/order/list.htm";
    static constexpr double kRowHeight = 70;
    static constexpr double kHeaderHeight = 20;

    RecordViewController();

    void viewDidLoad() override;

    // Page 0 for the stored period (the argument is not used).
    void getData(int32_t unused = 0);
    // Pull-to-refresh: page 0 again; its rows replace the list when they come.
    void headerRereshing();
    // Load more: the next page while there is one.
    void footerRereshing();

    const std::vector<platform::Value>& recordList() const { return pager_.rows(); }
    int64_t totalPage() const { return pager_.totalPage(); }
    int32_t pageNum() const { return pager_.pageNum(); }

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

private:
    CountedPager pager_;
};
