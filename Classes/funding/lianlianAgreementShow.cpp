/*
 * Shows the quick-payment agreement as a dimmed overlay with a white panel in the middle, holding
 * a title, the scrolling-free agreement text and a confirm button. load sets the frame and only
 * then builds the panel, because the layout is taken from that frame. A tap outside the panel or
 * on the button removes the overlay with a short animation. A tap inside the panel only ends
 * editing.
 */
#include "Classes/funding/lianlianAgreementShow.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr double kPanelMargin = 20;
constexpr double kAgreementPanelHeight = 400;

constexpr const char* kAgreementText =
    "一、本协议是您与连连银通电子支付有限公司（以下简称“连连支付”）就银行卡快捷支付服务的使用所订立的协议。\n"
    "二、您同意连连支付根据您的指令，从您绑定的银行卡中扣划相应款项，用于向您的平台账户充值或支付订单。\n"
    "三、您应确保绑定的银行卡为您本人名下的储蓄卡，并妥善保管银行卡信息、短信验证码及交易密码。\n"
    "四、单笔及单日支付限额以发卡银行和连连支付的规定为准，超出限额的支付将无法完成。\n"
    "五、因您泄露账户信息或操作失误造成的损失，由您自行承担；连连支付将协助您查询和处理。";

}  // namespace

// The overlay must be owned by a shared pointer before awakeFromNib runs, since the button target
// and the tap handler take sharedSelf from it.
std::shared_ptr<lianlianAgreementShow> lianlianAgreementShow::load(Size size) {
    auto overlay = std::make_shared<lianlianAgreementShow>();
    overlay->setFrame({0, 0, size.width, size.height});
    overlay->awakeFromNib();
    return overlay;
}

void lianlianAgreementShow::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    const double width = frame().width() - 2 * kPanelMargin;
    // The panel is centred but never starts above 20 points. A 667-point height gives a top of
    // 133.5, while a 400-point height would give 0 and is raised to 20.
    const double top = std::max(20.0, (frame().height() - kAgreementPanelHeight) / 2);
    contentView_ = std::make_shared<View>(Rect{kPanelMargin, top, width, kAgreementPanelHeight});
    contentView_->setBackgroundColor(Color::white());
    contentView_->setCornerRadius(8);
    addSubview(contentView_);

    auto title = std::make_shared<Label>(Rect{10, 10, width - 20, 30});
    title->setText(kTitle);
    title->setFont(Font::boldSystemFont(16));
    title->setTextAlignment(TextAlignment::Center);
    contentView_->addSubview(title);

    // The text runs from 45 to 335 inside the 400-point panel, leaving room for the button at 345
    // to 385.
    auto text = std::make_shared<Label>(Rect{15, 45, width - 30, kAgreementPanelHeight - 110});
    text->setText(kAgreementText);
    text->setFont(Font::systemFont(13));
    text->setTextColor(Palette::kAgreementText);
    text->setNumberOfLines(0);
    text->setLineBreakMode(LineBreakMode::WordWrapping);
    contentView_->addSubview(text);

    auto known = std::make_shared<Button>(Rect{15, kAgreementPanelHeight - 55, width - 30, 40});
    known->setTitle(kKnownTitle);
    known->setTitleColor(Color::white());
    known->setBackgroundColor(Palette::kCardFormBlue);
    known->setCornerRadius(Metrics::kCornerRadius);
    known->addTarget(sharedSelf<lianlianAgreementShow>(), &lianlianAgreementShow::knownAction,
                     ControlEvent::TouchUpInside);
    contentView_->addSubview(known);

    // The tap handler holds the overlay weakly so that the recognizer attached to it does not keep
    // it alive.
    const std::weak_ptr<lianlianAgreementShow> weak = sharedSelf<lianlianAgreementShow>();
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& tap) {
        const auto overlay = weak.lock();
        if (!overlay) return;
        // The panel takes its own taps: there they only end editing.
        const Point at = tap.locationInView(overlay->contentView_.get());
        if (overlay->contentView_->bounds().contains(at)) {
            overlay->endEditing(true);
        } else {
            overlay->tappedCancel();
        }
    }));
}

void lianlianAgreementShow::tappedCancel() {
    View::animate(0.2, [this] { removeFromSuperview(); });
}

void lianlianAgreementShow::knownAction() {
    tappedCancel();
}
