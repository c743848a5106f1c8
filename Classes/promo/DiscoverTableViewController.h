#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/StaticTableRows.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

class Reply;

// The discover page (发现, storyboard "Main", scene "DiscoverTableViewController"), reached from
// the account centre menu: the message centre, about us, feedback, following the platform
// (its WeChat official account, or its Weibo page), the special statement, the contract
// agreements and the app's version.
//
// On load it asks for the user's invitation link once and keeps it ("准备数据" shows until
// the answer, or the standard toast of a failure, replaces it).
class DiscoverTableViewController : public BaseViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public SharePanelDelegate {
public:
    static constexpr const char* kIdentifier = "DiscoverTableViewController";
    // The follow-us row.
    static constexpr int64_t kFollowSection = 2;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void getShareURL();
    void checkVersion();

    // SharePanelDelegate: 0 WeChat (how to follow the official account), 1 the Weibo page.
    void didClickOnGZButtonIndex(int64_t index) override;

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    // The invitation link (empty until the answer came).
    const std::string& urlStr() const { return urlStr_; }

private:
    void showFollowWeChatAlert();

    StaticTableSections sections_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::Label> versionLB;
    std::string urlStr_;
    RequestScope link_{RequestScope::Policy::oneAtATime};
};
