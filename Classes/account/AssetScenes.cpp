/*
 * Registers six screen factories in the "Main" storyboard: the asset list, the asset view and four
 * redemption screens. Each scene name from AssetScenes.h maps to a lambda that makes a fresh
 * controller on every call, so no instance is shared between two instantiations.
 * registerAssetScenes must run before any of these scenes is instantiated.
 */
#include "Classes/account/AssetScenes.h"

#include <memory>

#include "Classes/account/AssetListViewController.h"
#include "Classes/account/AssetViewController.h"
#include "Classes/account/ReturnDetailController.h"
#include "Classes/account/ReturnRecordViewController.h"
#include "Classes/account/ReturnRootRecordController.h"
#include "Classes/account/ReturnViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"

void registerAssetScenes() {
    using platform::Storyboard;
    Storyboard::registerScene(kMainStoryboard, kAssetListScene,
                              [] { return std::make_shared<AssetListViewController>(); });
    Storyboard::registerScene(kMainStoryboard, kAssetViewScene,
                              [] { return std::make_shared<AssetViewController>(); });
    Storyboard::registerScene(kMainStoryboard, kReturnViewScene,
                              [] { return std::make_shared<ReturnViewController>(); });
    Storyboard::registerScene(kMainStoryboard, kReturnRootRecordScene,
                              [] { return std::make_shared<ReturnRootRecordController>(); });
    Storyboard::registerScene(kMainStoryboard, kReturnRecordScene,
                              [] { return std::make_shared<ReturnRecordViewController>(); });
    Storyboard::registerScene(kMainStoryboard, kReturnDetailScene,
                              [] { return std::make_shared<ReturnDetailController>(); });
}
