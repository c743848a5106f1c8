#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/ui/AmountRingPercentLayer.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// How much of a product is sold: a thin circle, a thicker arc over the sold share from
// 12 o'clock, and a text in the centre ("45%"). Screens create it over a placeholder view of
// theirs:
//
//   auto ring = std::make_shared<AmountRing>(Rect{0, 0, side, side});
//   ring->setBackgroundColor(Color::clear());
//   ring->setType(0);
//   ring->setPercent(45, Value("45%"), true);
//   placeholder->addSubview(ring);
//
// The drawing layer takes the ring's size when the ring is created; the value is drawn at
// once (there is no animation).
class AmountRing : public platform::View {
public:
    AmountRing();
    explicit AmountRing(const platform::Rect& frame);

    // The share becomes percent / 100, limited to 0...1. `amount` is the centre text: a text
    // as it is, a number by its string value; anything else shows nothing. `animated` has no
    // effect.
    void setPercent(int32_t percent, const platform::Value& amount, bool animated);

    int64_t type() const { return type_; }
    void setType(int64_t type) { type_ = type; }
    const std::string& amount() const { return amount_; }
    void setAmount(std::string amount) { amount_ = std::move(amount); }
    const std::shared_ptr<platform::Label>& percentLabel() const { return percentLabel_; }
    void setPercentLabel(std::shared_ptr<platform::Label> label) { percentLabel_ = std::move(label); }
    const std::shared_ptr<AmountRingPercentLayer>& percentLayer() const { return percentLayer_; }

    void layoutSubviews() override;

private:
    void setup();

    std::shared_ptr<AmountRingPercentLayer> percentLayer_;
    platform::Value amt_;
    std::shared_ptr<platform::Label> percentLabel_;
    int64_t type_ = 0;
    std::string amount_;
};
