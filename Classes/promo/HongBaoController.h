#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/CountedPager.h"
#include "Classes/promo/EmptyListPicture.h"
#include "Platform/UIKit/TableView.h"

// The user's cash red packets (现金红包), in one of three modes the opener sets before the push:
//
//   - account (`isFromPerson`, the 我的 tab): all the user's packets, usable, used and expired;
//   - result (`isFromResult`, a purchase result's pop-up): the same, with a back button that
//     opens a new tab shell on 我的;
//   - choose (`isFromProduct`, the order-confirm page): the packets usable for `claimSn` and
//     `bidAmount`; tapping one hands its amount and id to `returnMoney` and leaves.
//
// One packet a section, ten a page through the counted pager; a page that does not arrive
// shows nothing and is asked again by the next load-more. A usable packet (status 2) is a
// HongBaoListCell whose "立即使用" opens a tab shell on 理财 (no button in choose mode); used (3)
// and expired (4) ones are grey OldHongBaoListCells titled "已使用" / "已过期"; a packet of any
// other status is a grey row without a button. Tapping a usable packet leaves the list in
// every mode. With no mode set there is nothing to ask: the empty-list picture shows. A page
// that found the session ended gives way to the login with its stack.
class HongBaoController : public BaseViewController,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate,
                          public LoginRequiredScreen {
public:
    static constexpr const char* kListPath = "pay/coupon/cashred.htm";
    static constexpr const char* kChoosePath = "pay/coupon/usableCashredNew.htm";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Pull-to-refresh: page 0 again, whose rows replace the list.
    void headerRereshing();
    // Load more: the next page, while there is one.
    void footerRereshing();
    // "立即使用": a new tab shell on 理财, presented over this screen.
    void doBtnClick();
    // The result mode's back button: a new tab shell on 我的, presented over this screen.
    void doClickBackAction();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    bool isFromPerson = false;
    bool isFromProduct = false;
    bool isFromResult = false;
    // Choose mode: the bid the packets are for.
    std::string claimSn;
    std::string bidAmount;
    // Choose mode: receives the tapped packet's amount as its row shows it and the packet's
    // id, once, just before the list pops itself; no amount drops the packet.
    std::function<void(const std::optional<std::string>& amount, const std::string& packetId)> returnMoney;

private:
    bool hasMode() const { return isFromPerson || isFromResult || isFromProduct; }
    ServerPost listRequest() const;

    std::shared_ptr<platform::TableView> tableView_;
    std::optional<CountedPager> pager_;
    EmptyListPicture emptyPicture_;
    std::string hongbaoId;
    bool returned_ = false;
};
