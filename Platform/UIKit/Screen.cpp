/*
 * Keeps the process's main screen in one function-local ProcessSlot. main and mainShared read that
 * slot, and installMain replaces its screen. phone finds a size among phones().
 */
#include "Platform/UIKit/Screen.h"

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

detail::ProcessSlot<Screen>& screenSlot() {
    static detail::ProcessSlot<Screen> s;
    return s;
}

}  // namespace

Screen& Screen::main() {
    return *screenSlot().get();
}
std::shared_ptr<Screen> Screen::mainShared() {
    return screenSlot().get();
}
void Screen::installMain(std::shared_ptr<Screen> screen) {
    screenSlot().install(std::move(screen));
}

std::shared_ptr<Screen> Screen::phone(Size points) {
    for (auto& screen : phones()) {
        // Exact size match. 320 x 480 is not in phones(), so it gives null.
        if (screen->bounds().size == points) return screen;
    }
    return nullptr;
}

}  // namespace platform
