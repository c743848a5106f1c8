#pragma once

#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/StatusBar.h"

// The app's shared sizes, beside its colours in Palette.h. A size lives here when several screens
// mean the same thing by it, so that the thing has one name; a size one screen alone lays out with
// stays a named constant in that screen.
namespace Metrics {

// The status bar and the navigation bar together: what a pushed page's view starts below, and how
// far an overlay reaches up to cover them.
inline constexpr double kBarsHeight = platform::kStatusBarHeight + platform::NavigationBar::kHeight;

// The rounding of the app's buttons, panels and fields.
inline constexpr double kCornerRadius = 5;

// The smallest a figure's font shrinks to, as a share of its size, before the figure takes the
// room beside its label.
inline constexpr double kFigureMinimumScale = 0.5;

// The smallest font a name shrinks to (a fund period's, a claim's, a column's), in points,
// before it is cut: what tells a row from its neighbours stays in sight while a smaller font
// still shows it.
inline constexpr double kNameFontFloor = 10;

// The least room kept between a server's text (a name, a tag) and the text beside it on its
// line: a text that needs more ends in "…" short of it. As much as a figure that widens keeps
// from its neighbours (the letters' own side bearings add to it).
inline constexpr double kTextGap = 2;

}  // namespace Metrics
