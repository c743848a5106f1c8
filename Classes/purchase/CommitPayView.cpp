/*
 * A white password panel with a back arrow, a secure password field, an orange confirm button and
 * a forget-password link. It does no paying itself: each tap is handed to the owner's callbacks
 * `backBlocks`, `paySuccese` or `forgetPassWord`, if set. It is created through initWithFrame,
 * which builds the children and then wires targets and keyboard observers. layoutSubviews places
 * the field, confirm button and link from the current width.
 */
#include "Classes/purchase/CommitPayView.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

namespace {

constexpr double kMargin = 10;
// This is 50: the back arrow's top of 10, plus its height of 25, plus a gap of 15.
constexpr double kRowTop = 10 + 25 + 15;  // below the back arrow
constexpr double kCommitRowHeight = 44;
constexpr double kConfirmWidth = 70;

}  // namespace

// Wiring needs a shared pointer to the panel, which the constructor cannot hand out. So connect
// runs only after make_shared, and the `Private` tag keeps construction going through here.
std::shared_ptr<CommitPayView> CommitPayView::initWithFrame(const Rect& frame) {
    auto panel = std::make_shared<CommitPayView>(Private{}, frame);
    panel->connect();
    return panel;
}

CommitPayView::CommitPayView(Private, const Rect& frame) : View(frame) {
    setBackgroundColor(Color::white());
    addChildView();
}

// Only the back arrow gets a fixed frame here. The other three controls are placed in
// layoutSubviews.
void CommitPayView::addChildView() {
    returnBtn_ = Button::withType(ButtonType::Custom);
    returnBtn_->setFrame({10, 10, 40, 25});
    returnBtn_->setImage(Image::named("return"));
    // The negative left inset shifts the arrow image 20 left inside its 40-wide button.
    returnBtn_->setImageEdgeInsets({0, -20, 0, 0});
    addSubview(returnBtn_);

    confirmBtn_ = Button::withType(ButtonType::Custom);
    confirmBtn_->setTitle("确认");
    confirmBtn_->setTitleColor(Color::white());
    confirmBtn_->titleLabel()->setFont(Font::systemFont(15));
    confirmBtn_->setBackgroundColor(Color::orange());
    confirmBtn_->setBackgroundImage(Image::named("buyBnt.png"));
    confirmBtn_->setCornerRadius(Metrics::kCornerRadius);
    confirmBtn_->setClipsToBounds(true);
    addSubview(confirmBtn_);

    field_ = std::make_shared<JJKField>();
    field_->setBorderStyle(TextBorderStyle::RoundedRect);
    field_->setBackgroundColor(Palette::kPasswordField);
    field_->setAttributedPlaceholder(
        AttributedString("请输入密码", TextAttributes{.foregroundColor = Palette::kPasswordPlaceholder}));
    field_->setTextAlignment(TextAlignment::Left);
    field_->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    field_->setSecureTextEntry(true);
    field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
    addSubview(field_);

    forgetBtn_ = Button::withType(ButtonType::Custom);
    forgetBtn_->setTitle("忘记密码？");
    forgetBtn_->titleLabel()->setFont(Font::systemFont(14));
    forgetBtn_->setTitleColor(Palette::kPasswordForgotten);
    addSubview(forgetBtn_);
}

void CommitPayView::connect() {
    const auto self = sharedSelf<CommitPayView>();
    returnBtn_->addTarget(self, &CommitPayView::back, ControlEvent::TouchUpInside);
    confirmBtn_->addTarget(self, &CommitPayView::confirmPay, ControlEvent::TouchUpInside);
    forgetBtn_->addTarget(self, &CommitPayView::clickForgetPassWord, ControlEvent::TouchUpInside);
    auto& center = NotificationCenter::defaultCenter();
    // Each observer gets the panel by reference, so a keyboard showing or hiding moves focus into
    // or out of the field.
    center.addObserver<CommitPayView>(
        self, kKeyboardShowNotification,
        [](CommitPayView& panel, const Notification&) { panel.keyboardWillShow(); });
    center.addObserver<CommitPayView>(
        self, kKeyboardHiddenNotification,
        [](CommitPayView& panel, const Notification&) { panel.keyboardWillHidden(); });
}

// At width 375, confirmX is 295 and fieldRight is 285. The field spans 10–285, and the link sits
// at x 220, y 104, so its right edge lands 5 past the field's.
void CommitPayView::layoutSubviews() {
    const double width = bounds().width();
    const double confirmX = width - kMargin - kConfirmWidth;
    confirmBtn_->setFrame({confirmX, kRowTop, kConfirmWidth, kCommitRowHeight});
    const double fieldRight = confirmX - kMargin;
    field_->setFrame({kMargin, kRowTop, fieldRight - kMargin, kCommitRowHeight});
    forgetBtn_->setFrame({fieldRight + 5 - 70, kRowTop + kCommitRowHeight + 10, 70, 20});
}

void CommitPayView::keyboardWillShow() {
    field_->becomeFirstResponder();
}

void CommitPayView::keyboardWillHidden() {
    field_->resignFirstResponder();
}

// The typed password is cleared before `backBlocks` runs, so a panel shown again starts empty.
void CommitPayView::back() {
    field_->resignFirstResponder();
    field_->setText("");
    if (backBlocks) backBlocks();
}

// The raw text is passed on, even when empty. Any check is left to the callback, and with no
// callback the tap does nothing.
void CommitPayView::confirmPay() {
    if (paySuccese) paySuccese(field_->text());
}

void CommitPayView::clickForgetPassWord() {
    if (forgetPassWord) forgetPassWord();
}

// Does the same as back, minus the callback.
void CommitPayView::clearPassword() {
    field_->resignFirstResponder();
    field_->setText("");
}

// A touch elsewhere on the panel dismisses the keyboard, then goes on to the base view.
void CommitPayView::touchesBegan(const Touches& touches) {
    field_->resignFirstResponder();
    View::touchesBegan(touches);
}
