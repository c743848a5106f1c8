#include "Classes/funding/FundingScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/MyBalanceController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Platform/UIKit/Storyboard.h"

using platform::Storyboard;

void registerFundingScenes() {
    Storyboard::registerScene(kMainStoryboard, SetTradViewController::kIdentifier,
                              [] { return std::make_shared<SetTradViewController>(); });
    Storyboard::registerScene(kMainStoryboard, ModTradViewController::kIdentifier,
                              [] { return std::make_shared<ModTradViewController>(); });
    Storyboard::registerScene(kMainStoryboard, MyBalanceController::kIdentifier,
                              [] { return std::make_shared<MyBalanceController>(); });
    Storyboard::registerScene(kSecondStoryboard, MobileNumberVerificationVC::kIdentifier,
                              [] { return std::make_shared<MobileNumberVerificationVC>(); });
    Storyboard::registerScene(kSecondStoryboard, AuthenticationVC::kIdentifier,
                              [] { return std::make_shared<AuthenticationVC>(); });
    Storyboard::registerScene(kSecondStoryboard, newTradePwdVC::kIdentifier,
                              [] { return std::make_shared<newTradePwdVC>(); });
}
