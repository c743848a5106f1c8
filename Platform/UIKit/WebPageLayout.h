#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Platform/UIKit/HtmlDocument.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

namespace platform {

// The look of a laid-out page, in one place.
struct WebPageStyle {
    static constexpr double kMargin = 16;        // left, right, top and bottom of the page
    static constexpr double kBlockSpacing = 10;  // between blocks
    static constexpr double kLineSpacing = 4;    // between lines of a block
    static constexpr double kBodyFontSize = 15;
    static constexpr double kFieldHeight = 40;
    static constexpr double kButtonHeight = 44;
    static constexpr double kCornerRadius = 5;
    static double headingFontSize(int level);  // h1..h6
    static Color textColor();
    static Color linkColor();
    static Color buttonColor();
    static Color fieldBorderColor();
};

// A page laid out as ordinary views: labels for text, buttons for links and submit buttons
// (links the page styles as buttons, and submits, fill the width), text fields for inputs
// (secure for passwords). Hidden fields get no view.
struct WebPageLayout {
    std::shared_ptr<View> content;  // the page's width; its height fits the content
    // The text field of each visible input of the document.
    std::map<const HtmlItem*, std::shared_ptr<TextField>> fields;
    // The view of each block's first item, in block order (where a heading sits, for instance).
    std::vector<std::shared_ptr<View>> blockViews;

    struct Actions {
        std::function<void(const HtmlItem& link)> followLink;
        std::function<void(const HtmlItem& submit)> submit;
    };

    // `document` must outlive the views' actions, which hand out its items.
    static WebPageLayout make(const HtmlDocument& document, double width, const Actions& actions);
};

}  // namespace platform
