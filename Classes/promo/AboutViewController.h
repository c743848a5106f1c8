#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/promo/StaticTableRows.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

// About the platform (关于我们): the brand's introduction and mission over the customer-service
// hotline (a tap offers the call), the official account's name and the company web site (a
// tap opens it in the system browser; the address is the "webSiteURL" setting).
class AboutViewController : public BaseViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate {
public:
    static constexpr int64_t kHotlineSection = 1;
    static constexpr int64_t kWebSiteSection = 3;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::shared_ptr<platform::TableViewCell> introductionCell();

    StaticTableSections sections_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::Label> firstLB, sencondLB;
};
