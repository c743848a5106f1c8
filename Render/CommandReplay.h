#pragma once

#include "Platform/UIKit/GraphicsContext.h"

class QPainter;

namespace render {

class ImagePainter;

// Replays the commands a view's drawRect recorded, in the view's coordinates: fills and
// strokes of paths with their colours, widths, caps, joins and fill rules, texts at a point or
// in a rectangle, images.
void replayCommands(QPainter& painter, const platform::GraphicsContext& context, ImagePainter& images);

}  // namespace render
