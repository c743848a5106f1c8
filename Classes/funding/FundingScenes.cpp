/*
 * Registers a factory for each funding scene, keyed by storyboard name and identifier, so that
 * later `Storyboard::named(...)->instantiate` calls can find them. This must run before any of
 * those lookups. Each factory is a lambda that calls `make_shared`, so every instantiation yields
 * a fresh screen. The scenes are spread over three storyboard names: "Main", "SecondStoryboard"
 * and the file-local "Gallery". The trade-password view's nib is registered the same way.
 */
#include "Classes/funding/FundingScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/BankTableViewController.h"
#include "Classes/funding/BindCardController.h"
#include "Classes/funding/CardIntrduceController.h"
#include "Classes/funding/CashierCheckController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/MyBalanceController.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TiXianDetailController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/funding/cardShowViewController.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::Nib;
using platform::Storyboard;

namespace {

// This name is used only inside this file. The gallery scenes are keyed by literal strings, not by
// class identifiers.
constexpr const char* kGalleryStoryboard = "Gallery";

}  // namespace

void registerFundingScenes() {
    Storyboard::registerScene(kMainStoryboard, SetTradViewController::kIdentifier,
                              [] { return std::make_shared<SetTradViewController>(); });
    Storyboard::registerScene(kMainStoryboard, ModTradViewController::kIdentifier,
                              [] { return std::make_shared<ModTradViewController>(); });
    Storyboard::registerScene(kMainStoryboard, MyBalanceController::kIdentifier,
                              [] { return std::make_shared<MyBalanceController>(); });
    Storyboard::registerScene(kMainStoryboard, BindCardController::kIdentifier,
                              [] { return std::make_shared<BindCardController>(); });
    Storyboard::registerScene(kMainStoryboard, RZViewController::kIdentifier,
                              [] { return std::make_shared<RZViewController>(); });
    Storyboard::registerScene(kMainStoryboard, TiXianViewController::kIdentifier,
                              [] { return std::make_shared<TiXianViewController>(); });
    Storyboard::registerScene(kMainStoryboard, BankTableViewController::kIdentifier,
                              [] { return std::make_shared<BankTableViewController>(); });
    Storyboard::registerScene(kMainStoryboard, CardIntrduceController::kIdentifier,
                              [] { return std::make_shared<CardIntrduceController>(); });
    // These three "SecondStoryboard" scenes are the screens of the forgotten-trade-password flow.
    // `makeMobileNumberVerificationVC` and `MobileNumberVerificationVC` look them up under this
    // storyboard name.
    Storyboard::registerScene(kSecondStoryboard, MobileNumberVerificationVC::kIdentifier,
                              [] { return std::make_shared<MobileNumberVerificationVC>(); });
    Storyboard::registerScene(kSecondStoryboard, AuthenticationVC::kIdentifier,
                              [] { return std::make_shared<AuthenticationVC>(); });
    Storyboard::registerScene(kSecondStoryboard, newTradePwdVC::kIdentifier,
                              [] { return std::make_shared<newTradePwdVC>(); });
    // The screens the account pages create in code, for the tour.
    Storyboard::registerScene(kGalleryStoryboard, "RealBindCard",
                              [] { return std::make_shared<realBindCardViewController>(); });
    // `cardShowViewController` is also created directly by `makeCardShowViewController`. This
    // registration only serves gallery lookups.
    Storyboard::registerScene(kGalleryStoryboard, "CardShow",
                              [] { return std::make_shared<cardShowViewController>(); });
    // What a card binding whose outcome is unknown ends on, when no account centre is beneath.
    Storyboard::registerScene(kGalleryStoryboard, "CashierCheck", [] {
        // The gallery version is fixed to the account-centre way and a fixed title, because a
        // factory takes no arguments.
        return std::make_shared<CashierCheckController>(CashierCheckController::Way::accountCentre,
                                                        "实名绑卡");
    });
    // The city picker's `kIdentifier` is registered here, so an instantiation under "Main" with
    // that identifier finds it.
    Storyboard::registerScene(kMainStoryboard, ChargeViewController::kIdentifier,
                              [] { return std::make_shared<ChargeViewController>(); });
    Storyboard::registerScene(kMainStoryboard, CityTableViewController::kIdentifier,
                              [] { return std::make_shared<CityTableViewController>(); });
    Storyboard::registerScene(kMainStoryboard, TiXianDetailController::kIdentifier,
                              [] { return std::make_shared<TiXianDetailController>(); });
    // The loader ignores its argument and returns a one-element list holding a freshly made view.
    Nib::registerNib(TradePwdView::kNibName, [](const auto&) {
        return std::vector<std::shared_ptr<platform::View>>{TradePwdView::makeFromNib()};
    });
}
