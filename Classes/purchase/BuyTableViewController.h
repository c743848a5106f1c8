#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/TableViewController.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

// The older invest-amount page (storyboard "Main", scene "BuyTableViewController"): the amount
// of a claim purchase set in steps below the claim's remaining amount, with the claim's
// remaining amount and step, and a notice that a missing balance is paid by bank card. It
// sends no purchase. The opener sets `claimInfo` and `amount` before it shows.
class BuyTableViewController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "BuyTableViewController";
    static constexpr const char* kNotice = "      您的余额不足，不足差额请选择银行卡支付";

    BuyTableViewController();

    std::optional<ClaimDetail> claimInfo;
    std::string amount;  // the amount as text; the page's current amount

    void viewDidLoad() override;

    void addAction();
    void jianAcion();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;

private:
    platform::Decimal claimNumber(const JsonNumber& number) const;
    void setAmount(const platform::Decimal& value);

    // The static table: one cell per section.
    std::vector<std::shared_ptr<platform::TableViewCell>> cells_;
    std::shared_ptr<platform::Label> amountLB, shyuAmountLB, stepAmountLB;
    std::shared_ptr<platform::Button> addBtn, jianBtn;
    // The pay details are asked for as the page opens; nothing reads the answer.
    RequestScope payDetail_;
};
