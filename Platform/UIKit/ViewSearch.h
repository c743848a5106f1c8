#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/View.h"

namespace platform {

// Finding views by what a user sees, for the screen-test driver and the tour.

// The views inside `root` that show, back to front (a view before the views inside it): not
// hidden, not transparent (alpha under 0.01), inside no hidden or transparent ancestor. None
// when `root` itself does not show.
std::vector<std::shared_ptr<View>> showingViews(const View& root);

// The texts a view shows by itself: a button its current title, a text field its text and its
// placeholder, a label its text. A button's title label adds nothing of its own (the button
// shows that text), while any other label inside a button counts.
std::vector<std::string> shownTexts(const View& view);

}  // namespace platform
