#pragma once

#include <cstdint>

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/View.h"

// The drawing of an AmountRing: a thin orange circle and, over the sold share, a thicker band
// just outside it, from 12 o'clock clockwise. It sits over the whole ring and takes no touches.
class AmountRingPercentLayer : public platform::View {
public:
    AmountRingPercentLayer();
    explicit AmountRingPercentLayer(const platform::Rect& frame);

    // The share of the circle to fill, 0.0 to 1.0.
    double percent() const { return percent_; }
    void setPercent(double percent);
    // A style tag; every value draws the same.
    int64_t type() const { return type_; }
    void setType(int64_t type) { type_ = type; }

    // The radii of the last drawing: the thin circle lies between them.
    int32_t outerRadius() const { return outerRadius_; }
    int32_t innerRadius() const { return innerRadius_; }

    // The layer's drawing entry and its two steps.
    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;
    void DrawAll(platform::GraphicsContext& context);
    void DrawLeft(platform::GraphicsContext& context);

    static platform::Color ringColor() { return Palette::kBrandOrange; }

private:
    platform::Point centre() const;

    double percent_ = 0;
    int64_t type_ = 0;
    int32_t outerRadius_ = 0;
    int32_t innerRadius_ = 0;
};
