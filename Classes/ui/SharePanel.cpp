/*
 * Builds and runs a bottom sheet in two forms. Each factory makes the full-screen dimmed cover
 * (buildCover) and a panel pinned to the screen's bottom edge at zero height (buildPanel). It then
 * fills the panel with the form's views while adding up SharePanelHeight_, and ends in slideUp,
 * which animates the panel up to that height. Icon taps report through tapImageView or
 * tapGZImageView, list buttons through clickOnButtonWith using the tag each got from
 * postionIndexNumber_. Every one of these paths ends in tappedCancel, which slides the panel away
 * and removes the sheet.
 */
#include "Classes/ui/SharePanel.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

namespace {

// The icon form's fixed panel height; its cancel button, at y 168 and 45 high, ends at 213 inside
// it.
constexpr double kIconPanelHeight = 250;
constexpr double kIconWidth = 60;
constexpr double kIconHeight = 78;
constexpr double kIconTop = 65;
// Every list-form button shares this size at x 30, the same column as that form's 260-wide title
// label.
constexpr double kListButtonWidth = 260;
constexpr double kListButtonHeight = 40;

// Both read the main screen's bounds at each call, so a form uses the size current when it is
// built or animated.
double screenWidth() {
    return Screen::main().bounds().width();
}

double screenHeight() {
    return Screen::main().bounds().height();
}

// A tap on `view` runs `action` on the sheet while it lives.
void onTap(View& view, const std::weak_ptr<SharePanel>& sheet, void (*action)(SharePanel&)) {
    // The closure holds the sheet only weakly, so the recognizer does not keep the sheet alive; a
    // tap after the sheet is gone does nothing.
    view.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([sheet, action](GestureRecognizer&) {
        if (const auto panel = sheet.lock()) action(*panel);
    }));
}

}  // namespace

// Private can only be named inside the class, so every sheet comes from initWithTitle and is owned
// by a shared_ptr.
SharePanel::SharePanel(Private) : View(Screen::main().bounds()) {}

std::shared_ptr<SharePanel> SharePanel::initWithTitle(std::optional<std::string> title,
                                                      std::weak_ptr<SharePanelDelegate> delegate,
                                                      const std::string& cancelButtonTitle,
                                                      const std::vector<std::string>& itemButtonTitles) {
    auto panel = std::make_shared<SharePanel>(Private{});
    panel->buildCover();
    // An expired delegate is not stored; delegate_ then stays empty and every report below is
    // skipped.
    if (!delegate.expired()) panel->delegate_ = std::move(delegate);
    panel->creatButtonsWithTitle(title, cancelButtonTitle, itemButtonTitles);
    return panel;
}

std::shared_ptr<SharePanel> SharePanel::initWithTitle(std::optional<std::string> title,
                                                      std::weak_ptr<SharePanelDelegate> delegate,
                                                      std::optional<std::string> cancelButtonTitle,
                                                      std::optional<std::string> destructiveButtonTitle,
                                                      const std::vector<std::string>& otherButtonTitles) {
    auto panel = std::make_shared<SharePanel>(Private{});
    panel->buildCover();
    if (!delegate.expired()) panel->delegate_ = std::move(delegate);
    panel->creatButtonsWithTitle(title, cancelButtonTitle, destructiveButtonTitle, otherButtonTitles);
    return panel;
}

void SharePanel::buildCover() {
    setFrame(Screen::main().bounds());
    setBackgroundColor(Palette::kDimmingCover);
    setUserInteractionEnabled(true);
    // A tap anywhere on the dimmed cover outside the panel closes the sheet without telling the
    // delegate.
    onTap(*this, weakSelf<SharePanel>(), [](SharePanel& panel) { panel.tappedCancel(); });
}

void SharePanel::buildPanel() {
    // The panel starts as a zero-height strip at the screen's bottom edge; slideUp later grows it
    // upward to SharePanelHeight_.
    backGroundView_ = std::make_shared<View>(Rect{0, screenHeight(), screenWidth(), 0});
    backGroundView_->setBackgroundColor(Palette::kShareSheet);
    // A tap on the panel's own background closes the sheet as well, the same as one on the cover.
    onTap(*backGroundView_, weakSelf<SharePanel>(), [](SharePanel& panel) { panel.tappedCancel(); });
    addSubview(backGroundView_);
}

