/*
 * Hosts three pages side by side in a horizontal scroll view that cannot be dragged: the home
 * list, the master screen and a third page, the account page when logged in or the log-in prompt
 * otherwise. The three buttons along the bottom switch pages through choosePage, which moves the
 * scroll view and posts a refresh notification for the page shown. arrive sets the flags that
 * viewDidLoad reads to pick a page and show the gift popups, so it has to come before the view
 * loads. The promotion behind the popups is fetched on load and again for each popup.
 */
#include "Classes/home/HomeViewController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/home/HomeListController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/products/ProductsRoutes.h"
#include "Classes/promo/GiftOverlay.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

Size screenSize() {
    return Screen::main().bounds().size;
}

bool hasLoginToken() {
    return Session::isLoggedIn();
}

}  // namespace

void HomeViewController::arrive(const MainScreenArrival& arrival) {
    // The optional values are taken only when given, so a later arrival without them keeps the
    // earlier ones.
    isLogin = arrival.isLogin;
    isRegister = arrival.isRegister;
    if (arrival.eCouponId) eCouponId = *arrival.eCouponId;
    if (arrival.reason) reason = *arrival.reason;
}

void HomeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The promotion is asked for before the popups, so its answer may already be in popDic when
    // they are built.
    getActivity();
    useDarkNavigationBar(*this);
    observeAsScreen<HomeViewController>(
        sharedSelf<HomeViewController>(), std::string(AppNotification::k_NOTIFY_PUSH_RECORD),
        [](HomeViewController& home, const Notification&) { home.recordAction(); });
    // The buttons exist only after createUI, and groupButtonAction below needs them.
    createUI();
    if (isLogin) groupButtonAction();
    if (isRegister) registerpop();
    if (isLaunch) launchpop();
}

void HomeViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // An empty left item keeps a back button off this root screen.
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>("", BarButtonItem::Style::Done));
    // The unlock going away keeps the third page the user was on, scrolled where they left it;
    // that page meets a session that ended meanwhile itself, as on any appearance.
    if (isBeingRevealed()) return;
    // Otherwise the third page is built again on each appearance, so a log-in or log-out since the
    // last one gets the right page.
    placeThirdPage();
}

StatusBarStyle HomeViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void HomeViewController::createUI() {
    const double W = screenSize().width, H = screenSize().height;
    // The scroll view ends where the 64-point button bar starts, and its content is three screens
    // wide, one page per button. Scrolling is off, so pages change only through choosePage.
    mainScrollView = std::make_shared<ScrollView>(Rect{0, 0, W, H - 128});
    mainScrollView->setDelegate(weakSelf<ScrollViewDelegate>());
    mainScrollView->setBounces(false);
    mainScrollView->setScrollEnabled(false);
    mainScrollView->setPagingEnabled(true);
    mainScrollView->setContentSize({3 * W, H - 128});
    mainScrollView->setShowsHorizontalScrollIndicator(false);
    mainScrollView->setShowsVerticalScrollIndicator(false);
    mainScrollView->setScrollsToTop(false);
    mainScrollView->setBackgroundColor(Color::groupTableViewBackground());
    view()->addSubview(mainScrollView);

    threeButtonView = std::make_shared<View>(Rect{0, H - 128, W, 64});
    threeButtonView->setBackgroundColor(Color::white());
    auto separator = std::make_shared<View>(Rect{0, 0, W, 1});
    separator->setBackgroundColor(Color::groupTableViewBackground());
    threeButtonView->addSubview(separator);
    view()->addSubview(threeButtonView);

    // Three 25-wide buttons at gap, 3·gap + 25 and 5·gap + 50 sit centred in the thirds of the
    // screen; a 375-wide screen gives gap 50 and buttons at 50, 175 and 300.
    const double gap = (W - 75) / 6;
    groupButton = pageButton("首页", "sy_2", "sy", gap, &HomeViewController::groupButtonAction);
    personButton = pageButton("理财", "lc_2", "lc", gap * 3 + 25, &HomeViewController::personButtonAction);
    manitoButton = pageButton("我的", "wd_2", "wd", gap * 5 + 50, &HomeViewController::manitoButtonAction);
    groupButton->setSelected(true);

    auto home = std::make_shared<HomeListController>();
    home->view()->setBackgroundColor(Palette::kBackgroundGrey);
    // Page 0: the home list, 118 points shorter than the screen.
    home->view()->setFrame({0, 0, W, H - 118});
    mainScrollView->addSubview(home->view());
    addChildViewController(home);
    home->didMoveToParentViewController(this);

    auto master = makeMasterViewController();
    // Page 1 starts one screen width to the right.
    master->view()->setFrame({W, 0, W, H - 64});
    mainScrollView->addSubview(master->view());
    addChildViewController(master);
    master->didMoveToParentViewController(this);

    mainScrollView->setContentOffset({0, 0});
    setTitleForNavigation(*this, "首页");
}

