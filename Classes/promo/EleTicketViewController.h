#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/CountedPager.h"
#include "Classes/promo/EmptyListPicture.h"
#include "Platform/UIKit/TableView.h"

// The user's e-coupons (电子券): vouchers of outside merchants as coloured cards, read-only,
// one a section, ten a page through the counted pager with pull-to-refresh and load-more. A
// page that does not arrive shows nothing and is asked again by the next load-more; while
// there are no rows the empty-list picture shows. A page that found the session ended gives way to
// the login with its stack.
class EleTicketViewController : public BaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate,
                                public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "prom/ecoupon/list.htm";

    EleTicketViewController();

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

private:
    std::shared_ptr<platform::TableView> tableView_;
    CountedPager pager_;
    EmptyListPicture emptyPicture_;
};
