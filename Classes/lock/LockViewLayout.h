#pragma once

#include <array>

#include "Platform/UIKit/Geometry.h"

// Where the parts of the gesture grid's view stand in a view of a given size.
//
// The interface file lays the view out for a 375-point-wide phone, its content within the top
// 603 points (a 667-point screen less the bars, so that the grid and its buttons also show whole
// below a navigation bar). On another size the layout follows as the file's autoresizing would:
// what it centres stays centred across the width, the buttons at its sides keep their margins,
// and top to bottom the content is scaled by the narrower of the two rooms, the width's share of
// 375 or the height's share of 603. At 375 points wide and 603 or more high that is the file's
// own layout; on a 320-point phone below a bar the grid closes up and its points shrink, on a
// 414-point phone they grow. Texts keep their fonts and their boxes.
struct LockViewLayout {
    static constexpr double kDesignWidth = 375;
    static constexpr double kContentHeight = 603;

    platform::Rect face;                   // the avatar
    platform::Rect phone;                  // the masked mobile number
    platform::Rect trace;                  // the small preview of the last pattern
    platform::Rect title;                  // the title line
    std::array<platform::Rect, 9> points;  // the grid, row by row
    platform::Rect reset;                  // 重新绘制
    platform::Rect forget;                 // 忘记手势密码, at the left
    platform::Rect other;                  // 其他账号登录, at the right

    static LockViewLayout forSize(platform::Size size);
    // How much the file's layout is scaled in a view of this size.
    static double scale(platform::Size size);
};
