#pragma once

#include "Platform/UIKit/Button.h"

// Where a frame given for a button is narrower than its image and title need (a close button's
// "×" drawn large in a small box, which the app's font draws a full em wide), the button widens
// about its centre, its top and height kept, so that the glyph stands where the box put it and
// shows whole; a frame that holds its content stays as it is.
void widenToHoldContent(platform::Button& button);
