/*
 * Builds and runs the dimmed dialog that asks whether to log in again after a forgotten gesture.
 * makeFromNib makes a 375 by 667 overlay holding a white rounded box with a title, a message, a
 * divider and two buttons. awakeFromNib dims the overlay and puts a tap recognizer on the box.
 * Both buttons remove the overlay through tappedCancel; doneAction then notifies the delegate.
 * layoutSubviews moves the box to the middle of whatever size the overlay gets.
 */
#include "Classes/lock/TipsView.h"

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using platform::Button;
using platform::Color;
using platform::ControlEvent;
using platform::Font;
using platform::Label;
using platform::Rect;

std::shared_ptr<TipsView> TipsView::makeFromNib() {
    auto view = std::make_shared<TipsView>();
    view->setFrame({0, 0, 375, 667});

    // The 300 by 180 box is centred on 375 by 667: (375 - 300) / 2 = 37.5 and (667 - 180) / 2 =
    // 243.5.
    auto content = std::make_shared<platform::View>(Rect{37.5, 243.5, 300, 180});
    content->setBackgroundColor(Color::white());
    content->setCornerRadius(8);
    content->setClipsToBounds(true);
    view->addSubview(content);
    view->contentView_ = content;

    auto title = std::make_shared<Label>(Rect{0, 22, 300, 24});
    title->setText("忘记手势密码");
    title->setFont(Font::boldSystemFont(17));
    title->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(title);

    auto message = std::make_shared<Label>(Rect{20, 56, 260, 60});
    message->setText("忘记手势密码需重新登录，是否继续？");
    message->setFont(Font::systemFont(15));
    message->setTextColor(Color::darkGray());
    // Zero lines lets the message wrap within its 260 by 60 box.
    message->setNumberOfLines(0);
    message->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(message);

    // A half-point divider at 130; the buttons start at 130.5 and reach the box's bottom at 130.5
    // + 49.5 = 180.
    auto line = std::make_shared<platform::View>(Rect{0, 130, 300, 0.5});
    line->setBackgroundColor(Color::lightGray());
    content->addSubview(line);

    // The two buttons split the 300-point width into halves of 150.
    auto cancel = std::make_shared<Button>(Rect{0, 130.5, 150, 49.5});
    cancel->setTitle("取消");
    cancel->setTitleColor(Color::darkGray());
    cancel->addTarget(view, &TipsView::cancelAction, ControlEvent::TouchUpInside);
    content->addSubview(cancel);

    auto done = std::make_shared<Button>(Rect{150, 130.5, 150, 49.5});
    done->setTitle("重新登录");
    done->setTitleColor(Palette::kBrandBlue);
    done->addTarget(view, &TipsView::doneAction, ControlEvent::TouchUpInside);
    content->addSubview(done);

    view->awakeFromNib();
    return view;
}

void TipsView::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    if (auto content = contentView()) {
        // The closure holds only a weak pointer, so it does not keep the overlay alive, and a tap
        // after the overlay is gone does nothing.
        std::weak_ptr<TipsView> weak = sharedSelf<TipsView>();
        content->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
            if (auto self = weak.lock()) self->tapped();
        }));
    }
}

void TipsView::layoutSubviews() {
    if (const auto content = contentView()) {
        const platform::Size box = content->bounds().size;
        // The box keeps its size and is only moved: on 414 by 736 it goes to (57, 278).
        content->setFrame({(bounds().width() - box.width) / 2, (bounds().height() - box.height) / 2,
                           box.width, box.height});
    }
}

void TipsView::tapped() {
    endEditing(true);
}

void TipsView::cancelAction() {
    tappedCancel();
}

void TipsView::doneAction() {
    const auto self = sharedSelf<TipsView>();  // the delegate runs after the overlay is gone
    tappedCancel();
    // The delegate is called after the removal has been started.
    if (auto listener = delegate.lock()) listener->DoneBtnClick(*this);
}

void TipsView::tappedCancel() {
    // The removal is done inside a 0.2-second animation block.
    View::animate(0.2, [this] { removeFromSuperview(); });
}
