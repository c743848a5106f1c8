/*
 * Builds four guide pictures in a paging scroll view, with a page control laid over the view
 * rather than scrolled with the pages. The control and the scroll view keep each other in step:
 * scrolling moves the dot, and tapping the dots scrolls to that page. The skip, login and register
 * buttons sit on the last page. The navigation bar is hidden while these pages show and restored
 * when they go.
 */
#include "Classes/shell/LaunchProViewController.h"

#include <cmath>
#include <string>

#include "Classes/common/TabShellPresentation.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/StatusBar.h"

using namespace platform;

void LaunchProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const auto size = Screen::main().bounds().size;
    const double W = size.width, H = size.height;

    // The frame reaches 20 points above and below the screen: with H = 667 it runs from -20 to
    // 687.
    Scroller = std::make_shared<ScrollView>(Rect{0, -20, W, H + 40});
    // Four pages side by side, one screen wide each: with W = 375 the content is 1500 wide, and
    // paging moves by the frame's width W.
    Scroller->setContentSize({kPageCount * W, H});
    Scroller->setPagingEnabled(true);
    Scroller->setShowsHorizontalScrollIndicator(false);
    Scroller->setShowsVerticalScrollIndicator(false);
    Scroller->setBounces(false);
    Scroller->setDelegate(weakSelf<ScrollViewDelegate>());
    // As the phone adjusts a full-screen scroll view under a hidden bar: the status bar's
    // height stays above the pictures, which then fill the screen from its top edge.
    Scroller->setContentInset({kStatusBarHeight, 0, 0, 0});
    // Starts at the top of the inset, so the first picture shows from the screen's top edge before
    // any scroll.
    Scroller->setContentOffset({0, -kStatusBarHeight});
    view()->addSubview(Scroller);

    for (int i = 0; i < kPageCount; ++i) {
        // Picture i starts at i·W; with W = 375 the fourth starts at 1125.
        auto picture = std::make_shared<ImageView>(Rect{i * W, 0, W, H});
        // The pictures are named "yindao1" to "yindao4".
        picture->setImage(Image::named("yindao" + std::to_string(i + 1)));
        Scroller->addSubview(picture);
    }

    jumpBtn = std::make_shared<Button>(ButtonType::Custom);
    // Places skip 20 points in from the right edge of the last page: with W = 375 it spans 1425 to
    // 1480, inside that page's 1125 to 1500.
    jumpBtn->setFrame({kPageCount * W - 75, 30, 55, 20});
    jumpBtn->setBackgroundImage(Image::named("tiaoguo"));
    jumpBtn->setBackgroundColor(Color::clear());
    jumpBtn->addTarget(sharedSelf<LaunchProViewController>(), &LaunchProViewController::jumpBtnClick,
                       ControlEvent::TouchUpInside);
    Scroller->addSubview(jumpBtn);

    loginBtn = std::make_shared<Button>(ButtonType::Custom);
    // The last page's two buttons are each W/2 − 30 wide, with 20-point margins and a 20-point
    // gap: with W = 375, login spans 1145 to 1302.5 and register 1322.5 to 1480.
    loginBtn->setFrame({3 * W + 20, H - 70, W / 2 - 30, 50});
    loginBtn->setTitle("立即登录");
    loginBtn->setTitleColor(Color::white());
    loginBtn->setBackgroundColor(Palette::kLaunchButtonPurple);
    loginBtn->setCornerRadius(Metrics::kCornerRadius);
    loginBtn->addTarget(sharedSelf<LaunchProViewController>(), &LaunchProViewController::loginBtnClick,
                        ControlEvent::TouchUpInside);
    Scroller->addSubview(loginBtn);

    registerBtn = std::make_shared<Button>(ButtonType::Custom);
    registerBtn->setFrame({3 * W + W / 2 + 10, H - 70, W / 2 - 30, 50});
    registerBtn->setTitle("立即注册");
    registerBtn->setTitleColor(Palette::kLaunchPurple);
    registerBtn->setBackgroundColor(Color::white());
    registerBtn->setCornerRadius(Metrics::kCornerRadius);
    registerBtn->addTarget(sharedSelf<LaunchProViewController>(), &LaunchProViewController::registerBtnClick,
                           ControlEvent::TouchUpInside);
    Scroller->addSubview(registerBtn);

    Page = std::make_shared<PageControl>();
    // A 160-wide control centred on the screen; it belongs to the view, so it stays put on every
    // page.
    Page->setFrame({W / 2 - 80, H - 120, 160, 50});
    Page->setNumberOfPages(kPageCount);
    Page->setCurrentPage(0);
    // A tap on the dots moves the current dot; the pages follow.
    Page->addTarget(sharedSelf<LaunchProViewController>(), &LaunchProViewController::changePage,
                    ControlEvent::ValueChanged);
    view()->addSubview(Page);
}

void LaunchProViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    useDarkNavigationBar(*this);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true);
}

void LaunchProViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // The bar comes back for the login and register screens pushed from here.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false);
}

StatusBarStyle LaunchProViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void LaunchProViewController::jumpBtnClick() {
    // Only the launch flag is set; the shell uses it to ask for the launch gift.
    MainScreenArrival arrival;
    arrival.isLaunch = true;
    presentTabShell(*this, arrival);
}

void LaunchProViewController::loginBtnClick() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(makeLoginProViewController(), true);
    }
}

void LaunchProViewController::registerBtnClick() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(makeRegisterProViewController(), true);
    }
}

void LaunchProViewController::changePage() {
    const auto size = Scroller->frame().size;
    // Uses the frame's width, W, as the page width: dot 2 scrolls to x = 2·W.
    Scroller->scrollRectToVisible({Page->currentPage() * size.width, 0, size.width, size.height}, true);
}

void LaunchProViewController::scrollViewDidScroll(ScrollView& scrollView) {
    const double w = scrollView.frame().size.width;
    // Setting the content offset above can call back here before the page control exists, and a
    // zero width would divide by zero.
    if (w <= 0 || !Page) return;
    // Rounds to the nearest page: with w = 375, an offset of 200 gives 387.5 / 375 → page 1, and
    // 180 gives 0.98 → page 0.
    Page->setCurrentPage(int(std::trunc((scrollView.contentOffset().x + w / 2) / w)));
}
