#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/net/CountedPager.h"
#include "Platform/UIKit/TableView.h"

// One of the fund account's order lists (holdings, purchase records, redemption records): the
// user's orders in the server's date groups (`data` = [{date, list}]), one section per group
// in server order, ten a page, signed. It loads page 0 when its view loads and afterwards only
// on a pull-down (which replaces the groups) or a pull-up (which appends the next page's; a date
// that continues across pages becomes a second section with the same heading). A page that
// does not arrive changes nothing the user sees and is asked again by the next pull-up; one
// that found the session ended gives the stack way to the login, as a
// row's tap does once the session has ended.
// Holdings and redemption rows open the order's detail; purchase rows open nothing.
class FundOrderListController : public BaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
public:
    static constexpr double kRowHeight = 80;
    static constexpr double kHeaderHeight = 30;

    FundOrderListController(FundOrderKind kind, const char* path);

    // A page of the list at `path`: signed, quiet; the pager adds `pageNum` and `pageSize`.
    static ServerPost pageRequest(const char* path);
    // Its first page, the newest orders.
    static ServerPost firstPageRequest(const char* path);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void headerRereshing();
    void footerRereshing();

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
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    FundOrderKind kind() const { return kind_; }
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }

private:
    // The group's orders and an order of it; missing when out of range.
    platform::ValueRef orders(int64_t section) const;

    const FundOrderKind kind_;
    std::shared_ptr<platform::TableView> tableView_;
    // The groups are the pager's rows.
    CountedPager buylist_;
};
