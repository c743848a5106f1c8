/*
 * Reads the main screen on each call; s uses the shorter side, so both orientations give the same
 * s.
 */
#include "Classes/account/MyTableMetrics.h"

#include <algorithm>

#include "Platform/UIKit/Screen.h"

MyTableMetrics::Screen MyTableMetrics::screen() {
    const auto bounds = platform::Screen::main().bounds();
    return {bounds.width(), std::min(bounds.width(), bounds.height()) / 320};
}
