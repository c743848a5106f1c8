/*
 * Widens a button to its fitting width when the frame is narrower, keeping the frame's horizontal
 * centre, its top and its height.
 */
#include "Classes/ui/ButtonContentSize.h"

using namespace platform;

void widenToHoldContent(Button& button) {
    const Rect frame = button.frame();
    const double needed = button.sizeThatFits({}).width;
    if (needed > frame.width())
        button.setFrame({frame.midX() - needed / 2, frame.y(), needed, frame.height()});
}
