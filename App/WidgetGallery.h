#pragma once

#include <memory>

#include "Platform/UIKit/ScrollView.h"

// A debug page of the app's own widgets, one under the other in a scroll view: the sold-share
// rings at 0, 45 and 100 %, the animated ring, both ring charts, a running countdown, the
// confirm and tip dialogs, the password field, the background cover, the pop-up box and the
// share sheet. For looking at them (the tour's snapshots), not for users.
namespace WidgetGallery {

// The scroll view with every widget, `width` points wide, its content size set.
std::shared_ptr<platform::ScrollView> make(const platform::Rect& frame);

}  // namespace WidgetGallery
