#include "Classes/claim/InvitationCodeOverlay.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

std::shared_ptr<Label> makeHint(const Rect& frame, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::systemFont(12));
    label->setTextColor(Palette::kTextHint);
    label->setText(text);
    return label;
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
    auto box = std::make_shared<View>(Rect{40, H / 2 - 110, w, 220});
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

    box->addSubview(makeHint({20, 110, w - 40, 20}, "提示：本标的仅限对有邀请码的客户认投。"));
    box->addSubview(makeHint({20, 130, w - 40, 20}, "邀请码可通过产品销售获取"));
    box->addSubview(
        makeOverlayButton({20, 170, w / 2 - 30, 40}, "确认", Color::white(), Color::orange(), confirm_));
    box->addSubview(makeOverlayButton({w / 2 + 10, 170, w / 2 - 30, 40}, "返回", Palette::kCancelTitle,
                                      Palette::kCancelGrey, cancel_));

    page.addSubview(InvitationView);
}

void InvitationCodeOverlay::hide() {
    if (InvitationView) InvitationView->setHidden(true);
}

std::string InvitationCodeOverlay::code() const {
    return InvitationTF ? InvitationTF->text() : std::string();
}
