/*
 * Registers the account screens as factories of the Main storyboard and looks up a scene for a
 * screen to open. Registration must run before any instantiateAccountScene call, because the
 * lookup goes through the shared registry. The opener's own storyboard wins when it has registered
 * the same identifier; otherwise Main is used.
 */
#include "Classes/account/AccountScenes.h"

#include <memory>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/AssetScenes.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/account/RedeemDetailController.h"
#include "Classes/account/RedeemRecordController.h"
#include "Classes/account/RedeemRootRecordController.h"
#include "Classes/account/RedeemViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/account/tablTableViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"

void registerAccountScenes() {
    // The asset scenes are registered first, through their own registration function.
    registerAssetScenes();
    platform::Storyboard::registerScene(kMainStoryboard, "PersonalViewController",
                                        [] { return std::make_shared<PersonalViewController>(); });
    // The older account table and the account centre are reached through the interface file only.
    platform::Storyboard::registerScene(kMainStoryboard, tablTableViewController::kIdentifier,
                                        [] { return std::make_shared<tablTableViewController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, AccountViewController::kIdentifier,
                                        [] { return std::make_shared<AccountViewController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, "TradRecordController",
                                        [] { return std::make_shared<TradRecordController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, kRedeemViewScene,
                                        [] { return std::make_shared<RedeemViewController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, kRedeemDetailScene,
                                        [] { return std::make_shared<RedeemDetailController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, kRedeemRecordScene,
                                        [] { return std::make_shared<RedeemRecordController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, kRedeemRootRecordScene,
                                        [] { return std::make_shared<RedeemRootRecordController>(); });
}

std::shared_ptr<platform::ViewController> instantiateAccountScene(const platform::ViewController& opener,
                                                                  const char* identifier) {
    auto storyboard = opener.storyboard();
    const auto& registry = platform::StoryboardRegistry::shared();
    // Falls back when the opener has no storyboard or its storyboard lacks the identifier. For
    // example, an opener from "Gallery" asking for "ModPwdViewController" gets Main's scene, if
    // Main has it.
    if (!storyboard || !registry.hasScene(storyboard->name(), identifier)) {
        // Returns null rather than attempting an instantiation when Main lacks the scene too.
        if (!registry.hasScene(kMainStoryboard, identifier)) return nullptr;
        storyboard = platform::Storyboard::named(kMainStoryboard);
    }
    // Creates a new controller on every call.
    return storyboard->instantiateViewControllerWithIdentifier(identifier);
}
