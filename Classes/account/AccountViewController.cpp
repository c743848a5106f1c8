#include "Classes/account/AccountViewController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/lock/LockRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::Rect;

void AccountViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("账户中心");

    auto row = std::make_shared<platform::View>(Rect{0, 84, 375, 44});
    row->setBackgroundColor(platform::Color::white());
    auto label = std::make_shared<platform::Label>(Rect{15, 0, 200, 44});
    label->setText("手势密码");
    row->addSubview(label);
    gestureSW = std::make_shared<platform::Switch>(Rect{309, 6.5, 0, 0});
    gestureSW->setOn(platform::UserDefaults::standard().boolForKey(SessionKey::setGesture));
    gestureSW->addTarget(sharedSelf<AccountViewController>(), &AccountViewController::gestureSwitch,
                         platform::ControlEvent::ValueChanged);
    row->addSubview(gestureSW);
    view()->addSubview(row);

    changeGestureRow = std::make_shared<platform::Button>(Rect{0, 128.5, 375, 44});
    changeGestureRow->setTitle("修改手势密码");
    changeGestureRow->setTitleColor(platform::Color::black());
    changeGestureRow->setBackgroundColor(platform::Color::white());
    changeGestureRow->addTarget(sharedSelf<AccountViewController>(), &AccountViewController::changeGesture,
                                platform::ControlEvent::TouchUpInside);
    changeGestureRow->setHidden(!gestureSW->isOn());
    view()->addSubview(changeGestureRow);

    platform::NotificationCenter::defaultCenter().addObserver<AccountViewController>(
        sharedSelf<AccountViewController>(), std::string(AppNotification::setGesture),
        [](AccountViewController& screen, const platform::Notification&) { screen.reloadTable(); });
}

void AccountViewController::gestureSwitch() {
    const auto navigation = navigationController();
    if (gestureSW->isOn()) {
        // On only once a pattern is stored ("setGesture").
        gestureSW->setOn(false);
        if (navigation) {
            navigation->pushViewController(
                platform::Storyboard::named(kMainStoryboard)
                    ->instantiateViewControllerWithIdentifier("GestureGuideViewController"),
                true);
        }
        return;
    }
    // Off only once the stored pattern is drawn.
    gestureSW->setOn(true);
    auto verify = makeVerfiyGestureController(0, [self = weakSelf<AccountViewController>()](bool) {
        if (auto screen = self.lock()) {
            screen->gestureSW->setOn(false);
            screen->changeGestureRow->setHidden(true);
        }
    });
    if (navigation) navigation->pushViewController(verify, true);
}

void AccountViewController::reloadTable() {
    gestureSW->setOn(true);
    platform::UserDefaults::standard().setInteger(1, SessionKey::setGesture);
    changeGestureRow->setHidden(false);
}

void AccountViewController::changeGesture() {
    if (auto navigation = navigationController())
        navigation->pushViewController(makeVerfiyGestureController(1), true);
}
