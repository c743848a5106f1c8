#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "Platform/UIKit/Font.h"

namespace render {

// The Qt font that paints a platform font. Every font, the system font and named ones alike,
// is drawn with one CJK family (Noto Sans CJK SC), so Chinese and Latin text look alike on
// every screen; only the size and the weight (bold when the font is bold) differ. Point sizes
// are kept fractional, hinting and kerning are off, so that the width of a text is the sum of
// its characters' advances at any scale: what the layout measured is what gets painted.
QFont qtFont(const platform::Font& font);

// Metrics of qtFont(font) against the 72 dpi metrics device. Cached per font.
const QFontMetricsF& fontMetrics(const platform::Font& font);

}  // namespace render
