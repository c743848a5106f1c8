#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// What the app's small dialogs share: a white 260 x 180 card with a title over a detail text,
// that pops in and out, and whose buttons (the dialog's own) sit along the bottom edge.
class TitledDialogView : public platform::View {
public:
    static constexpr double kMargin = 15;
    static constexpr double kButtonHeight = 36;

    // Pops in (0.25 s); the caller has added the dialog to a view.
    void show();
    // Pops out (0.3 s), then leaves its superview.
    void dismiss();

    std::shared_ptr<platform::Label> titleLable() const { return titleLable_.lock(); }
    std::shared_ptr<platform::Label> detailLable() const { return detailLable_.lock(); }

protected:
    // The card with its title and detail labels; the dialog adds its buttons after them.
    TitledDialogView();

    void roundCorners();
    // Sets the title, and the detail with `lineSpacing` added over all of it (to `detail` too).
    void setTitleAndDetail(const std::string& title, platform::AttributedString& detail, double lineSpacing);
    // The title's frame across the card, `inset` in from each side past the margin.
    void placeTitle(double inset);
    // The detail below the title, sized to fit its text within the room above the buttons
    // (which stand `kMargin` above the bottom edge); returns the buttons' top.
    double placeDetailAboveButtons();
    // Runs a button's action; a copy, since the action may replace itself.
    static void run(const std::function<void()>& action);

private:
    std::weak_ptr<platform::Label> titleLable_;
    std::weak_ptr<platform::Label> detailLable_;
};
