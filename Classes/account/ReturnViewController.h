#pragma once

#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableView.h"

// The redemption list ("投资赎回", storyboard scene "ReturnViewController"), a page without
// data: fifteen sections of one ReturnViewCell each, the same whoever looks; it asks nothing and
// has no refresh. The right button "赎回记录" pushes the record container; a tap on a row only
// deselects it.
class ReturnViewController : public BaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public LoginRequiredScreen {
public:
    static constexpr int64_t kSections = 15;
    static constexpr double kRowHeight = 95;
    static constexpr double kHeaderHeight = 10;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void returnAction();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::shared_ptr<platform::TableView> returnTableView;
};
