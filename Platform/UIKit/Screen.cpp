#include "Platform/UIKit/Screen.h"

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

detail::ProcessSlot<Screen>& slot() {
    static detail::ProcessSlot<Screen> s;
    return s;
}

}  // namespace

Screen& Screen::main() {
    return *slot().get();
}
std::shared_ptr<Screen> Screen::mainShared() {
    return slot().get();
}
void Screen::installMain(std::shared_ptr<Screen> screen) {
    slot().install(std::move(screen));
}

}  // namespace platform
