#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/View.h"

// What the app's small dialogs share: a white 260 x 180 card with a title over a detail text,
// that pops in and out, and whose buttons (the dialog's own) sit along the bottom edge. A detail
// too long for that card (a server's reason of any length) makes the card taller, downward from
// its top edge, as far as the screen lets it; past that the detail scrolls between the title and
// the buttons.
class TitledDialogView : public platform::View {
public:
    static constexpr double kMargin = 15;
    static constexpr double kButtonHeight = 36;
    // The card's height while its detail fits in it.
    static constexpr double kHeight = 180;
    // What a grown card leaves free between its bottom edge and the screen's.
    static constexpr double kScreenMargin = 20;

    // Takes the height its detail needs where it stands, then pops in (0.25 s); the caller has
    // added the dialog to a view.
    void show();
    // Pops out (0.3 s), then leaves its superview.
    void dismiss();

    std::shared_ptr<platform::Label> titleLable() const { return titleLable_.lock(); }
    // Held by a scroll view below the title.
    std::shared_ptr<platform::Label> detailLable() const { return detailLable_.lock(); }

protected:
    // The card with its title and detail labels; the dialog adds its buttons after them.
    TitledDialogView();

    void roundCorners();
    // Sets the title, and the detail with `lineSpacing` added over all of it (to `detail` too);
    // the card takes the height the detail needs, scrolled back to the detail's start.
    void setTitleAndDetail(const std::string& title, platform::AttributedString& detail, double lineSpacing);
    // The title's frame across the card, `inset` in from each side past the margin.
    void placeTitle(double inset);
    // The detail below the title, as tall as its text within the room above the buttons (which
    // stand `kMargin` above the bottom edge), scrolling when the text needs more; returns the
    // buttons' top.
    double placeDetailAboveButtons();
    // Runs a button's action; a copy, since the action may replace itself.
    static void run(const std::function<void()>& action);

private:
    // The card's height: kHeight, or what the detail and the buttons below it need, up to the
    // screen's bottom less kScreenMargin. The top edge stays where it is; the subviews are laid
    // out at once, so that no later layout pass decides the card's size.
    void fitHeightToDetail();
    // The detail's text height at the card's width.
    double detailTextHeight() const;
    // The lowest the card's bottom edge may reach, in its superview's coordinates (the screen's
    // while it is in no window).
    double lowestBottom() const;

    std::weak_ptr<platform::Label> titleLable_;
    std::weak_ptr<platform::ScrollView> detailScroll_;
    std::weak_ptr<platform::Label> detailLable_;
};
