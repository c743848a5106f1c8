#pragma once

#include <QPainterPath>

#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/Path.h"

namespace render {

// The Qt path of a platform path. Arcs follow the platform: angles in radians with y growing
// downwards, `clockwise` as seen on the screen, a sweep of a whole turn or more drawing the
// full circle, and a line from the current point to the arc's start.
QPainterPath qtPath(const platform::Path& path, platform::FillRule rule = platform::FillRule::NonZero);

// The sweep an arc element draws, in radians (positive: clockwise on the screen).
double arcSweep(double startAngle, double endAngle, bool clockwise);

}  // namespace render