// Chosen by exact screen pixel size: one size gets 35, two others 27, any other 16. With 16, four
// icons start at x 16, 92, 168 and 244.
double SharePanel::itemGap() {
    const Size pixels = Screen::main().pixelSize();
    if (pixels == Size{1242, 2208}) return 35;
    if (pixels == Size{750, 1334} || pixels == Size{1125, 2001}) return 27;
    return 16;
}

void SharePanel::creatButtonsWithTitle(const std::optional<std::string>& title,
                                       const std::string& cancelButtonTitle,
                                       const std::vector<std::string>& itemButtonTitles) {
    // Flags, height and tag counter are reset so the layout below starts from a known state.
    isHadTitle_ = isHadDestructionButton_ = isHadOtherButton_ = isHadCancelButton_ = false;
    SharePanelHeight_ = kIconPanelHeight;
    postionIndexNumber_ = 0;
    buildPanel();
    const double W = screenWidth();

    // The "x" label has no handler of its own.
    auto close = std::make_shared<Label>(Rect{W - 40, 20, 20, 20});
    close->setText("x");
    close->setTextColor(Color::gray());
    backGroundView_->addSubview(close);

    if (title) {
        isHadTitle_ = true;
        creatShareTitleLabelWith(*title);
    }

    // With no item titles neither icons nor a cancel button are made, and the panel still slides
    // up to 250.
    if (!itemButtonTitles.empty()) {
        const double K = itemGap();
        const size_t count = itemButtonTitles.size();
        const std::weak_ptr<SharePanel> weak = weakSelf<SharePanel>();
        // Only two or four items get icons; any other count leaves the row empty but still builds
        // the cancel button.
        if (count == 4 || count == 2) {
            for (size_t i = 0; i < count; ++i) {
                // Two icons take the middle places of the four-place row.
                const double place = count == 4 ? double(i) : double(i + 1);
                auto icon = std::make_shared<ImageView>(
                    Rect{K + place * (K + kIconWidth), kIconTop, kIconWidth, kIconHeight});
                icon->setImage(Image::named(itemButtonTitles[i]));
                icon->setUserInteractionEnabled(true);
                // Tag and report use i, the caller's order, not the visual place. With two icons x
                // is K + (i + 1)(K + 60), so with K 27 they stand at 114 and 201.
                icon->setTag(int64_t(i));
                const int64_t tag = int64_t(i);
                // A four-icon row reports through didClickOnShareButtonIndex, a two-icon row
                // through didClickOnGZButtonIndex.
                const bool four = count == 4;
                icon->addGestureRecognizer(
                    std::make_shared<TapGestureRecognizer>([weak, tag, four](GestureRecognizer&) {
                        if (const auto panel = weak.lock())
                            four ? panel->tapImageView(tag) : panel->tapGZImageView(tag);
                    }));
                backGroundView_->addSubview(icon);
                itemViews_.push_back(icon);
            }
        }

        // Spans the screen less 10 on each side at y 168; like the cover and panel taps it closes
        // without a report.
        cancelButton_ = std::make_shared<Button>(Rect{10, 168, W - 20, 45});
        cancelButton_->setTitle(cancelButtonTitle);
        cancelButton_->setTitleColor(Color::white());
        cancelButton_->setBackgroundColor(Palette::kShareCancel);
        cancelButton_->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
            if (const auto panel = weak.lock()) panel->tappedCancel();
        });
        backGroundView_->addSubview(cancelButton_);
    }
    // Runs in every case, so this form always animates the panel to 250.
    slideUp();
}

void SharePanel::creatShareTitleLabelWith(const std::string& title) {
    titleLabel_ = std::make_shared<Label>(Rect{30, 15, screenWidth() - 60, 35});
    titleLabel_->setBackgroundColor(Color::clear());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setFont(Font::systemFont(20));
    titleLabel_->setText(title);
    backGroundView_->addSubview(titleLabel_);
}

