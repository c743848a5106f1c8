#pragma once

#include <QRectF>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/TextStyle.h"

class QPainter;

namespace render {

enum class VerticalPlacement { Top, Center };

// A text as a view shows it: the laid-out lines of an attributed text, drawn in a box with
// the view's font, colour and alignment where the text sets none.
struct TextBlock {
    const platform::AttributedString* text = nullptr;
    const platform::TextLayout* layout = nullptr;
    platform::Font font;
    platform::Color color = platform::Color::black();
    platform::TextAlignment alignment = platform::TextAlignment::Natural;
    double lineSpacing = 0;
    VerticalPlacement placement = VerticalPlacement::Center;
};

// Paints the lines of `block.layout` in `box`: each line placed by the alignment and drawn in
// runs of one font and colour, the runs advancing by the installed measurer's widths so
// that the painted text sits where the layout put it.
void paintText(QPainter& painter, const TextBlock& block, const QRectF& box);

// A plain one-line (or line-feed separated) text, laid out with the installed measurer.
void paintPlainText(QPainter& painter, const std::string& text, const platform::Font& font,
                    const platform::Color& color, platform::TextAlignment alignment, const QRectF& box,
                    VerticalPlacement placement = VerticalPlacement::Center, int numberOfLines = 1);

// Where the baseline of a line of `font` lies below the line's top, for a line `lineHeight` high.
double baselineOffset(const platform::Font& font, double lineHeight);

}  // namespace render
