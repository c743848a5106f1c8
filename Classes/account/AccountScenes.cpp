#include "Classes/account/AccountScenes.h"

#include <memory>

#include "Classes/account/PersonalViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"

void registerAccountScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "PersonalViewController",
                                        [] { return std::make_shared<PersonalViewController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, "TradRecordController",
                                        [] { return std::make_shared<TradRecordController>(); });
}
