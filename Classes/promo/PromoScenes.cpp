#include "Classes/promo/PromoScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/promo/ActiveController.h"
#include "Platform/UIKit/Storyboard.h"

void registerPromoScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "ActiveController",
                                        [] { return std::make_shared<ActiveController>(); });
}
