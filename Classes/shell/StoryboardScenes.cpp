#include "Classes/shell/StoryboardScenes.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/common/WidgetGalleryViewController.h"
#include "Classes/funding/FundingScenes.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/shell/ShellScenes.h"

void registerStoryboardScenes() {
    registerShellScenes();
    registerHomeScenes();
    registerAccountScenes();
    registerFundingScenes();
    registerPromoScenes();
    WidgetGalleryViewController::registerScene();
}
