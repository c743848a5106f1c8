#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"

// The detail of one fund plan period, for the pair product id and period number: yield, term,
// total raise, minimum, the sold share on a ring, the remaining amount and the step, a
// 产品详情 row that opens the plan's introduction, and the amount to invest.
//
// 立即投资 runs the purchase checks in their order: login (the login page), real name (the
// verification page, whose success runs the amount checks and counts the user as verified
// from then on), then the amount (see FundAmountCheck); when they pass the fund purchase page
// gets exactly the amount checked and the period's record. The account data is asked for only
// for a logged-in user; a check that needs it before it has come (or after it failed) asks for
// it again and says "系统忙，请稍后再试" instead of guessing. The button is disabled and greyed
// when the period's remaining amount is exactly 0.
class FoundationDetailController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public platform::TextFieldDelegate {
public:
    static constexpr const char* kPath = "fp/info/detail.htm";
    static constexpr const char* kInvestTitle = "立即投资";

    enum Section : int64_t { kSummary, kIntroduction, kAmount, kButtonArea, kSectionCount };

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    // 立即投资.
    void touziBtnClick();
    // The 产品详情 row: the plan's introduction, for this period (stored for it under
    // `productId` and `periodNo`).
    void openIntroduction();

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

    // TextFieldDelegate: the amount field stays above the keyboard; return ends editing.
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // Set by the opener: the plan period.
    std::string productId;
    std::string periodNo;

    // `msg` of the detail answer (the period's record) and of the account answer.
    platform::Value productDetail = platform::Value::object();
    platform::Value dicInfo = platform::Value::object();

private:
    enum class Answer { none, awaited, arrived, failed };

    void loadDetail();
    void didLoadDetail(const Reply& reply);
    void loadAccount();
    void didLoadAccount(const Reply& result);
    void buildTitleView();
    void buildInvestButton();
    // The amount checks on `amount`; the purchase page when they pass.
    void checkAmountAndBuy(const std::string& amount);
    void pushPurchase(const std::string& amount);
    void didVerifyRealName();

    std::shared_ptr<platform::TableViewCell> summaryCell();
    std::shared_ptr<platform::TableViewCell> introductionCell();
    std::shared_ptr<platform::TableViewCell> amountCell();

    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<platform::TextField> touziTF;
    std::shared_ptr<platform::Button> touziBtn;
    KeyboardLift lift_;  // prewTag, prewMoveY
    bool hasDetail_ = false;
    Answer account_ = Answer::none;
    // A real-name verification on this page succeeded: the account data may still say no.
    bool verified_ = false;
    platform::ScopedTimer titleTimer_;
    RequestScope detail_{RequestScope::Policy::newestWins};
    RequestScope accountRequest_{RequestScope::Policy::oneAtATime};
};
