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

// Every text the visible views of the tree show, back to front (for messages).
std::vector<std::string> visibleTexts(platform::View& root);