std::shared_ptr<Button> HomeViewController::pageButton(const std::string& title, const std::string& image,
                                                       const std::string& selectedImage, double x,
                                                       void (HomeViewController::*action)()) {
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame({x, 10, 25, 50});
    button->setBackgroundColor(Color::clear());
    button->setImage(Image::named(image), ControlState::Normal);
    button->setImage(Image::named(selectedImage), ControlState::Selected);
    button->setTitle(title, ControlState::Normal);
    button->setTitleColor(Palette::kTextLight, ControlState::Normal);
    button->setTitleColor(Palette::kSessionBlue, ControlState::Selected);
    button->titleLabel()->setFont(Font::systemFont(12));
    // The title under the image.
    button->setTitleEdgeInsets({25, -25, 0, 0});
    button->setImageEdgeInsets({0, 0, 25, 0});
    // The button goes into threeButtonView, so that view must exist before the first call.
    button->addTarget(sharedSelf<HomeViewController>(), action, ControlEvent::TouchUpInside);
    threeButtonView->addSubview(button);
    return button;
}

void HomeViewController::placeThirdPage() {
    if (!mainScrollView) return;
    const double W = screenSize().width, H = screenSize().height;
    // The page of an earlier appearance goes: only the newest is shown.
    if (thirdPage_) {
        if (auto old = thirdPage_->viewIfLoaded()) old->removeFromSuperview();
        thirdPage_->removeFromParentViewController();
    }
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    const bool loggedIn = hasLoginToken();
    thirdPageIsAccount_ = loggedIn;
    // thirdPageIsAccount_ records which kind was built. The account page is 64 points shorter than
    // the screen; the log-in prompt, 128.
    thirdPage_ = storyboard->instantiateViewControllerWithIdentifier(loggedIn ? "PersonalViewController"
                                                                              : "HoldLoginController");
    thirdPage_->view()->setFrame({2 * W, 0, W, loggedIn ? H - 64 : H - 128});
    mainScrollView->addSubview(thirdPage_->view());
    addChildViewController(thirdPage_);
    thirdPage_->didMoveToParentViewController(this);
}

void HomeViewController::choosePage(int page, const std::string& title) {
    setTitleForNavigation(*this, title);
    // Exactly one button is selected: the one for the page given.
    groupButton->setSelected(page == 0);
    personButton->setSelected(page == 1);
    manitoButton->setSelected(page == 2);
    // The page's left edge: page 2 on a 375-wide screen scrolls to 750, over 0.2 seconds.
    const double offset = page * screenSize().width;
    View::animate(0.2, [this, offset] { mainScrollView->setContentOffset({offset, 0}); });
}

void HomeViewController::groupButtonAction() {
    choosePage(0, "首页");
    // The home page's refresh notification is posted only with a logged-in session; otherwise only
    // a log line.
    if (hasLoginToken()) {
        NotificationCenter::defaultCenter().post(AppNotification::refPerNotfiy);
    } else {
        Log::info("未登录");
    }
}

