/*
 * Registers builders under names: each nib name maps to a factory that returns a one-view list
 * made by that type's makeFromNib. The guide scene is bound under the main storyboard. Lookups by
 * these names depend on this having run.
 */
#include "Classes/lock/GestureNibs.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/LockView.h"
#include "Classes/lock/TipsView.h"
#include "Platform/UIKit/Storyboard.h"

void registerGestureNibs() {
    using platform::View;
    platform::Nib::registerNib(
        "LockView", [](const auto&) { return std::vector<std::shared_ptr<View>>{LockView::makeFromNib()}; });
    platform::Nib::registerNib(
        "TipsView", [](const auto&) { return std::vector<std::shared_ptr<View>>{TipsView::makeFromNib()}; });
    platform::Storyboard::registerScene(kMainStoryboard, "GestureGuideViewController",
                                        [] { return std::make_shared<GestureGuideViewController>(); });
}
