#pragma once

#include <optional>
#include <string>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/View.h"

namespace platform {

// A read-only text: plain (one font and colour) or attributed. Sizes come from the installed
// text measurer. Labels do not take touches unless told to.
class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    const std::string& text() const { return text_; }
    // Setting plain text drops any attributed text.
    void setText(std::string text);
    bool hasAttributedText() const { return attributedText_.has_value(); }
    // The attributed text, or the plain text with the label's font and colour.
    AttributedString attributedText() const;
    void setAttributedText(AttributedString text);

    // Font, colour and alignment apply to the whole text, attributed text included.
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);

    // 0 means as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);
    // A one-line text too wide for the label is drawn in a smaller font, down to the font's
    // size times the minimum scale factor (0, the default, keeps the font's size).
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);
    // A one-line text still too wide (at its smallest font) takes the free room beside the
    // label before it is cut: a figure shows whole (see fitText in LabelFitting.h).
    bool widensIntoFreeSpace() const { return widensIntoFreeSpace_; }
    void setWidensIntoFreeSpace(bool widens);
    // The width at which the intrinsic size wraps a multi-line text (0: no wrapping).
    double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width) { preferredMaxLayoutWidth_ = width; }

    // The lines as shown in the current bounds (at the shrunk font, in the widened box, when
    // the label fits its text so: fitText).
    TextLayout textLayout() const;
    // The text's size wrapped at `size.width` (a single-line label never wraps), rounded up to
    // whole points; zero for an empty text.
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;

private:
    TextLayout layoutText(double maxWidth) const;
    void textDidChange();

    std::string text_;
    std::optional<AttributedString> attributedText_;
    Font font_;
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Natural;
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::TruncatingTail;
    bool adjustsFontSize_ = false;
    double minimumScaleFactor_ = 0;
    bool widensIntoFreeSpace_ = false;
    double preferredMaxLayoutWidth_ = 0;
};

}  // namespace platform
