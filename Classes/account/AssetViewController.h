#pragma once

#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableView.h"

// An asset summary ("资产总览", storyboard scene "AssetViewController") that asks nothing: five
// sections of one row, the first an AssetOneCell, the others AssetTwoCell, shown as their
// prototypes are, whoever looks. The right button "交易记录" pushes the trade records; a tap on
// a row only deselects it.
class AssetViewController : public BaseViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate,
                            public LoginRequiredScreen {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void recordAction();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::shared_ptr<platform::TableView> assetTableVIew;
};
