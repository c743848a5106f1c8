#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/account/OpenEndedPager.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/model/TradeLog.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

// The trade records ("交易记录", storyboard "Main", scene "TradRecordController"): the
// movements of the user's account in the server's order, ten a page, with pull-to-refresh and
// load-more (see OpenEndedPager). While the list is empty after an answer, "您还没有交易记录！"
// shows at the top.
class TradRecordController : public BaseViewController,
                             public CashierOrderScreen,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public LoginRequiredScreen {
public:
    static constexpr const char* kNoRecords = "您还没有交易记录！";

    TradRecordController();

    void takeOrder(const CashierOrder& order) override { isBind = order.isBind; }
    // Whatever its first load ended in, rows, none or the road's toast, the user read it over the
    // cashier's page of success; only the session's end shows nothing here.
    bool hasShownFirstAnswer() const override { return pager_.hasShownALoad(); }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Loads page `page` and appends it (the first load).
    void getData(int32_t page);
    // Pull-to-refresh and load-more.
    void headerRereshing();
    void footerRereshing();
    // Back: after a card binding at the web cashier, into a new tab shell on 我的; the screen
    // itself is popped in every case.
    void doClickBackAction();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;

    // Set by the web cashier from its own binding flag.
    bool isBind = false;

private:
    void didAnswer();

    std::shared_ptr<platform::TableView> tradeTableView;
    std::shared_ptr<platform::Label> noRecordsLB;
    OpenEndedPager<TradeLog> pager_;
};
