#pragma once

#include <memory>
#include <string>

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/GiftOverlay.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TabBarController.h"

// The app's three-tab shell: 首页, 理财 and 我的, each in its own MainNavigationController.
//
// Screens that lead back to the shell create a new one, set flags on it and present it over
// themselves, not animated; the screens beneath stay:
//
//   auto shell = std::make_shared<MainTabBarController>();
//   shell->setIsPushThird(true);
//   presentViewController(shell, false);
//
// Flags are set between creation and presentation: isPushSecond is read when the view loads,
// the others on every appearance but the unlock's going away, which changes no tab and asks for
// no overlay. The 我的 tab is chosen once, when the view loads: the account
// page when a login token is stored, else the login screen.
class MainTabBarController : public platform::TabBarController, public ArrivalScreen {
public:
    // Held for the registration's automatic login; the shell does not read it.
    bool isLogin() const { return isLogin_; }
    void setIsLogin(bool value) { isLogin_ = value; }
    // Show the registration gift overlay.
    bool isRegister() const { return isRegister_; }
    void setIsRegister(bool value) { isRegister_ = value; }
    // Show the launch gift overlay.
    bool isLaunch() const { return isLaunch_; }
    void setIsLaunch(bool value) { isLaunch_ = value; }
    // Open on 理财, on the investment tab's second page.
    bool isPushSecond() const { return isPushSecond_; }
    void setIsPushSecond(bool value) { isPushSecond_ = value; }
    // Open on 我的 (wins over isPushSecond).
    bool isPushThird() const { return isPushThird_; }
    void setIsPushThird(bool value) { isPushThird_ = value; }
    // Held for the registration's automatic login; the shell does not read them.
    const std::string& eCouponId() const { return eCouponId_; }
    void setECouponId(std::string value) { eCouponId_ = std::move(value); }
    const std::string& reason() const { return reason_; }
    void setReason(std::string value) { reason_ = std::move(value); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // While a gift overlay dims the whole shell, status bar included, the shell says the status
    // bar's style itself: light, as on any dimmed screen; else the tab in front says it.
    std::shared_ptr<platform::ViewController> childViewControllerForStatusBarStyle() const override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;
    void arrive(const MainScreenArrival& arrival) override;
    void tabBarDidSelectItem(platform::TabBar& tabBar, platform::TabBarItem& item) override;

    void addChildVC();
    void addChildVc(const std::shared_ptr<platform::ViewController>& childVc, const std::string& title,
                    const std::string& image, const std::string& selectedImage, int64_t itemTag);
    // Pushes the trade records on the shell's own navigation stack, when it sits in one.
    void recordAction();

    // The promotion overlays offered after the launch pages and after a registration.
    void getActivity();
    void launchpop();
    void registerpop();
    void backBtnClick();
    void goRegisterBtnClick();
    void ruleBtnClick();

    // The overlay's dimmed background (the last one built), for tests and the tour.
    std::shared_ptr<platform::View> overlay() const { return backView; }

private:
    bool isOverlayShowing() const;
    void didGetActivity(const std::optional<platform::Value>& promotion);
    // Builds the overlay of `kind` over the shell with the promotion's texts; nothing when the
    // promotion is over. The last one built hides when the promotion says it is over.
    void showOverlay(GiftOverlay::Kind kind, void (MainTabBarController::*action)());

    bool isLogin_ = false;
    bool isRegister_ = false;
    bool isLaunch_ = false;
    bool isPushSecond_ = false;
    bool isPushThird_ = false;
    std::string eCouponId_;
    std::string reason_;

    platform::Value popDic = platform::Value::object();
    std::shared_ptr<GiftOverlay> backView;
    RequestScope activity_;
};
