#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/promo/StaticTableRows.h"
#include "Platform/UIKit/TableView.h"

// The message centre (消息中心): the three kinds of messages, one a section, each saying that
// there is nothing new; separators run the full width.
class MessageViewController : public BaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    StaticTableSections sections_;
    std::shared_ptr<platform::TableView> tableView_;
};
