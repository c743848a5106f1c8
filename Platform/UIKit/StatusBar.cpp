#include "Platform/UIKit/StatusBar.h"

#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

Font statusBarClockFont() {
    return Font::boldSystemFont(12);
}

Rect statusBarClockBox(double screenWidth) {
    const Font font = statusBarClockFont();
    // Any time's width: its digits are as wide as one another.
    const double width = TextMeasurer::current().textWidth(codePoints("00:00"), font);
    const double height = font.pointSize();
    return {(screenWidth - width) / 2, (kStatusBarHeight - height) / 2, width, height};
}

}  // namespace platform
