#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/home/HomeFooterView.h"
#include "Classes/home/HomeHeaderView.h"
#include "Classes/model/HomeListModel.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/HttpMessages.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/CycleScrollView.h"
#include "Platform/UIKit/TableViewController.h"

// The home page, root of the 首页 tab: a banner carousel over the top of the table header, the
// three entry buttons (邀请有奖, 大转盘, 分享红包) along the header's bottom, one section per
// product floor, and the footer band.
//
// Every appearance shows what came last time at once (the banner images stored under
// `homeListBanner`, the floors kept in "cache.txt" in Documents), then asks the server for the
// banners and the floors. Only a floor answer the server accepted (`success` 1) replaces the
// cache, so an error answer never costs the user the floors they last saw. A tap on a floor
// opens the claim detail page, the 鲸鲸宝 page or says the product is not open yet; a tap on a
// banner or an entry button opens its web page.
class HomeListController : public platform::TableViewController, public platform::CycleScrollViewDelegate {
public:
    static constexpr const char* kCacheFileName = "cache.txt";
    static constexpr const char* kFloorPath = "/appFloor/list.htm";
    static constexpr const char* kLoadFailed = "数据加载失败";
    static constexpr const char* kNotOpen = "暂未开放";

    HomeListController();

    // Where the last accepted floor answer is kept.
    static std::filesystem::path cacheFilePath();
    // The carousel's height on the main screen: 135, 160 or 175.
    static double bannerHeight();
    // A floor row's height on the main screen: 160 or 140.
    static double floorRowHeight();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void headerRereshing();
    void firstrequestData();
    void requserBannerData();
    void requestData();
    void addButtons();

    void jumpToInvite();
    void jumpToTurn();
    void jumpToShare();
    void goRegisterBtnClick();
    void ruleBtnClick();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;
    // Keeps the status bar's band over whatever has scrolled under the clock.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    // CycleScrollViewDelegate
    void cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView& view, int64_t index) override;

    // Handed on to the claim detail page; nothing sets it.
    std::optional<PayCoupon> payCoupon;

private:
    void updateStatusBand();
    void showFloors(platform::ValueRef answer);
    void didReceiveBanners(const Reply& result);
    void didReceiveFloors(const Reply& reply);
    void push(std::shared_ptr<platform::ViewController> screen, bool animated);

    std::shared_ptr<platform::Button> inviteBt;
    std::shared_ptr<platform::Button> turntableBt;
    std::shared_ptr<platform::Button> shareBt;

    // What shows: the floor rows as the server sent them, the answer's `msg`, each row's
    // "description", the floors as records (one section each), the last banner list and its
    // image addresses, and the views.
    platform::Value array = platform::Value::array();
    platform::Value dicts = platform::Value::object();
    std::vector<std::string> _dictArray;
    std::vector<DataModel> _arrayModels;
    platform::Value _activeList = platform::Value::array();
    std::vector<std::string> _pictUrls;
    std::shared_ptr<platform::CycleScrollView> _cycleScrollView;
    std::shared_ptr<HomeHeaderView> _headerView;
    std::shared_ptr<HomeFooterView> _footerView;
    // Under the status bar while the page shows without a navigation bar and has been scrolled:
    // the floors do not run under the clock (the banner at the top does, as it is meant to).
    std::shared_ptr<platform::View> statusBand_;

    // A slow early answer never replaces a newer one: the newest request wins.
    RequestScope floors_{RequestScope::Policy::newestWins};
    RequestScope banners_;
};
