#pragma once

#include <memory>

#include "Classes/shell/AppDelegate.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Window.h"
#include "support/ShellTestSupport.h"

namespace shelltest {

// A scope with the app delegate installed; launch() starts the app as the system would.
struct AppScope : ShellScope {
    AppScope() {
        platform.http().respond("token/get.htm",
                                envelope(platform::Value{{"success", true}, {"msg", "anon-1"}}));
    }

    platform::Application& application() { return platform::Application::shared(); }

    std::shared_ptr<AppDelegate> launch() {
        delegate = std::make_shared<AppDelegate>();
        application().setDelegate(delegate);
        application().launch();
        return delegate;
    }

    // A new run of the app on the same device: a fresh application, the stored defaults kept.
    std::shared_ptr<AppDelegate> relaunch() {
        platform::Application::install(nullptr);
        return launch();
    }

    std::shared_ptr<platform::ViewController> root() { return delegate->window()->rootViewController(); }
    std::shared_ptr<platform::ViewController> top() {
        return delegate->window()->topPresentedViewController();
    }

    static std::string today() {
        return platform::dates::format(platform::dates::now(), AppDelegate::kDayFormat);
    }

    std::shared_ptr<AppDelegate> delegate;
};

}  // namespace shelltest
