#pragma once

#include <memory>
#include <optional>

#include "Classes/funding/BankCardRowViews.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"

// The bound card as one table row (logo by bank code, bank name, last digits), storyboard
// "Main", scene "BankTableViewController". The card list is asked for once, when the view
// loads; a refusal leaves the row empty.
class BankTableViewController : public platform::TableViewController {
public:
    static constexpr const char* kIdentifier = "BankTableViewController";

    BankTableViewController();

    void viewDidLoad() override;

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    void didGetCards(const Reply& result);

    std::optional<platform::Value> bankInfoDic;
    BankCardRowViews cardRow_;
    std::shared_ptr<platform::TableViewCell> cardCell_;
    RequestScope cards_;
};
