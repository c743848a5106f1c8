#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/CountedPager.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

class Reply;

// The rewards list (我的奖励, storyboard "SecondStoryboard", scene "MyInviteTVC"): how many
// friends the user invited and how many of them invested, each invited friend with the day
// of registration and whether they invested, and the user's lottery chances with a button to
// the invitation page.
//
// The friends come ten a page through the counted pager (pages from 0; the page number moves
// only when a page arrives, so a failed page is asked again); pull-to-refresh and load-more
// act one second after the pull. The lottery chances are asked on every appearance; the
// button takes taps while the last count was above 0 and is dimmed otherwise.
class MyInviteTVC : public BaseViewController,
                    public platform::TableViewDataSource,
                    public platform::TableViewDelegate,
                    public LoginRequiredScreen {
public:
    static constexpr const char* kStoryboard = "SecondStoryboard";
    static constexpr const char* kIdentifier = "MyInviteTVC";
    static constexpr const char* kActivityCode = "recommend";
    static constexpr platform::Duration kPullDelay = std::chrono::seconds(1);
    static constexpr double kDimmedAlpha = 0.4;

    MyInviteTVC();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    void headerRereshing();
    void footerRereshing();
    // The lottery button: the invitation page while the user has chances.
    void chouJiangAct();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    void buildHeader();
    void didGetCount(const Reply& result);
    void didChangeRows();

    std::shared_ptr<platform::TableView> myInviteTabV;
    std::shared_ptr<platform::Label> inviteCountLB, inviteSucLB, chouJiangLB;
    std::shared_ptr<platform::Button> chouJiangBtn;
    int64_t chouJiangCount = 0;
    CountedPager pager_;
    RequestScope count_{RequestScope::Policy::newestWins};
    platform::ScopedTimer refreshTimer_, moreTimer_;
};
