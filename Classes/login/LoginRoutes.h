#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The login folder's screens, for the folders that open them.

// The login screen (LoginProViewController).
std::shared_ptr<platform::ViewController> makeLoginProViewController();

// The registration screen (RegisterProViewController).
std::shared_ptr<platform::ViewController> makeRegisterProViewController();

// The older registration screen of the storyboard launch screen (RegisterViewController).
std::shared_ptr<platform::ViewController> makeRegisterViewController();
