/*
 * Sets up the 我的 tab's root screen: a dark bar with two image buttons, and the account page
 * embedded as a child filling the view. The bar buttons call `settingClick` and `msgClick`, which
 * build the target screen and push it through `push` onto this screen's navigation stack.
 */
#include "Classes/account/PersonalViewController.h"

#include <string>
#include <utility>

#include "Classes/account/AccountScenes.h"
#include "Classes/account/AccountViewController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace platform;

namespace {

// A bar button of 20 x 20 points showing `image`; a tap runs `action` of `screen`.
std::shared_ptr<BarButtonItem> imageBarButton(PersonalViewController& screen, const std::string& image,
                                              void (PersonalViewController::*action)()) {
    // The button targets a shared reference to this screen, which is why the screen is passed in
    // rather than a plain member pointer.
    auto button = std::make_shared<Button>(Rect{0, 0, 20, 20});
    button->setImage(Image::named(image));
    button->addTarget(screen.sharedSelf<PersonalViewController>(), action, ControlEvent::TouchUpInside);
    return std::make_shared<BarButtonItem>(button);
}

}  // namespace

void PersonalViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    useDarkNavigationBar(*this);
    navigationItem().setLeftBarButtonItem(
        imageBarButton(*this, "My_setting", &PersonalViewController::settingClick));
    navigationItem().setRightBarButtonItem(
        imageBarButton(*this, "My_msg", &PersonalViewController::msgClick));

    // This follows the child-controller order: add the child, add its view, then tell it that it
    // moved to this parent.
    tableVC = std::make_shared<MyTableController>();
    addChildViewController(tableVC);
    tableVC->view()->setFrame(view()->bounds());
    view()->addSubview(tableVC->view());
    tableVC->didMoveToParentViewController(this);
}

// Keeps the child page filling the view after every size change. The null check covers a layout
// pass before `viewDidLoad` has made it.
void PersonalViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (tableVC) tableVC->view()->setFrame(view()->bounds());
}

// Does nothing when the screen is outside a navigation controller or `screen` is null, so a scene
// that fails to build is dropped.
void PersonalViewController::push(std::shared_ptr<ViewController> screen) {
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(std::move(screen), true);
}

void PersonalViewController::settingClick() {
    Log::info("settingClick");
    push(instantiateAccountScene(*this, AccountViewController::kIdentifier));
}

void PersonalViewController::msgClick() {
    Log::info("msgClick");
    push(makeMessageViewController());
}
