#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/View.h"

namespace platform {

class Button;
class Window;

enum class AlertActionStyle { Default, Cancel, Destructive };

// A button of an alert or action sheet: its title, style and the action its tap runs.
// Buttons drawn with the app's own images (the styled alert's typed buttons) carry them.
struct AlertButton {
    std::string title;
    AlertActionStyle style = AlertActionStyle::Default;
    std::function<void()> action = {};
    Image backgroundImage = {};
    Image highlightedBackgroundImage = {};
    std::optional<Color> titleColor = {};
};

// The common part of alerts and action sheets: a full-window dimmed cover (it takes every
// touch outside its box, so what lies beneath cannot be tapped) with buttons. show() puts it
// in the application's queue: one popup shows at a time, on the key window.
//
// A tap on a button tells the delegate, takes the popup away, runs the button's action and
// then tells the delegate of the dismissal; the next popup waiting shows.
class PopupView : public View {
public:
    // Returns the new button's index.
    int addButton(AlertButton button);
    int addButton(std::string title, AlertActionStyle style = AlertActionStyle::Default,
                  std::function<void()> action = {});

    const std::vector<AlertButton>& buttons() const { return buttons_; }
    int numberOfButtons() const { return int(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    // The index of the first button with this title, or -1.
    int indexOfButton(const std::string& title) const;
    // The first button of the Cancel style, or -1.
    int cancelButtonIndex() const;
    // The button the user taps for `index`, or null.
    std::shared_ptr<Button> buttonView(int index) const;

    // Queues the popup on the key window (see PopupQueue).
    virtual void show();
    // Shows it in `view`'s window instead of the key window.
    void showInView(const View& view);
    // Takes the popup away (showing or waiting) as if by the button at `index`: the
    // dismissal is told, the button's action does not run.
    void dismissWithClickedButtonIndex(int index, bool animated);
    // Shows now (not waiting behind another).
    bool isVisible() const;
    bool isWaiting() const;
    // Popups always dim and block what lies beneath.
    bool isMasked() const { return true; }

    // The window it shows in when its turn comes: the chosen one, else the key window.
    std::shared_ptr<Window> hostWindow() const;

protected:
    PopupView();
    // The delegate's calls, for the subclasses.
    virtual void didClickButton(int index) { (void)index; }
    virtual void didDismiss(int index) { (void)index; }
    // A button view was made for a new button; the subclass places it.
    virtual void didAddButtonView(const std::shared_ptr<Button>& button, const AlertButton& spec) {
        (void)button, (void)spec;
    }
    // The box that holds the contents (the dimmed cover is the popup itself).
    const std::shared_ptr<View>& box() const { return box_; }

private:
    void buttonTapped(int index);
    void takeAway();

    std::shared_ptr<View> box_;
    std::vector<AlertButton> buttons_;
    std::vector<std::shared_ptr<Button>> buttonViews_;
    std::weak_ptr<Window> chosenWindow_;
};

}  // namespace platform
