#pragma once

// The sizes of the 我的 tab's page and its four code-built cells, in one place. The cells lay
// out against the main screen's width W (they fill it) and scale some margins and widths by
// s = min(W, H) / 320: 1 on a 320-point-wide phone, 1.171875 on a 375-point one.
namespace MyTableMetrics {

// Row and header heights of the page's four sections, in points.
inline constexpr double kRowHeights[] = {160, 206, 134, 110};
inline constexpr double kHeaderHeights[] = {0, 10, 10, 10};

// The header cell: the avatar and name area above the two buttons.
inline constexpr double kAccountAreaHeight = 110;
inline constexpr double kAvatarSide = 70;
inline constexpr double kLowerButtonHeight = 50;

// The assets cell: the total's band, and the grid's quarters below it.
inline constexpr double kTotalBandHeight = 72;
inline constexpr double kQuarterHeight = 67;

// The services cell: the charity banner and the hotline band.
inline constexpr double kBannerHeight = 50;
inline constexpr double kHotlineBandHeight = 40;

struct Screen {
    double W;  // the main screen's width
    double s;  // min(W, H) / 320
};
// The main screen's, read when a cell is laid out.
Screen screen();

}  // namespace MyTableMetrics
