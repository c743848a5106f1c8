#pragma once

#include <optional>

#include "Platform/UIKit/Control.h"

namespace platform {

// An on/off switch of the platform's fixed size. A tap flips it and sends ValueChanged;
// setting it in code sends nothing.
class Switch : public Control {
public:
    static constexpr Size kSize{51, 31};

    Switch();
    // Only the origin is taken: a switch keeps its own size.
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    const std::optional<Color>& onTintColor() const { return onTint_; }
    void setOnTintColor(std::optional<Color> color) { onTint_ = std::move(color); }

    void setFrame(const Rect& frame) override;
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return kSize; }

protected:
    void touchUpInside(const Touch& touch) override;

private:
    bool on_ = false;
    std::optional<Color> onTint_;
};

}  // namespace platform
