/*
 * Manages the decimal pad's done button and the view shift during editing. showDoneButton replaces
 * any earlier button and holds it only weakly, so its window owns it. shiftViewForEditing records
 * in prewTag and prewMoveY whether and how far it moved the root, and restoreViewAfterEditing
 * undoes exactly that, once.
 */
#include "Classes/claim/DetailKeyboard.h"

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

DetailKeyboard::DetailKeyboard(std::function<void()> finish) : finish_(std::move(finish)) {}

void DetailKeyboard::showDoneButton(ViewController& page) {
    const auto windows = Application::shared().windows();
    const std::shared_ptr<Window> keyboardWindow = windows.size() > 1 ? windows[1] : nullptr;
    const std::shared_ptr<Window> pageWindow = page.viewIfLoaded() ? page.viewIfLoaded()->window() : nullptr;
    // With neither window there is nowhere to place the button, and any existing one is left in
    // place.
    if (!keyboardWindow && !pageWindow) return;
    const Rect screen = Screen::main().bounds();
    auto button = Button::withType(ButtonType::Custom);
    // The 73-point height starting at screen height minus 63 runs 10 points past the bottom edge;
    // the button covers the lower-left third.
    button->setFrame({0, screen.height() - 63, screen.width() / 3, 73});
    button->setTitle("完成");
    button->setTitleColor(Color::black());
    button->addAction(ControlEvent::TouchUpInside, [finish = finish_](Control&) { finish(); });
    removeDoneButton();
    if (keyboardWindow) {
        keyboardWindow->addSubview(button);
    } else {
        pageWindow->layOverScreen(button, page);
    }
    doneInKeyboardButton = button;
}

void DetailKeyboard::hideDoneButton() {
    if (const auto button = doneInKeyboardButton.lock()) button->setHidden(true);
}

void DetailKeyboard::removeDoneButton() {
    if (const auto button = doneInKeyboardButton.lock()) button->removeFromSuperview();
}

void DetailKeyboard::shiftViewForEditing(View& root, TextField& field) {
    const float bottom = float(field.convertRectToView(field.bounds(), nullptr).maxY());
    const float room = float(root.frame().height()) - bottom;
    // Example: a root 667 high with the field's bottom at 500 leaves room 167, so the root moves
    // up 83 and grows 83 taller, keeping its bottom edge fixed.
    if (room >= float(kShiftThreshold)) {
        prewTag = -1;
        return;
    }
    prewTag = 1;
    prewMoveY = float(kShiftThreshold) - room;
    View::animateNamed("ResizeView", 0.3, [&] {
        Rect frame = root.frame();
        frame.origin.y -= prewMoveY;
        frame.size.height += prewMoveY;
        root.setFrame(frame);
    });
}

void DetailKeyboard::restoreViewAfterEditing(View& root) {
    // Only a shift that was actually made is undone, and only once, because prewTag returns to 0.
    if (prewTag != 1) return;
    View::animateNamed("ResizeView", 0.3, [&] {
        Rect frame = root.frame();
        frame.origin.y += prewMoveY;
        frame.size.height -= prewMoveY;
        root.setFrame(frame);
    });
    prewTag = 0;
}
