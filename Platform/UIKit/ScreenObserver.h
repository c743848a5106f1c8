#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/Speaker.h"

namespace platform {

// Observes `name` on the default centre for as long as `screen` lives. The handler runs as the
// screen's own code: what it sends or says is the screen's (Speaking), whoever posted the
// notification and whatever the user is looking at.
//   observeAsScreen<MyPage>(sharedSelf<MyPage>(), "refresh", [](MyPage& page, const Notification&) {
//       page.load();
//   });
template <class Screen>
void observeAsScreen(const std::shared_ptr<Screen>& screen, std::string name,
                     std::function<void(Screen&, const Notification&)> handler) {
    NotificationCenter::defaultCenter().addObserver<Screen>(
        screen, std::move(name), [handler = std::move(handler)](Screen& observer, const Notification& note) {
            speakAs(observer, [&] { handler(observer, note); });
        });
}

}  // namespace platform
