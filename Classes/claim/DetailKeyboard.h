#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

// The keyboard of the claim detail page's fields: the "完成" button laid over its lower-left
// corner (the decimal pad has no return key), and the shift of the page's view that keeps the
// field being edited above it.
class DetailKeyboard {
public:
    // The room the keyboard takes below a field.
    static constexpr double kShiftThreshold = 250;

    // `finish` runs on a tap on "完成".
    explicit DetailKeyboard(std::function<void()> finish);

    // Lays the button over the keyboard, on the keyboard's window (the application's second
    // window), else on `page`'s window for `page`: a screen presented over the page covers it.
    void showDoneButton(platform::ViewController& page);
    void hideDoneButton();
    void removeDoneButton();

    // Moves `root` up so that `field` stays above the keyboard, and back when the editing ends.
    void shiftViewForEditing(platform::View& root, platform::TextField& field);
    void restoreViewAfterEditing(platform::View& root);

private:
    std::function<void()> finish_;
    // The "完成" button; its window holds it.
    std::weak_ptr<platform::Button> doneInKeyboardButton;
    int64_t prewTag = 0;  // -1: the field needed no shift; 1: the view was moved up
    float prewMoveY = 0;
};