void SharePanel::creatButtonsWithTitle(const std::optional<std::string>& title,
                                       const std::optional<std::string>& cancelButtonTitle,
                                       const std::optional<std::string>& destructionButtonTitle,
                                       const std::vector<std::string>& otherButtonTitles) {
    isHadTitle_ = isHadDestructionButton_ = isHadOtherButton_ = isHadCancelButton_ = false;
    // Height starts at 0 and each block below adds its piece; the running total is also the next
    // button's top.
    SharePanelHeight_ = 0;
    postionIndexNumber_ = 0;
    buildPanel();

    if (title) {
        isHadTitle_ = true;
        creatTitleLabelWith(*title);
        SharePanelHeight_ += 65;
    }

    // othersFollow picks smaller gaps under the destructive button when more buttons come. Traced
    // with title, destructive, two others and cancel: title gives 65; destructive at 65, height
    // 115; others at 115 and 165, height 225; cancel at 225, height 285.
    const bool othersFollow = !otherButtonTitles.empty();
    if (destructionButtonTitle) {
        isHadDestructionButton_ = true;
        // Made first of all list buttons, so it gets tag 0, which clickOnButtonWith relies on.
        auto button = creatListButton(*destructionButtonTitle, Palette::kShareDestructive, Color::white());
        button->setFrame({30, 20, kListButtonWidth, kListButtonHeight});
        if (isHadTitle_) {
            button->setFrame({30, SharePanelHeight_, kListButtonWidth, kListButtonHeight});
            SharePanelHeight_ += kListButtonHeight + (othersFollow ? 10 : 20);
        } else {
            SharePanelHeight_ += kListButtonHeight + (othersFollow ? 30 : 40);
        }
    }

    if (othersFollow) {
        isHadOtherButton_ = true;
        // Holds only when the others are the first buttons: they stand at y 20, 70, 120 and on,
        // with height built to match, so three end at 180.
        const bool keepPlace = !isHadTitle_ && !isHadDestructionButton_;
        for (size_t i = 0; i < otherButtonTitles.size(); ++i) {
            const bool last = i + 1 == otherButtonTitles.size();
            auto button = creatListButton(otherButtonTitles[i], Color::white(), Color::black());
            button->setFrame({30, 50.0 * double(i) + 20, kListButtonWidth, kListButtonHeight});
            if (keepPlace) {
                SharePanelHeight_ += kListButtonHeight + (last ? 40 : 10);
            } else {
                button->setFrame({30, SharePanelHeight_, kListButtonWidth, kListButtonHeight});
                SharePanelHeight_ += kListButtonHeight + (last ? 20 : 10);
            }
        }
    }

    if (cancelButtonTitle) {
        isHadCancelButton_ = true;
        auto button = creatListButton(*cancelButtonTitle, Palette::kShareListCancel, Color::white());
        // Alone, the cancel button sits at y 20 in a 100-high panel; otherwise it goes at the
        // running height with 20 below it.
        if (!isHadTitle_ && !isHadDestructionButton_ && !isHadOtherButton_) {
            button->setFrame({30, 20, kListButtonWidth, kListButtonHeight});
            SharePanelHeight_ += kListButtonHeight + 40;
        } else {
            button->setFrame({30, SharePanelHeight_, kListButtonWidth, kListButtonHeight});
            SharePanelHeight_ += kListButtonHeight + 20;
        }
        // Its tag is always the last, postionIndexNumber_ - 1, since it is made after every other
        // list button.
        cancelButton_ = button;
    }
    slideUp();
}

void SharePanel::creatTitleLabelWith(const std::string& title) {
    // Fixed at x 30 and 260 wide, up to two lines, matching the list buttons' column.
    titleLabel_ = std::make_shared<Label>(Rect{30, 15, 260, 35});
    titleLabel_->setBackgroundColor(Color::clear());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setFont(Font::named("Helvetica-Bold", 14));
    titleLabel_->setTextColor(Color::lightGray());
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setText(title);
    backGroundView_->addSubview(titleLabel_);
}

