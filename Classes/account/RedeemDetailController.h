#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/model/TradeLog.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/AmountRing.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

// The receipt detail of one holding ("收款明细", subtitle "(<claim number>)", storyboard scene
// "RedeemDetailController"): the term, rate, amount and expected income, a ring with the
// repayment progress the server sends, the receipt plan, and for a claim in a state that has
// one, a right button that opens its loan or claim-transfer agreement. Nothing refused shows a
// message: what is shown stays.
class RedeemDetailController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate,
                               public LoginRequiredScreen {
public:
    static constexpr std::chrono::seconds kWait{1};

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Fills the header (and, with a plan, the plan and the ring) from `dicInfo`.
    void setData();
    // Draws the ring at `percent`, in place of the one drawn before.
    void createCycle(int32_t percent);
    // The agreement button: the contract page of the holding's claim.
    void agreeMentAction();
    // Pull: asks for the detail again. Load more: only shows the plan again.
    void headerRereshing();
    void footerRereshing();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    // The holding, set before the screen shows (the server's spelling).
    Receive recevie;

private:
    void requestDetail(bool first);
    void didReceive(const Reply& result, bool first);
    std::shared_ptr<platform::View> makeHeader(double width);

    platform::Value dicInfo = platform::Value::object();
    platform::Value receiveLogs = platform::Value::array();
    std::shared_ptr<platform::TableView> RedeemDetailTableView;
    std::shared_ptr<platform::Label> deadlineLB, deadlineUnitLB, rateLB, inverstmentAmountLB,
        anticipatedIncomeLB, receiptPlanLB;
    std::shared_ptr<platform::View> barView;
    std::shared_ptr<AmountRing> ring_;
    bool refreshAnswered_ = false;
    // The first load's answer decides the agreement button; a pull's answer only refills.
    RequestScope first_;
    RequestScope refresh_{RequestScope::Policy::newestWins};
    platform::ScopedTimer refreshWait_;
    platform::ScopedTimer moreWait_;
};
