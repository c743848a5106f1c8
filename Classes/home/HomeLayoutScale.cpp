/*
 * Scales home layout by the screen's shorter side over 320, whichever way the screen is turned.
 */
#include "Classes/home/HomeLayoutScale.h"

#include <algorithm>

#include "Platform/UIKit/Screen.h"

double homeLayoutScale() {
    const platform::Rect screen = platform::Screen::main().bounds();
    return std::min(screen.width(), screen.height()) / 320.0;
}
