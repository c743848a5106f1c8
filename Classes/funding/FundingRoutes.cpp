/*
 * Factory functions for the funding screens. Two screens are built directly in code. The rest are
 * instantiated from a storyboard by scene identifier, so they depend on those scenes having been
 * registered first. A storyboard-built screen is returned exactly as `instantiate` yields it. Only
 * `makeRZViewController` checks that result before touching it.
 */
#include "Classes/funding/FundingRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/BindCardController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/MyBalanceController.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/cardShowViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Platform/UIKit/Storyboard.h"

// The identity fields are assigned straight onto the new screen. Empty strings pass through
// unchanged.
std::shared_ptr<platform::ViewController> makeRealBindCardViewController(const std::string& idNum,
                                                                         const std::string& name) {
    auto bind = std::make_shared<realBindCardViewController>();
    bind->idNum = idNum;
    bind->name = name;
    return bind;
}

std::shared_ptr<platform::ViewController> makeSetTradViewController() {
    // The scene is named by a literal string here, not by a class constant.
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<SetTradViewController>("SetTradViewController");
}

std::shared_ptr<platform::ViewController> makeMobileNumberVerificationVC() {
    return platform::Storyboard::named(kSecondStoryboard)
        ->instantiate<MobileNumberVerificationVC>(MobileNumberVerificationVC::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeBindCardController() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<BindCardController>(BindCardController::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeRZViewController(std::function<void(bool)> block) {
    auto verification = platform::Storyboard::named(kMainStoryboard)
                            ->instantiate<RZViewController>(RZViewController::kIdentifier);
    // The callback is attached only when a screen was produced. A null result is returned as it
    // is.
    if (verification) verification->block = std::move(block);
    return verification;
}

std::shared_ptr<platform::ViewController> makeTiXianViewController() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<TiXianViewController>(TiXianViewController::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeCardShowViewController() {
    // Built in code, so no storyboard registration is involved.
    return std::make_shared<cardShowViewController>();
}

std::shared_ptr<platform::ViewController> makeChargeViewController() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<ChargeViewController>(ChargeViewController::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeMyBalanceController() {
    return std::make_shared<MyBalanceController>();
}
