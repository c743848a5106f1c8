/*
 * Registers code-built factories, so that loading the "LockView" or "TipsView" interface files, or
 * the main storyboard's "GestureGuideViewController" scene, builds those classes. Loads of those
 * names find these factories only after this has run.
 */
#include "Classes/shell/GestureNibs.h"

#include "Classes/shell/GestureGuideViewController.h"
#include "Classes/shell/LockView.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/shell/TipsView.h"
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
