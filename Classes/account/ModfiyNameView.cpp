/*
 * Builds the nickname pop-up in code and checks its input. load sets the full-screen frame and
 * then calls awakeFromNib; that order matters because awakeFromNib takes sharedSelf for the button
 * targets, so the view must already be held by a shared_ptr. One tap recognizer on the whole cover
 * decides by where the tap lands: inside the panel ends editing, and outside fades the pop-up
 * away. doneAction checks the text's length before it calls the delegate.
 */
#include "Classes/account/ModfiyNameView.h"

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 170;

}  // namespace

std::shared_ptr<ModfiyNameView> ModfiyNameView::load(const Rect& frame) {
    auto popup = std::make_shared<ModfiyNameView>();
    popup->setFrame(frame);
    popup->awakeFromNib();
    return popup;
}

void ModfiyNameView::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    // The panel is centred across and sits 60 points above the vertical centre. For a 375×667
    // frame that gives x = (375−280)/2 = 47.5 and y = (667−170)/2 − 60 = 188.5.
    contentView_ =
        std::make_shared<View>(Rect{(frame().width() - kPanelWidth) / 2,
                                    (frame().height() - kPanelHeight) / 2 - 60, kPanelWidth, kPanelHeight});
    contentView_->setBackgroundColor(Color::white());
    contentView_->setCornerRadius(Metrics::kCornerRadius);
    addSubview(contentView_);

    auto title = std::make_shared<Label>(Rect{15, 15, kPanelWidth - 30, 25});
    title->setText("设置昵称");
    title->setFont(Font::systemFont(17));
    title->setTextAlignment(TextAlignment::Center);
    contentView_->addSubview(title);

    nickName_ = std::make_shared<TextField>(Rect{20, 55, kPanelWidth - 40, 40});
    nickName_->setPlaceholder("请输入4-16位昵称");
    nickName_->setBorderWidth(1);
    nickName_->setBorderColor(Color::lightGray());
    nickName_->setCornerRadius(Metrics::kCornerRadius);
    contentView_->addSubview(nickName_);

    // (280−60)/2 = 110, so 取消 spans 20–130 and 确定 spans 150–260. That leaves 20 points at each
    // edge and 20 points between the buttons.
    const double buttonWidth = (kPanelWidth - 60) / 2;
    auto cancel = std::make_shared<Button>(Rect{20, 112, buttonWidth, 40});
    cancel->setTitle("取消");
    cancel->setTitleColor(Color::darkGray());
    cancel->setBorderWidth(1);
    cancel->setBorderColor(Color::lightGray());
    cancel->setCornerRadius(Metrics::kCornerRadius);
    cancel->addTarget(sharedSelf<ModfiyNameView>(), &ModfiyNameView::cancelAction,
                      ControlEvent::TouchUpInside);
    contentView_->addSubview(cancel);

    doneButton_ = std::make_shared<Button>(Rect{40 + buttonWidth, 112, buttonWidth, 40});
    doneButton_->setTitle("确定");
    doneButton_->setTitleColor(Color::white());
    doneButton_->setBackgroundColor(Palette::kActionOrange);
    doneButton_->setCornerRadius(Metrics::kCornerRadius);
    doneButton_->addTarget(sharedSelf<ModfiyNameView>(), &ModfiyNameView::doneAction,
                           ControlEvent::TouchUpInside);
    contentView_->addSubview(doneButton_);

    // The recognizer is owned by this view, so it captures a weak reference; a strong one would
    // keep the pop-up alive through its own gesture.
    const std::weak_ptr<ModfiyNameView> weak = sharedSelf<ModfiyNameView>();
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& tap) {
        const auto popup = weak.lock();
        if (!popup) return;
        // The tap is converted into the panel's coordinates, so the bounds test works wherever the
        // panel is placed.
        const Point at = tap.locationInView(popup->contentView_.get());
        if (popup->contentView_->bounds().contains(at)) {
            popup->tapped();
        } else {
            popup->tappedCancel();
        }
    }));
}

void ModfiyNameView::tappedCancel() {
    View::animate(0.2, [this] { removeFromSuperview(); });
}

void ModfiyNameView::tapped() {
    endEditing(true);
}

void ModfiyNameView::cancelAction() {
    tappedCancel();
}

void ModfiyNameView::doneAction() {
    // The length is counted in UTF-16 units. "张三李四" counts 4 and passes, while a character outside
    // the Basic Multilingual Plane counts 2.
    const size_t length = utf16Length(nickName_->text());
    if (length < kMinLength || length > kMaxLength) {
        ProgressHUD::showErrorWithStatus(kLengthError);
        return;
    }
    // Without a delegate nothing else happens. On success the pop-up does not remove itself; this
    // method leaves that to the delegate.
    if (const auto delegate = delegate_.lock()) delegate->ModfiyNameView_confirmAction(*this, *doneButton_);
}
