#pragma once

#include <memory>
#include <optional>

#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableViewController.h"

// The account centre menu ("账户中心") that the 我的 tab's account button opens: four rows, one
// a section. 账户详情 and 账户设置 open their (empty) pages, 会员特权 says it is not open yet,
// 发现更多 opens the discover page.
class MyAccountCenterController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kNotOpenYet = "暂未开放，敬请期待";

    void viewDidLoad() override;

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;
};
