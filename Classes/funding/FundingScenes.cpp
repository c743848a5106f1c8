#include "Classes/funding/FundingScenes.h"

#include <memory>

#include "Classes/funding/SetTradViewController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"

void registerFundingScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "SetTradViewController",
                                        [] { return std::make_shared<SetTradViewController>(); });
}
