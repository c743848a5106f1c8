#include "Classes/purchase/PurchaseScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/purchase/BuyTableViewController.h"
#include "Classes/purchase/BuyViewController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::Storyboard;

void registerPurchaseScenes() {
    // The two older purchase pages: no screen opens them; the opener sets their inputs.
    Storyboard::registerScene(kMainStoryboard, BuyViewController::kIdentifier,
                              [] { return std::make_shared<BuyViewController>(); });
    Storyboard::registerScene(kMainStoryboard, BuyTableViewController::kIdentifier,
                              [] { return std::make_shared<BuyTableViewController>(); });
}
