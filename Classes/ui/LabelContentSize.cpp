/*
 * Measures and adjusts labels against their frames: contentSize lays the text out at the frame's
 * width and keeps only the lines whose heights fit, while the other three change a label's frame
 * or line settings so its text shows whole or is cut to what its height holds.
 */
#include "Classes/ui/LabelContentSize.h"

#include <algorithm>
#include <cmath>

#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

Size contentSize(const Label& label) {
    const Rect frame = label.frame();
    TextLayoutOptions options;
    options.maxWidth = frame.width();
    options.lineBreakMode = label.lineBreakMode();
    const AttributedString text = label.attributedText();
    const TextMeasurer& measurer = TextMeasurer::current();
    TextLayout layout = measurer.layout(text, label.font(), options);

    // Keep the lines that fit in the frame's height.
    double height = 0;
    int fitting = 0;
    for (size_t i = 0; i < layout.lineHeights.size(); ++i) {
        const double next = height + layout.lineHeights[i];
        // The first line is kept even when it is taller than the frame; line heights 20, 20, 20 in
        // a 45-point frame keep two lines.
        if (fitting > 0 && next > frame.height()) break;
        height = next;
        ++fitting;
    }
    // Fewer lines fit than the layout made, so laying out again with that line limit gives the cut
    // size.
    if (fitting > 0 && size_t(fitting) < layout.lines.size()) {
        options.numberOfLines = fitting;
        layout = measurer.layout(text, label.font(), options);
    }
    return layout.size;
}

void growToHoldText(platform::Label& label) {
    const platform::Rect frame = label.frame();
    const double needed = std::ceil(label.sizeThatFits({frame.width(), 0}).height);
    if (needed > frame.height()) label.setFrame({frame.x(), frame.y(), frame.width(), needed});
}

void widenToHoldText(platform::Label& label) {
    const platform::Rect frame = label.frame();
    const double needed = std::ceil(label.sizeThatFits({}).width);
    if (needed > frame.width()) label.setFrame({frame.x(), frame.y(), needed, frame.height()});
}

void keepLinesWithinHeight(platform::Label& label) {
    const double lineHeight = TextMeasurer::current().lineHeight(label.font());
    // A hair of slack: a frame made to hold three lines holds three.
    const int lines = lineHeight > 0 ? int(std::floor((label.frame().height() + 0.5) / lineHeight)) : 1;
    label.setNumberOfLines(std::max(1, lines));
    label.setLineBreakMode(LineBreakMode::TruncatingTail);
}
