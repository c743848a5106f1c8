#include "Classes/claim/InvitationCodeOverlay.h"

#include <algorithm>

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The box's design: 220 high, its top 110 above the screen's middle; the hints one 20-point line
// each from 110 down, the buttons 20 below the last and 10 above the box's bottom edge. A hint
// that does not fit its width on a narrow phone wraps, and what lies below it (the next hint, the
// buttons, the box's bottom edge) moves down by what it takes beyond its line.
constexpr double kBoxAboveMiddle = 110;
constexpr double kHintsTop = 110, kHintHeight = 20, kHintInset = 20;
constexpr double kButtonsBelowHints = 20, kButtonHeight = 40, kBoxBottomMargin = 10;

// A hint at `top`, across the box's width less its insets; returns its bottom.
double addHint(View& box, double top, const std::string& text) {
    const double width = box.bounds().width() - 2 * kHintInset;
    auto label = std::make_shared<Label>(Rect{kHintInset, top, width, kHintHeight});
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::systemFont(12));
    label->setTextColor(Palette::kTextHint);
    label->setNumberOfLines(0);
    label->setText(text);
    const double height = std::max(kHintHeight, label->sizeThatFits({width, 0}).height);
    label->setFrame({kHintInset, top, width, height});
    box.addSubview(label);
    return top + height;
}

std::shared_ptr<Button> makeOverlayButton(const Rect& frame, const std::string& title,
                                          const Color& titleColor, const Color& background,
                                          const std::function<void()>& action) {
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title);
    button->setTitleColor(titleColor);
    button->setBackgroundColor(background);
    button->setCornerRadius(Metrics::kCornerRadius);
    button->addAction(ControlEvent::TouchUpInside, [action](Control&) { action(); });
    return button;
}

}  // namespace

InvitationCodeOverlay::InvitationCodeOverlay(std::weak_ptr<TextFieldDelegate> delegate,
                                             std::function<void()> confirm, std::function<void()> cancel)
    : delegate_(std::move(delegate)), confirm_(std::move(confirm)), cancel_(std::move(cancel)) {}

void InvitationCodeOverlay::show(View& page, double top) {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    if (InvitationView) InvitationView->removeFromSuperview();
    InvitationView = std::make_shared<View>(Rect{0, top, W, H});
    InvitationView->setBackgroundColor(Color::black().withAlpha(0.4));

    const double w = W - 80;
    const double boxTop = H / 2 - kBoxAboveMiddle;
    // Its height follows the hints, below.
    auto box = std::make_shared<View>(Rect{40, boxTop, w, 0});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(Metrics::kCornerRadius);
    InvitationView->addSubview(box);

    auto title = std::make_shared<Label>(Rect{0, 10, w, 20});
    title->setTextAlignment(TextAlignment::Center);
    title->setText("邀请码");
    box->addSubview(title);

    InvitationTF = std::make_shared<TextField>(Rect{20, 50, w - 40, 40});
    InvitationTF->setPlaceholder(kPlaceholder);
    InvitationTF->setBorderColor(Color::orange());
    InvitationTF->setBorderWidth(1);
    InvitationTF->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    InvitationTF->setReturnKeyType(ReturnKeyType::Done);
    InvitationTF->setDelegate(delegate_);
    box->addSubview(InvitationTF);

    double hintsBottom = addHint(*box, kHintsTop, "提示：本标的仅限对有邀请码的客户认投。");
    hintsBottom = addHint(*box, hintsBottom, "邀请码可通过产品销售获取");
    const double buttonsTop = hintsBottom + kButtonsBelowHints;
    box->addSubview(makeOverlayButton({20, buttonsTop, w / 2 - 30, kButtonHeight}, "确认", Color::white(),
                                      Color::orange(), confirm_));
    box->addSubview(makeOverlayButton({w / 2 + 10, buttonsTop, w / 2 - 30, kButtonHeight}, "返回",
                                      Palette::kCancelTitle, Palette::kCancelGrey, cancel_));
    box->setFrame({40, boxTop, w, buttonsTop + kButtonHeight + kBoxBottomMargin});

    page.addSubview(InvitationView);
}

void InvitationCodeOverlay::hide() {
    if (InvitationView) InvitationView->setHidden(true);
}

std::string InvitationCodeOverlay::code() const {
    return InvitationTF ? InvitationTF->text() : std::string();
}
