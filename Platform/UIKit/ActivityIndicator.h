/*
 * Declares the spinner view and its three styles. It ties visibility to animation: startAnimating
 * and stopAnimating only set a flag and the hidden state, and the style sets the size.
 */
#pragma once

#include <optional>

#include "Platform/UIKit/View.h"

namespace platform {

enum class ActivityIndicatorStyle { WhiteLarge, White, Gray };

// The spinning wheel. While stopped it hides itself, unless told not to.
class ActivityIndicator : public View {
public:
    explicit ActivityIndicator(ActivityIndicatorStyle style = ActivityIndicatorStyle::White);

    ActivityIndicatorStyle style() const { return style_; }
    void setStyle(ActivityIndicatorStyle style);
    const std::optional<Color>& color() const { return color_; }
    // Unlike setStyle, this stores the colour without asking for a redisplay.
    void setColor(std::optional<Color> color) { color_ = std::move(color); }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    Size sizeThatFits(Size size) const override;
    // The proposed size is ignored, so this is the style's fixed size.
    Size intrinsicContentSize() const override { return sizeThatFits({}); }

private:
    ActivityIndicatorStyle style_;
    std::optional<Color> color_;
    // Defaults to true, so a new indicator stays hidden until startAnimating.
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

}  // namespace platform
