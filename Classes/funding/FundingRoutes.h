#pragma once

#include <memory>
#include <string>

namespace platform {
class ViewController;
}

// The funding screens, for the folders that open them.

// The bank-card binding screen (realBindCardViewController), with the holder's identity number
// and name when the user is already certified (else empty).
std::shared_ptr<platform::ViewController> makeRealBindCardViewController(const std::string& idNum,
                                                                         const std::string& name);

// The trade-password screen (storyboard "Main", scene "SetTradViewController").
std::shared_ptr<platform::ViewController> makeSetTradViewController();
