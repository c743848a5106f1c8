#pragma once

#include <functional>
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

// The first screen of the forgotten-trade-password flow (storyboard "SecondStoryboard", scene
// "MobileNumberVerificationVC"): the user's number and an SMS code. Every screen that offers
// "忘记密码" for the trade password opens it from here.
std::shared_ptr<platform::ViewController> makeMobileNumberVerificationVC();

// Recharge with the first card binding (storyboard "Main", scene "BindCardController"), for a
// verified user without a card.
std::shared_ptr<platform::ViewController> makeBindCardController();

// Real-name verification (storyboard "Main", scene "RZViewController"); `block`, when given,
// is called with true after the verification succeeded and the page closed.
std::shared_ptr<platform::ViewController> makeRZViewController(std::function<void(bool)> block = {});

// The recharge page (storyboard "Main", scene "TiXianViewController"), for a user with a bound
// card.
std::shared_ptr<platform::ViewController> makeTiXianViewController();

// The user's card drawn as a card face (cardShowViewController), for a user with a bound card.
std::shared_ptr<platform::ViewController> makeCardShowViewController();

// The withdraw form (storyboard "Main", scene "ChargeViewController"), for a user with a bound
// card.
std::shared_ptr<platform::ViewController> makeChargeViewController();

// The balance log (MyBalanceController).
std::shared_ptr<platform::ViewController> makeMyBalanceController();
