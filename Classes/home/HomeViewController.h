#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/GiftOverlay.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// The older home screen (storyboard "Main", scene "HomeViewController"): the three main pages
// side by side in one paged scroll view — 首页 (the home page), 理财 (the investment tab) and
// 我的 (the account page, or the logged-out placeholder) — switched by three buttons in a bar
// of its own at the bottom. Each choice posts the notification that lets its page refresh.
// After a registration it shows the newcomer rewards the server reports.
class HomeViewController : public platform::ViewController,
                           public platform::ScrollViewDelegate,
                           public ArrivalScreen,
                           public LoginRequiredScreen {
public:
    static constexpr const char* kActivityPath = "prom/register.htm";

    void viewDidLoad() override;
    // Hides the back button and places the third page anew (the login state may have changed),
    // except when the unlock going away reveals it, which keeps the page.
    void viewWillAppear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    void createUI();
    void groupButtonAction();
    void personButtonAction();
    void manitoButtonAction();
    // Runs the action of page `currentPage`.
    void btnActionShow();
    void getActivity();
    void registerpop();
    void launchpop();
    void backBtnClick();
    void registerBtnClick();
    void ruleBtnClick();
    void recordAction();

    // ScrollViewDelegate
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // ArrivalScreen: the flags below, from a login or registration screen.
    void arrive(const MainScreenArrival& arrival) override;

    // Set by the opener before the view loads.
    bool isLogin = false;
    bool isRegister = false;
    bool isLaunch = false;
    std::string eCouponId;
    std::string reason;

    // The page shown third, placed at the last appearance.
    const std::shared_ptr<platform::ViewController>& thirdPage() const { return thirdPage_; }
    // While its third page is the user's account, the screen is the session's: once the session
    // has ended, it gives way to the login as a whole.
    bool needsLogin() const override { return thirdPageIsAccount_; }

private:
    void placeThirdPage();
    void choosePage(int page, const std::string& title);
    void didGetActivity(const std::optional<platform::Value>& promotion);
    // Asks for the promotion again and builds the cover of `kind` (its reward line filled by
    // the answers); false when the activity is over.
    bool showPopup(GiftOverlay::Kind kind, void (HomeViewController::*action)());
    std::shared_ptr<platform::Button> pageButton(const std::string& title, const std::string& image,
                                                 const std::string& selectedImage, double x,
                                                 void (HomeViewController::*action)());

    std::shared_ptr<platform::ScrollView> mainScrollView;
    std::shared_ptr<platform::View> threeButtonView;
    std::shared_ptr<platform::Button> groupButton;
    std::shared_ptr<platform::Button> personButton;
    std::shared_ptr<platform::Button> manitoButton;
    int32_t currentPage = 0;
    // The `msg` of the last accepted activity answer.
    platform::Value popDic = platform::Value::object();
    // The pop-up's cover, the parent of everything on it (the last one built).
    std::shared_ptr<GiftOverlay> backView;
    std::shared_ptr<platform::Label> label1;
    std::shared_ptr<platform::Label> label2;

    std::shared_ptr<platform::ViewController> thirdPage_;
    bool thirdPageIsAccount_ = false;
    RequestScope activity_;
};
