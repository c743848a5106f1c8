#include "Classes/shell/GestureNibs.h"

#include "Classes/shell/LockView.h"
#include "Classes/shell/TipsView.h"
#include "Platform/UIKit/Storyboard.h"

void registerGestureNibs() {
    platform::Nib::registerNib("LockView", [](const auto&) {
        return std::vector<std::shared_ptr<platform::View>>{LockView::makeFromNib()};
    });
    platform::Nib::registerNib("TipsView", [](const auto&) {
        return std::vector<std::shared_ptr<platform::View>>{TipsView::makeFromNib()};
    });
}
