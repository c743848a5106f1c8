#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/ViewController.h"

// The navigation-bar helpers every screen uses, whatever its base class. Screens derived from
// BaseViewController have the same operations as members.

// A white, centred 19-point label holding `title`, sized to fit, becomes the navigation
// item's title view. Returns it.
std::shared_ptr<platform::Label> setTitleForNavigation(platform::ViewController& screen,
                                                       const std::string& title);

// A 120 x 35 title view at (0, 5): the title (white, 19 pt) over a scrolling subtitle (white,
// 15 pt). Returns the container.
std::shared_ptr<platform::View> setTitleForNavigation(platform::ViewController& screen,
                                                      const std::string& title, const std::string& subTitle);

// An 80 x 30 custom button with the title (system 15 pt; title insets 0, 0, 0, -30, which
// lets it run towards the screen's edge) becomes the navigation item's right item; a tap runs
// `action`. Returns it.
std::shared_ptr<platform::Button> setRightButtonForNavigation(platform::ViewController& screen,
                                                              const std::string& title,
                                                              std::function<void()> action);

// The same with a member of the screen as the action; the button holds the screen weakly.
template <class T>
std::shared_ptr<platform::Button> setRightButtonForNavigation(T& screen, const std::string& title,
                                                              void (T::*action)()) {
    auto button = setRightButtonForNavigation(screen, title, std::function<void()>{});
    button->addTarget(screen.template sharedSelf<T>(), action, platform::ControlEvent::TouchUpInside);
    return button;
}
