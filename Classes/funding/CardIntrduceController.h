/*
 * Declares the bank-list page, which needs a signed-in session. It answers the table's data-source
 * and delegate calls for a single section of supported banks, under a header note saying which
 * cards are accepted.
 */
#pragma once

#include <memory>
#include <optional>

#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableViewController.h"

// "银行卡列表": the supported banks with their recharge limits, a static list (storyboard "Main",
// scene "CardIntrduceController"). Selecting a row does nothing but deselect it.
class CardIntrduceController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "CardIntrduceController";
    // Shown in the table header's two-line label.
    static constexpr const char* kNote =
        "支持银行卡及限额（仅支持储蓄卡，暂不支持信用卡）具体金额以实际限额为准";

    void viewDidLoad() override;

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    // Only deselects the row; the list leads nowhere.
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;
};
