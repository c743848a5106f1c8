#include "Classes/funding/FundingRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Platform/UIKit/Storyboard.h"

std::shared_ptr<platform::ViewController> makeRealBindCardViewController(const std::string& idNum,
                                                                         const std::string& name) {
    auto bind = std::make_shared<realBindCardViewController>();
    bind->idNum = idNum;
    bind->name = name;
    return bind;
}

std::shared_ptr<platform::ViewController> makeSetTradViewController() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<SetTradViewController>("SetTradViewController");
}
