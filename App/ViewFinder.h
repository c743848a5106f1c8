#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {
class View;
}

// Finds what a user would tap by what it shows: the front-most visible view whose text is
// `text` (a label's text, a button's title, a text field's text or placeholder, a segment's
// title), looking through a window's tree back to front.
std::shared_ptr<platform::View> findViewShowing(platform::View& root, const std::string& text);

// The same for a picture without a text (a close button's "×"): the front-most visible view
// that shows the bundle image `name` (an image view's image, a button's image or background
// image), with or without its ".png".
std::shared_ptr<platform::View> findViewShowingImage(platform::View& root, const std::string& name);

// The switch in the row of a text (a settings row's caption, the front-most view showing
// `text`): in a table, the front-most visible switch of the cell that holds the caption;
// elsewhere, the front-most visible switch level with it (their heights on the screen overlap)
// in the innermost of its superviews that holds one. Null when the text does not show or its row
// has no switch: a switch of another row is never taken for it.
std::shared_ptr<platform::View> findSwitchBeside(platform::View& root, const std::string& text);

// Where a finger goes to draw `digits` on the front-most visible gesture grid: the centre of
// each of its points by its tag (1 to 9, row by row), in the root's coordinates. Empty when no
// grid shows or it has no point for a digit.
std::vector<platform::Point> patternPath(platform::View& root, const std::string& digits);

// Every text the visible views of the tree show, back to front (for messages).
std::vector<std::string> visibleTexts(platform::View& root);
