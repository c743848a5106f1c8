#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/account/ModfiyNameView.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/lock/GestureSettingsOrigin.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/WindowOverlay.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableViewController.h"

class BindView;

// The account centre (storyboard "Main", scene "AccountViewController", navigation title
// "账户中心"): the user's nickname, mobile number, e-mail, real-name state and card, the login
// and trade passwords, the gesture lock and the log-out, in a static table of six sections.
//
// The account information ("account/userInfo.htm") is asked on every appearance; rows can be
// chosen only once a first answer came, and the newest appearance's answer is the one shown.
// A nickname can be set only while the user has none. The gesture switch never stays where the
// user flipped it: it turns on when the gesture-setting screen posts "setGesture", and off when
// the current pattern was drawn. The log-out, once confirmed, clears the session only when the
// server confirms it, then shows a new tab shell over everything. Once the session has ended (the
// server ended it), the stack gives way to the login (SessionScreens.h), and an action that
// finds no login leads there too.
class AccountViewController : public platform::TableViewController,
                              public ModfiyNameViewDelegate,
                              public platform::AlertViewDelegate,
                              public CashierReturnPoint,
                              public GestureSettingsOrigin,
                              public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "AccountViewController";
    static constexpr int kLogOutAlertTag = 887;

    AccountViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // Leaving its stack (popped, or cut when the session ended): what it opened closes with it.
    void didMoveToParentViewController(platform::ViewController* parent) override;

    void fetchData();
    void updateData();

    // The interface's actions.
    void setNickName();
    void setMailAction();
    void gestureSwitch();
    void logOutAction();
    // "setGesture" arrived: a new pattern is stored.
    void reloadTable();

    // The card-binding hint (the real-name row of an unverified user) and its buttons.
    void notBindBankAlert();
    void backBtnClick();
    void goBtnClick();
    // The real-name hint (the forgotten trade password of an unverified user) and its button; laid
    // over the window for this screen, as the card-binding hint is.
    void toCert_identityAlert();
    void pushCert_identityVC();
    void pushBindVC();

    // ModfiyNameViewDelegate
    void ModfiyNameView_confirmAction(ModfiyNameView& view, platform::Button& sender) override;
    // AlertViewDelegate
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    void buildRows();
    void addModfiyView();
    void didSetLoginName(const std::string& name, const Reply& result);
    void didLogOut(const Reply& result);
    void push(std::shared_ptr<platform::ViewController> screen);
    // Whether someone is logged in; otherwise the login screen comes (leaveForLogin).
    bool loggedIn();
    // An answer that heard the session end: what the page opened closes (true); the login comes.
    bool stopIfSessionEnded(const Reply& result);
    void leaveForLogin();
    // The pop-ups, the hint and the alert the page opened close.
    void closeOpenViews();
    bool loaded() const { return dicInfo.is_object() && !dicInfo.empty(); }
    platform::ValueRef info() const { return platform::ValueRef(dicInfo); }

    platform::Value dicInfo = platform::Value::object();

    // The static table's rows, by section, and the labels and controls in them.
    std::vector<std::vector<std::shared_ptr<platform::TableViewCell>>> rows_;
    std::shared_ptr<platform::Label> nickNameLB, phoneLB, emailLB, renzLB, cardLB, loginNameTitleLB,
        tadeNameTitleLB;
    std::shared_ptr<platform::Button> nickNameBtn;
    std::shared_ptr<platform::Switch> gestureSW;

    std::shared_ptr<BindView> bindView;
    // The hint over the window (no bound card), from a tap on the verification row.
    WindowOverlay backView;
    std::shared_ptr<ModfiyNameView> modfiyView_;
    // The log-out question while it shows.
    std::weak_ptr<platform::AlertView> logOutAlert_;

    // Each appearance's question: a newer one drops what an older one still has on its way.
    RequestScope accountInfo_{RequestScope::Policy::newestWins};
    // Setting the nickname and logging out: one request at a time each.
    RequestScope loginName_{RequestScope::Policy::oneAtATime};
    RequestScope logout_{RequestScope::Policy::oneAtATime};
};
