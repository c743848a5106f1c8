#pragma once

#include <memory>
#include <vector>

#include "Classes/ui/PiechartModel.h"
#include "Classes/ui/ShapeLayer.h"
#include "Platform/UIKit/Path.h"
#include "Platform/UIKit/View.h"

// A ring split into coloured segments laid end to end from 12 o'clock, counter-clockwise, over
// a light grey full circle; with animation each segment grows into place over one second, all
// at the same time. Shares are taken as they come: past a full circle the segments stop at its
// end, and a gap is left where they add up to less. The shares are only angles for drawing.
class PiechartDetchView : public platform::View {
public:
    static constexpr const char* kAnimationKey = "strokeEnd";

    // Builds the whole chart at once; the caller adds it to a view.
    PiechartDetchView(const platform::Rect& frame, double strokeWidth, const platform::Color& color,
                      std::vector<PiechartModel> perArray, bool animation);

    const std::shared_ptr<ShapeLayer>& bgCircleLayer() const { return bgCircleLayer_; }
    const platform::Path& circlePath() const { return circlePath_; }
    // Not used by this chart.
    const std::shared_ptr<ShapeLayer>& percentLayer() const { return percentLayer_; }
    double strokeWidth() const { return strokeWidth_; }
    // Stored only: the segments take their colours from their models.
    const platform::Color& percentColor() const { return percentColor_; }
    const std::vector<PiechartModel>& perArray() const { return perArray_; }
    const std::vector<std::shared_ptr<ShapeLayer>>& layerArray() const { return layerArray_; }
    bool isAnimation() const { return isAnimation_; }
    void setIsAnimation(bool animation) { isAnimation_ = animation; }

    // The circle every layer strokes: centred, radius (smaller side - 10) / 2, from 12 o'clock
    // once round counter-clockwise.
    static platform::Path circlePathFor(const platform::Rect& bounds, double radiusReduction);
    // A layer that strokes `path` across the chart's `bounds` in `color`, unfilled.
    static std::shared_ptr<ShapeLayer> ringLayer(const platform::Rect& bounds, const platform::Path& path,
                                                 const platform::Color& color, double lineWidth);
    // The end of the animations: nothing to do but say so.
    static void animationDidStop(bool finished);

private:
    void buildBGCircleLayer();
    void addShowPercentLayer();
    void percentAnimationEveryLayer(ShapeLayer& layer);

    std::shared_ptr<ShapeLayer> bgCircleLayer_;
    platform::Path circlePath_;
    std::shared_ptr<ShapeLayer> percentLayer_;
    double strokeWidth_ = 0;
    platform::Color percentColor_;
    std::vector<PiechartModel> perArray_;
    std::vector<std::shared_ptr<ShapeLayer>> layerArray_;
    bool isAnimation_ = false;
};
