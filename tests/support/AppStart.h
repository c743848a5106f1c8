#pragma once

#include <memory>

#include "Classes/shell/AppDelegate.h"
#include "Platform/UIKit/Application.h"

namespace testsupport {

// Starts the app as the system starts it: a new application delegate on the shared application,
// launched, and the notification prompt of a first start of this version answered ("不允许").
inline std::shared_ptr<AppDelegate> startApp() {
    auto delegate = std::make_shared<AppDelegate>();
    auto& application = platform::Application::shared();
    application.setDelegate(delegate);
    application.launch();
    if (auto prompt = application.popups().current()) prompt->dismissWithClickedButtonIndex(0, false);
    return delegate;
}

}  // namespace testsupport
