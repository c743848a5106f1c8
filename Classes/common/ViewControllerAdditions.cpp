/*
 * Builds navigation-bar title views and a right button for any screen and installs them on its
 * navigation item, returning each one so the screen can change it later.
 */
#include "Classes/common/ViewControllerAdditions.h"

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace platform;

namespace {

std::shared_ptr<Label> titleLabel(const Rect& frame, const std::string& text, double size) {
    auto label = std::make_shared<Label>(frame);
    label->setBackgroundColor(Color::clear());
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(Color::white());
    label->setFont(Font::systemFont(size));
    label->setText(text);
    return label;
}

}  // namespace

std::shared_ptr<Label> setTitleForNavigation(ViewController& screen, const std::string& title) {
    // The label is made with an empty frame; sizeToFit then sizes it to the title before it
    // becomes the title view.
    auto label = titleLabel({}, title, 19);
    label->sizeToFit();
    screen.navigationItem().setTitleView(label);
    return label;
}

std::shared_ptr<View> setTitleForNavigation(ViewController& screen, const std::string& title,
                                            const std::string& subTitle) {
    auto container = std::make_shared<View>(Rect{0, 5, 120, 35});
    // The title fills the top 20 points and the subtitle starts at 18, so the two overlap by 2
    // points inside the 35-point container.
    container->addSubview(titleLabel({0, 0, 120, 20}, title, 19));

    auto subtitle = std::make_shared<MarqueeLabel>(Rect{0, 18, 120, 20});
    subtitle->setBackgroundColor(Color::clear());
    subtitle->setTextAlignment(TextAlignment::Center);
    subtitle->setTextColor(Color::white());
    subtitle->setFont(Font::systemFont(15));
    // These settings control how the marquee scrolls a subtitle that is wider than the label: 20
    // points between repeats, a 0.6-second pause, speed 30 and 12-point fades.
    subtitle->setLabelSpacing(20);
    subtitle->setPauseInterval(0.6);
    subtitle->setScrollSpeed(30);
    subtitle->setFadeLength(12);
    subtitle->setText(subTitle);
    container->addSubview(subtitle);

    screen.navigationItem().setTitleView(container);
    return container;
}

std::shared_ptr<Button> setRightButtonForNavigation(ViewController& screen, const std::string& title,
                                                    std::function<void()> action) {
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame({0, 0, 80, 30});
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setTitle(title);
    button->setTitleEdgeInsets({0, 0, 0, -30});
    // An empty action adds no handler; the member-function overload relies on this and adds its
    // own target instead.
    if (action) {
        button->addAction(ControlEvent::TouchUpInside, [action = std::move(action)](Control&) { action(); });
    }
    screen.navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(button));
    return button;
}
