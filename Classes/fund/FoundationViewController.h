#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/CountedPager.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

// The fund plans on sale (公募基金), a page of the investment tab: one period of a plan per
// entry, ten a page, with pull-to-refresh and load-more; an entry opens its plan period's
// detail. The list is public: it is asked for without the session's token.
//
// Paging is the counted pager's (see CountedPager). A page that does not arrive changes
// nothing the user sees; while the list is empty the empty-list picture shows.
class FoundationViewController : public BaseViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
public:
    static constexpr const char* kPath = "fp/info/list.htm";
    static constexpr const char* kEmptyPicture = "wuwangluo-touziliebiao";

    FoundationViewController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Pull-to-refresh: page 0 again, whose rows replace the list.
    void headerRereshing();
    // Load more: the next page, while there is one.
    void footerRereshing();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    const CountedPager& pager() const { return pager_; }

    std::optional<PayCoupon> payCoupon;

private:
    void showEmptyPictureIfEmpty();

    std::shared_ptr<platform::TableView> productTableView;
    std::shared_ptr<platform::ImageView> grayCatImgV;
    CountedPager pager_;
};
