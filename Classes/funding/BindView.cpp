/*
 * Builds the dimmed card-binding prompt in code: load sizes a BindView to the given frame and then
 * lays out a centred white panel. The panel holds two lines inviting a recharge that binds a card,
 * a cancel button and an orange action button. Cancel, or any tap on the dimmed area outside the
 * panel, fades the prompt out of its superview, while a tap inside the panel only ends editing.
 * The action button's own target does nothing, so the opener adds one.
 */
#include "Classes/funding/BindView.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr double kBindPanelWidth = 280;
constexpr double kBindPanelHeight = 180;

}  // namespace

std::shared_ptr<BindView> BindView::load(Size size) {
    auto prompt = std::make_shared<BindView>();
    prompt->setFrame({0, 0, size.width, size.height});
    // Layout runs after make_shared, so the prompt is already held by a shared pointer when the
    // button targets and the tap take it.
    prompt->awakeFromNib();
    return prompt;
}

void BindView::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    // The panel is centred in the prompt's frame: on a 375 by 667 screen, the 280 by 180 panel
    // sits at 47.5, 243.5.
    contentView_ = std::make_shared<View>(Rect{(frame().width() - kBindPanelWidth) / 2,
                                               (frame().height() - kBindPanelHeight) / 2, kBindPanelWidth,
                                               kBindPanelHeight});
    contentView_->setBackgroundColor(Color::white());
    contentView_->setCornerRadius(8);
    addSubview(contentView_);

    firstLB_ = std::make_shared<Label>(Rect{15, 25, kBindPanelWidth - 30, 25});
    firstLB_->setTextAlignment(TextAlignment::Center);
    AttributedString first("通过完成充值绑定银行卡,", {Font::systemFont(15), Color::darkGray()});
    // Characters 4 and 5, which are 充值, get the larger brand-blue font.
    first.addAttributes({4, 2}, {Font::systemFont(17), Palette::kBrandBlue});
    firstLB_->setAttributedText(first);
    contentView_->addSubview(firstLB_);

    secondLB_ = std::make_shared<Label>(Rect{15, 55, kBindPanelWidth - 30, 25});
    secondLB_->setText("即可开始投资");
    secondLB_->setFont(Font::systemFont(15));
    secondLB_->setTextColor(Color::darkGray());
    secondLB_->setTextAlignment(TextAlignment::Center);
    contentView_->addSubview(secondLB_);

    // The two buttons leave 15 points on the left, between them and on the right, so each is (280
    // - 45) / 2 = 117.5 wide. The second starts at 30 + 117.5 = 147.5 and ends 15 short of the
    // edge, and both sit 20 above the panel's bottom.
    const double buttonWidth = (kBindPanelWidth - 45) / 2;
    auto cancel = std::make_shared<Button>(Rect{15, kBindPanelHeight - 60, buttonWidth, 40});
    cancel->setTitle(kCancelTitle);
    cancel->setTitleColor(Color::darkGray());
    cancel->setBorderWidth(1);
    cancel->setBorderColor(Color::lightGray());
    cancel->setCornerRadius(Metrics::kCornerRadius);
    cancel->addTarget(sharedSelf<BindView>(), &BindView::cancelAction, ControlEvent::TouchUpInside);
    contentView_->addSubview(cancel);

    payBtn_ = std::make_shared<Button>(Rect{30 + buttonWidth, kBindPanelHeight - 60, buttonWidth, 40});
    payBtn_->setTitle("去充值");
    payBtn_->setTitleColor(Color::white());
    payBtn_->setBackgroundColor(Palette::kActionOrange);
    payBtn_->setCornerRadius(Metrics::kCornerRadius);
    payBtn_->addTarget(sharedSelf<BindView>(), &BindView::doneAction, ControlEvent::TouchUpInside);
    contentView_->addSubview(payBtn_);

    // The prompt is held weakly so that the recognizer, which the prompt owns, does not keep the
    // prompt alive.
    const std::weak_ptr<BindView> weak = sharedSelf<BindView>();
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& tap) {
        const auto prompt = weak.lock();
        if (!prompt) return;
        const Point at = tap.locationInView(prompt->contentView_.get());
        if (prompt->contentView_->bounds().contains(at)) {
            prompt->endEditing(true);
        } else {
            prompt->tappedCancel();
        }
    }));
}

void BindView::tappedCancel() {
    View::animate(0.2, [this] { removeFromSuperview(); });
}

void BindView::cancelAction() {
    tappedCancel();
}

void BindView::doneAction() {}
