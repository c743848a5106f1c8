#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

namespace platform {

// Digits that roll to their new values when the text changes: one column per character,
// `characterWidth` points wide, each a centred label in the view's font and colour. The view is
// as wide as its columns (its origin and height stay), so a caller may create it with width 0.
//
// A change rolls each column whose character changed (or that is new): the column is recorded
// as the keyed animation "roll" of `animationDuration` seconds; the new text shows at once.
//
//   auto rate = std::make_shared<RollingDigitLabel>(Rect{113, 53, 0, font.lineHeight()});
//   rate->setFont(font);
//   rate->setCharacterWidth(30);
//   rate->setAnimationDuration(0.8);
//   rate->setTextColor(Color::rgb255(236, 106, 0));
//   rate->setText("12");
class RollingDigitLabel : public View {
public:
    static constexpr const char* kRollAnimation = "roll";

    RollingDigitLabel();
    explicit RollingDigitLabel(const Rect& frame);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    double characterWidth() const { return characterWidth_; }
    void setCharacterWidth(double width);
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }

    // One label per character, left to right.
    const std::vector<std::shared_ptr<Label>>& columns() const { return columns_; }

    void layoutSubviews() override;

private:
    void fitWidth();

    std::string text_;
    Font font_;
    Color textColor_ = Color::black();
    double characterWidth_ = 20;
    double animationDuration_ = 0.5;
    std::vector<std::shared_ptr<Label>> columns_;
};

}  // namespace platform
