#pragma once

#include <memory>
#include <string>
#include <vector>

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

// Every text the visible views of the tree show, back to front (for messages).
std::vector<std::string> visibleTexts(platform::View& root);