void HomeViewController::personButtonAction() {
    choosePage(1, "理财");
    navigationItem().setRightBarButtonItem(nullptr);
    NotificationCenter::defaultCenter().post(AppNotification::refRecNotfiy);
}

void HomeViewController::manitoButtonAction() {
    choosePage(2, "我的");
    NotificationCenter::defaultCenter().post(AppNotification::refListNotfiy);
    NetConnection::checkNetWorkConnectnet();
}

void HomeViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    const double width = scrollView.bounds().size.width;
    // Offset over width gives the page, 750 / 375 = 2 for example; a zero width gives page 0
    // instead of a division by zero.
    currentPage = width > 0 ? int32_t(scrollView.contentOffset().x / width) : 0;
    btnActionShow();
}

void HomeViewController::btnActionShow() {
    switch (currentPage) {
        case 0:
            return groupButtonAction();
        case 1:
            return personButtonAction();
        case 2:
            return manitoButtonAction();
        default:
            return;
    }
}

void HomeViewController::getActivity() {
    // The answer, if any, goes to didGetActivity.
    GiftOverlay::fetchPromotion(activity_,
                                [this](const std::optional<Value>& promotion) { didGetActivity(promotion); });
}

void HomeViewController::didGetActivity(const std::optional<Value>& promotion) {
    // No promotion leaves popDic and the popup texts as they were.
    if (!promotion) return;
    popDic = *promotion;
    // The labels exist only once their popup has been shown; an answer arriving after that updates
    // the text in place.
    if (label1) label1->setText(GiftOverlay::rewardText(GiftOverlay::Kind::launch, popDic));
    if (label2) label2->setText(GiftOverlay::rewardText(GiftOverlay::Kind::registered, popDic));
}

bool HomeViewController::showPopup(GiftOverlay::Kind kind, void (HomeViewController::*action)()) {
    // A new fetch is started, but the overlay is built at once from the current popDic.
    getActivity();
    auto overlay = GiftOverlay::make(view()->frame(), kind, popDic);
    // When no overlay is made, nothing is shown and the caller keeps its label unset.
    if (!overlay) return false;
    const auto self = sharedSelf<HomeViewController>();
    overlay->closeButton().addTarget(self, &HomeViewController::backBtnClick, ControlEvent::TouchUpInside);
    overlay->actionButton().addTarget(self, action, ControlEvent::TouchUpInside);
    view()->addSubview(overlay);
    // backView holds the latest overlay, the one backBtnClick hides.
    backView = std::move(overlay);
    return true;
}

void HomeViewController::registerpop() {
    // The after-registration popup's button opens the rule page; the launch popup's button opens
    // registration.
    if (showPopup(GiftOverlay::Kind::registered, &HomeViewController::ruleBtnClick))
        label2 = backView->rewardLabel();
}

void HomeViewController::launchpop() {
    if (showPopup(GiftOverlay::Kind::launch, &HomeViewController::registerBtnClick))
        label1 = backView->rewardLabel();
}

void HomeViewController::backBtnClick() {
    // The overlay is only hidden, not removed.
    if (backView) backView->setHidden(true);
}

void HomeViewController::registerBtnClick() {
    if (auto navigation = navigationController())
        navigation->pushViewController(makeRegisterProViewController(), true);
}

void HomeViewController::ruleBtnClick() {
    if (auto navigation = navigationController())
        navigation->pushViewController(makeRuleWebViewController(), true);
}

void HomeViewController::recordAction() {
    auto navigation = navigationController();
    if (!navigation) return;
    // The trade record screen comes from this controller's storyboard, or from the main one when
    // it has none.
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    navigation->pushViewController(
        storyboard->instantiateViewControllerWithIdentifier("TradRecordController"), true);
}
