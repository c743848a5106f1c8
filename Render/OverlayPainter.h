#pragma once

#include <QRectF>

#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Render/PaintContext.h"

namespace render {

// The process-wide progress HUD over the whole screen: the mask it asked for, then a dark
// rounded box in the middle with a turning ring (spinner), a check (success), a cross (error)
// or an "i" (info), and the status text under it.
void paintProgressHUD(const platform::ProgressHUD::Item& item, const QRectF& screen, PaintContext& context);

// The status bar across the top 20 points: the time in the middle and the battery on the
// right, dark on a light screen or light on a dark one.
void paintStatusBar(bool lightContent, const QRectF& screen, PaintContext& context);

// The drop-down banner across the top of the screen, coloured by its style, with its title
// and subtitle.
void paintBanner(const platform::Banner::Item& item, const QRectF& screen, PaintContext& context);

}  // namespace render
