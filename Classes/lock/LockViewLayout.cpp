/*
 * Computes each part's frame for a view size from the interface file's design values. scale picks
 * one factor. forSize moves each box's centre with that factor, horizontally from the view's
 * middle and vertically from the top, and then decides per part whether the box itself scales
 * (avatar, grid points), spans the view's width (phone and title lines) or keeps the file's size
 * (preview and text buttons). The two side buttons then get the file's margins back.
 */
#include "Classes/lock/LockViewLayout.h"

#include <algorithm>

using platform::Rect;
using platform::Size;

namespace {

// The interface file's values, on its 375-point-wide view.
constexpr double kCentreX = LockViewLayout::kDesignWidth / 2;
constexpr Rect kFace{142.5, 40, 90, 90};
constexpr double kPhoneTop = 140, kPhoneHeight = 20;
constexpr double kTraceSide = 44, kTraceTop = 100;
constexpr double kTitleTop = 172, kTitleHeight = 24;
constexpr double kPointSize = 64;
constexpr double kPointPitch = 100;  // centre to centre
constexpr double kFirstPointCentreY = 270;
constexpr Rect kReset{137.5, 510, 100, 30};
constexpr Rect kForget{20, 555, 130, 30};
constexpr Rect kOther{225, 555, 130, 30};

}  // namespace

double LockViewLayout::scale(Size size) {
    // A view not yet sized gets the file's own scale, rather than a zero or negative one that
    // would shrink every part to nothing.
    if (size.width <= 0 || size.height <= 0) return 1;
    // On 320 by 559, 320 / 375 = 0.853 and 559 / 603 = 0.927, so s = 0.853. On 414 by 736 the
    // result is 1.104, limited by the width.
    return std::min(size.width / kDesignWidth, size.height / kContentHeight);
}

LockViewLayout LockViewLayout::forSize(Size size) {
    const double s = scale(size);
    const double centreX = size.width / 2;
    // A box of the file, its centre moved with the scaled content: across the width from the
    // middle, down from the top.
    const auto centred = [&](double fileCentreX, double fileCentreY, double width, double height) {
        // Horizontal offsets are scaled from the middle. At s = 0.853 on a 320-wide view, the left
        // column's file centre of 87.5 lands at 160 + (87.5 - 187.5) × 0.853 = 74.7.
        const double x = centreX + (fileCentreX - kCentreX) * s;
        // Vertical positions are scaled from the top: the first row's centre of 270 becomes 230.3
        // at s = 0.853.
        const double y = fileCentreY * s;
        return Rect{x - width / 2, y - height / 2, width, height};
    };
    const auto keepingSize = [&](const Rect& file) {
        return centred(file.midX(), file.midY(), file.width(), file.height());
    };

    LockViewLayout layout;
    // The avatar's centre (187.5, 85) lies on the middle line, and its side scales with s.
    layout.face = centred(kFace.midX(), kFace.midY(), kFace.width() * s, kFace.height() * s);
    // The line spans the whole view, while its height stays 20.
    layout.phone = centred(kCentreX, kPhoneTop + kPhoneHeight / 2, size.width, kPhoneHeight);
    layout.trace = centred(kCentreX, kTraceTop + kTraceSide / 2, kTraceSide, kTraceSide);
    layout.title = centred(kCentreX, kTitleTop + kTitleHeight / 2, size.width, kTitleHeight);
    for (int i = 0; i < int(layout.points.size()); ++i) {
        // i % 3 - 1 gives the columns -1, 0 and 1, and i / 3 the rows 0 to 2. For i = 5 the centre
        // is (287.5, 370) before scaling.
        const double x = kCentreX + (i % 3 - 1) * kPointPitch;
        const double y = kFirstPointCentreY + (i / 3) * kPointPitch;
        layout.points[i] = centred(x, y, kPointSize * s, kPointSize * s);
    }
    layout.reset = keepingSize(kReset);
    // The two ways out keep their margins from the sides.
    layout.forget = keepingSize(kForget);
    // The left margin stays at the file's 20 points whatever the width, and only the vertical
    // place comes from keepingSize.
    layout.forget.origin.x = kForget.x();
    layout.other = keepingSize(kOther);
    // The right margin is 375 - 355 = 20. On a 320-wide view x = 320 - 20 - 130 = 170.
    layout.other.origin.x = size.width - (kDesignWidth - kOther.maxX()) - kOther.width();
    return layout;
}
