#pragma once

#include <memory>

#include "Classes/ui/ShapeLayer.h"
#include "Platform/UIKit/Path.h"
#include "Platform/UIKit/View.h"

// One coloured arc over a light grey full circle for a single share (0.0 to 1.0), from
// 12 o'clock counter-clockwise; with animation it grows into place over two seconds.
class PiechartView : public platform::View {
public:
    static constexpr const char* kAnimationKey = "strokeEnd";

    PiechartView(const platform::Rect& frame, double strokeWidth, const platform::Color& color,
                 double percent, bool animation);

    const std::shared_ptr<ShapeLayer>& bgCircleLayer() const { return bgCircleLayer_; }
    const platform::Path& circlePath() const { return circlePath_; }
    const std::shared_ptr<ShapeLayer>& percentLayer() const { return percentLayer_; }
    double strokeWidth() const { return strokeWidth_; }
    const platform::Color& percentColor() const { return percentColor_; }
    double persentShow() const { return persentShow_; }
    bool isAnimation() const { return isAnimation_; }
    void setIsAnimation(bool animation) { isAnimation_ = animation; }

private:
    void addShowPercentLayer();
    void percentAnimation();

    std::shared_ptr<ShapeLayer> bgCircleLayer_;
    platform::Path circlePath_;
    std::shared_ptr<ShapeLayer> percentLayer_;
    double strokeWidth_ = 0;
    platform::Color percentColor_;
    double persentShow_ = 0;
    bool isAnimation_ = false;
};
