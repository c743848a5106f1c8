/*
 * Builds a segmented ring once, in the constructor: one full-circle path, a light grey layer
 * stroking all of it, then one coloured layer per model stroking only its share. Each segment
 * starts where the shares before it end, so the order of perArray_ is the order round the ring.
 * PiechartView reuses the static path and layer helpers.
 */
#include "Classes/ui/PiechartDetchView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Value.h"

using namespace platform;

PiechartDetchView::PiechartDetchView(const Rect& frame, double strokeWidth, const Color& color,
                                     std::vector<PiechartModel> perArray, bool animation)
    : View(frame),
      strokeWidth_(strokeWidth),
      percentColor_(color),
      perArray_(std::move(perArray)),
      isAnimation_(animation) {
    // The path must exist before either layer is built, since both stroke it.
    circlePath_ = circlePathFor(bounds(), 0);
    buildBGCircleLayer();
    addShowPercentLayer();
}

Path PiechartDetchView::circlePathFor(const Rect& bounds, double radiusReduction) {
    // Example: a 200 by 150 view gives radius (150 - 10) * 0.5 = 70, less radiusReduction.
    const double radius = (std::min(bounds.width(), bounds.height()) - 10) * 0.5 - radiusReduction;
    // Going counter-clockwise from 3π/2 to -π/2 is one full turn from 12 o'clock, so stroke
    // fractions map linearly to angle.
    return Path::arc({bounds.width() / 2, bounds.height() / 2}, radius, 3 * M_PI / 2, -M_PI / 2, false);
}

std::shared_ptr<ShapeLayer> PiechartDetchView::ringLayer(const Rect& bounds, const Path& path,
                                                         const Color& color, double lineWidth) {
    auto layer = std::make_shared<ShapeLayer>();
    layer->setFrame({0, 0, bounds.width(), bounds.height()});
    layer->setPath(path);
    layer->setStrokeColor(color);
    layer->setFillColor(Color::clear());
    layer->setLineWidth(lineWidth);
    return layer;
}

void PiechartDetchView::animationDidStop(bool finished) {
    (void)finished;
    Log::info("动画结束干点什么好呢");
}

void PiechartDetchView::buildBGCircleLayer() {
    bgCircleLayer_ = ringLayer(bounds(), circlePath_, Color::lightGray(), strokeWidth_);
    addSubview(bgCircleLayer_);
}

void PiechartDetchView::addShowPercentLayer() {
    double start = 0.0;
    for (const PiechartModel& model : perArray_) {
        // With shares "0.2" and "0.3", the layers stroke 0 to 0.2 and 0.2 to 0.5.
        const double share = ValueRef(Value(model.perStr)).floatValue();
        auto layer = ringLayer(bounds(), circlePath_, model.color, strokeWidth_);
        layer->setStrokeStart(start);
        layer->setStrokeEnd(start + share);
        addSubview(layer);
        layerArray_.push_back(layer);
        Log::info("the model per is " + model.perStr);
        if (isAnimation_) percentAnimationEveryLayer(*layer);
        start += share;
    }
}

void PiechartDetchView::percentAnimationEveryLayer(ShapeLayer& layer) {
    layer.addStrokeAnimation({kAnimationKey, layer.strokeStart(), layer.strokeEnd(), 1.0}, {},
                             [](bool finished) { animationDidStop(finished); });
}