std::shared_ptr<Button> SharePanel::creatListButton(const std::string& title, const Color& background,
                                                    const Color& titleColor) {
    auto button = std::make_shared<Button>();
    button->setCornerRadius(Metrics::kCornerRadius);
    button->setClipsToBounds(true);
    button->setBorderWidth(0.5);
    button->setBorderColor(Palette::kShareButtonBorder);
    button->setBackgroundColor(background);
    button->titleLabel()->setFont(Font::named("HelveticaNeue-Bold", 18));
    button->setTitle(title);
    button->setTitleColor(titleColor);
    button->setTitleColor(Color::lightGray(), ControlState::Highlighted);
    // Each button's tag is its creation order; afterwards the counter equals the number of list
    // buttons made.
    const int64_t tag = postionIndexNumber_;
    button->setTag(tag);
    button->addAction(ControlEvent::TouchUpInside, [weak = weakSelf<SharePanel>(), tag](Control&) {
        if (const auto panel = weak.lock()) panel->clickOnButtonWith(tag);
    });
    backGroundView_->addSubview(button);
    listButtons_.push_back(button);
    ++postionIndexNumber_;
    return button;
}

void SharePanel::slideUp() {
    const double W = screenWidth();
    const double H = screenHeight();
    View::animate(kAnimationDuration, [this, W, H] {
        // Animated from the zero-height strip, so the panel rises from the bottom edge to its full
        // height.
        backGroundView_->setFrame({0, H - SharePanelHeight_, W, SharePanelHeight_});
    });
}

void SharePanel::showInView(View& view) {
    // The sheet covers the whole main window, not only the caller's view.
    // A screen presented over the root (the tab shell after a login) hides the root's view,
    // so the sheet goes on the topmost one the user sees.
    std::shared_ptr<View> host;
    if (const auto appDelegate = Application::shared().delegate()) {
        if (const auto window = appDelegate->window()) {
            auto top = window->rootViewController();
            while (top && top->presentedViewController()) top = top->presentedViewController();
            if (top) host = top->view();
        }
    }
    // Without the app's window, the window the caller's view is in, else that view.
    if (!host) host = view.window();
    // Either host gets the full-screen sheet as its top subview; only with no host at all does the
    // caller's view take it.
    if (host) {
        host->addSubview(sharedSelf<View>());
    } else {
        view.addSubview(sharedSelf<View>());
    }
}

void SharePanel::tappedCancel() {
    const double W = screenWidth();
    const double H = screenHeight();
    View::animate(
        kAnimationDuration,
        [this, W, H] {
            backGroundView_->setFrame({0, H, W, 0});
            setAlpha(0);
        },
        [weak = weakSelf<SharePanel>()](bool finished) {
            // If the animation is cut short the sheet stays in its superview, collapsed and faded.
            if (!finished) return;
            if (const auto panel = weak.lock()) panel->removeFromSuperview();
        });
}

void SharePanel::tapImageView(int64_t tag) {
    // The icon paths close first and then report; clickOnButtonWith reports first and closes
    // after.
    tappedCancel();
    if (const auto target = delegate()) target->didClickOnShareButtonIndex(tag);
}

void SharePanel::tapGZImageView(int64_t tag) {
    tappedCancel();
    if (const auto target = delegate()) target->didClickOnGZButtonIndex(tag);
}

void SharePanel::clickOnButtonWith(int64_t tag) {
    // The destructive report needs that button and tag 0, the cancel report a cancel button and
    // the last tag; either is followed by didClickOnButtonIndex, so the delegate hears two calls
    // for one tap.
    if (const auto target = delegate(); target && isHadDestructionButton_ && tag == 0) {
        target->didClickOnDestructiveButton();
    }
    if (const auto target = delegate(); target && isHadCancelButton_ && tag == postionIndexNumber_ - 1) {
        target->didClickOnCancelButton();
    }
    if (const auto target = delegate()) target->didClickOnButtonIndex(tag);
    tappedCancel();
}
