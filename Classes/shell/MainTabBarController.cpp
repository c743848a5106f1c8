/*
 * Runs the app's three-tab shell, with each tab's screen wrapped in its own
 * MainNavigationController. arrive stores the entry flags, and viewWillAppear acts on them unless
 * the shell is only being revealed again. It asks for the gift promotion and picks the starting
 * tab. A fetched promotion becomes an overlay over the whole view, and while that overlay shows,
 * the shell sets the status bar itself. A trade-record notification pushes the records screen.
 */
#include "Classes/shell/MainTabBarController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/common/Tools.h"
#include "Classes/home/HomeRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/NetConnection.h"
#include "Classes/products/ProductsRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void MainTabBarController::viewDidLoad() {
    TabBarController::viewDidLoad();
    // The tabs are built here and read isPushSecond_, so arrive must come before the view loads
    // for that flag to reach the finance tab.
    addChildVC();
    tabBar().setTranslucent(false);
}

void MainTabBarController::arrive(const MainScreenArrival& arrival) {
    // These two flags are always overwritten; the others are only ever set on, never cleared.
    setIsLogin(arrival.isLogin);
    setIsRegister(arrival.isRegister);
    if (arrival.eCouponId) setECouponId(*arrival.eCouponId);
    if (arrival.reason) setReason(*arrival.reason);
    if (arrival.isPushSecond) setIsPushSecond(true);
    if (arrival.isPushThird) setIsPushThird(true);
    if (arrival.isLaunch) setIsLaunch(true);
}

void MainTabBarController::viewWillAppear(bool animated) {
    TabBarController::viewWillAppear(animated);
    // The unlock going away leaves the user where they were: on the tab they chose, with a gift
    // overlay they closed still closed.
    if (isBeingRevealed()) return;
    if (isLaunch_) getActivity();
    if (isRegister_) getActivity();
    if (isPushSecond_) setSelectedIndex(1);
    // With both push flags set, the third tab wins because it is selected last.
    if (isPushThird_) setSelectedIndex(2);
}

void MainTabBarController::tabBarDidSelectItem(TabBar&, TabBarItem&) {}

bool MainTabBarController::isOverlayShowing() const {
    // The overlay counts only while it exists, is not hidden and is still in the view tree.
    return backView && !backView->isHidden() && backView->superview();
}

std::shared_ptr<ViewController> MainTabBarController::childViewControllerForStatusBarStyle() const {
    // No child while the overlay shows, so the tab controller's own preferredStatusBarStyle
    // decides.
    return isOverlayShowing() ? nullptr : TabBarController::childViewControllerForStatusBarStyle();
}

StatusBarStyle MainTabBarController::preferredStatusBarStyle() const {
    return isOverlayShowing() ? StatusBarStyle::LightContent : TabBarController::preferredStatusBarStyle();
}

void MainTabBarController::addChildVC() {
    observeAsScreen<MainTabBarController>(
        sharedSelf<MainTabBarController>(), std::string(AppNotification::k_NOTIFY_PUSH_RECORD),
        [](MainTabBarController& shell, const Notification&) { shell.recordAction(); });

    addChildVc(makeHomeListController(), "首页", "sy_2", "sy", 0);

    addChildVc(makeMasterViewController(isPushSecond_), "理财", "lc_2", "lc", 1);

    std::shared_ptr<ViewController> mine;
    // The third tab is chosen once, when the view loads: the personal screen if logged in, else
    // the login screen.
    if (Session::isLoggedIn()) {
        mine = Storyboard::named(kMainStoryboard)
                   ->instantiateViewControllerWithIdentifier("PersonalViewController");
    } else {
        mine = makeLoginProViewController();
    }
    addChildVc(mine, "我的", "wd_2", "wd", 2);
}

void MainTabBarController::addChildVc(const std::shared_ptr<ViewController>& childVc,
                                      const std::string& title, const std::string& image,
                                      const std::string& selectedImage, int64_t itemTag) {
    auto item = childVc->tabBarItem();
    item->setTitle(title);
    // The home tab alone leaves its navigation title unset.
    if (title != "首页") childVc->navigationItem().setTitle(title);
    item->setImage(Image::named(image));
    // The selected image is drawn in its own colours instead of the bar's tint.
    item->setSelectedImage(Image::named(selectedImage).withRenderingMode(ImageRenderingMode::AlwaysOriginal));
    item->setTag(itemTag);
    addChildViewController(std::make_shared<MainNavigationController>(childVc));
}

void MainTabBarController::recordAction() {
    // Pushes only when the shell itself sits in a navigation stack; otherwise the notification
    // does nothing.
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier("TradRecordController"),
        true);
}

void MainTabBarController::getActivity() {
    if (!Session::token()) return;  // nothing to ask with yet; the shell works without the overlay
    GiftOverlay::fetchPromotion(activity_,
                                [this](const std::optional<Value>& promotion) { didGetActivity(promotion); });
}

void MainTabBarController::didGetActivity(const std::optional<Value>& promotion) {
    if (!promotion) return;
    // Stored so that showOverlay and the overlay's contents read the same promotion.
    popDic = *promotion;
    if (isLaunch_) launchpop();
    if (isRegister_) registerpop();
}

void MainTabBarController::showOverlay(GiftOverlay::Kind kind, void (MainTabBarController::*action)()) {
    // When no overlay is made, backView keeps any earlier overlay.
    if (auto overlay = GiftOverlay::make(view()->frame(), kind, popDic)) {
        const auto self = sharedSelf<MainTabBarController>();
        overlay->closeButton().addTarget(self, &MainTabBarController::backBtnClick,
                                         ControlEvent::TouchUpInside);
        overlay->actionButton().addTarget(self, action, ControlEvent::TouchUpInside);
        overlay->showPromotion(popDic);
        view()->addSubview(overlay);
        backView = std::move(overlay);
    }
    // An "isOver" of 1 hides whatever backView holds, including an earlier overlay when no new one
    // was made.
    if (ValueRef(popDic)["isOver"].integerValue() == 1 && backView) backView->setHidden(true);
}

void MainTabBarController::launchpop() {
    showOverlay(GiftOverlay::Kind::launch, &MainTabBarController::goRegisterBtnClick);
}

void MainTabBarController::registerpop() {
    showOverlay(GiftOverlay::Kind::registered, &MainTabBarController::ruleBtnClick);
}

void MainTabBarController::backBtnClick() {
    // Hidden rather than removed, which is enough to make isOverlayShowing false.
    if (backView) backView->setHidden(true);
}

void MainTabBarController::goRegisterBtnClick() {
    // The overlay closes before the notification goes out.
    backBtnClick();
    NotificationCenter::defaultCenter().post(AppNotification::goRegisterBtnClick);
}

void MainTabBarController::ruleBtnClick() {
    backBtnClick();
    NotificationCenter::defaultCenter().post(AppNotification::ruleBtnClick);
}
