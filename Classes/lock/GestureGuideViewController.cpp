/*
 * Builds the gesture lock's introduction screen in code: a picture, a headline, a two-part note
 * and a create button, each sized from the view's width and stacked top to bottom, so the button
 * sits below the note however tall the note grew. The button pushes a new set screen when the
 * guide is on a navigation stack and does nothing otherwise. Each time the screen shows, the
 * navigation bar's tint is turned white.
 */
#include "Classes/lock/GestureGuideViewController.h"

#include <string>

#include "Classes/lock/SetGestureController.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextMeasurer.h"

using platform::Color;
using platform::Rect;

namespace {

// The note's two halves: joined by a line break when each fits on one line, joined directly
// otherwise.
constexpr const char* kDetailFirst = "开启后，打开应用或离开超过10秒再回来时，";
constexpr const char* kDetailSecond = "需绘制手势密码解锁，保护您的账户安全。";

}  // namespace

void GestureGuideViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("手势密码锁定");
    const auto content = view();
    // Centred on the screen, whatever its width; the note wraps on a narrow one, and the
    // button stands below it.
    const double W = content->bounds().width();

    // A 100-point square centred across the view: on a view 320 wide its x is (320 - 100) / 2 =
    // 110.
    auto picture = std::make_shared<platform::ImageView>(Rect{(W - 100) / 2, 60, 100, 100});
    picture->setImage(platform::Image::named("denglumima"));
    picture->setContentMode(platform::ContentMode::ScaleAspectFit);
    content->addSubview(picture);

    auto headline = std::make_shared<platform::Label>(Rect{20, 185, W - 40, 24});
    headline->setText("开启手势密码");
    headline->setFont(platform::Font::boldSystemFont(18));
    headline->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(headline);

    auto detail = std::make_shared<platform::Label>(Rect{30, 220, W - 60, 60});
    detail->setFont(platform::Font::systemFont(14));
    detail->setTextColor(Color::darkGray());
    detail->setNumberOfLines(0);
    detail->setTextAlignment(platform::TextAlignment::Center);
    // Two lines, broken after the first sentence where each fits on its line; on a narrow
    // screen one text that wraps where it must, rather than lines of a word or two.
    detail->setText(std::string(kDetailFirst) + "\n" + kDetailSecond);
    // The note is measured at its real width with no height limit. More than two line heights
    // (plus 1 point of slack for rounding) means a half wrapped, so the break is dropped. Example:
    // at a line height of 17 the limit is 35, and a measured 51 (three lines) joins the text.
    if (detail->sizeThatFits({detail->frame().width(), 0}).height >
        2 * platform::TextMeasurer::current().lineHeight(detail->font()) + 1)
        detail->setText(std::string(kDetailFirst) + kDetailSecond);
    // This must come before the button is placed, since the button's y is read from the note's
    // bottom edge.
    growToHoldText(*detail);
    content->addSubview(detail);

    // The button sits 30 points below the note, with 20-point margins at each side and a height of
    // 45.
    auto create = std::make_shared<platform::Button>(Rect{20, detail->frame().maxY() + 30, W - 40, 45});
    create->setTitle("创建手势密码");
    create->setTitleColor(Color::white());
    create->setBackgroundColor(Palette::kBrandBlue);
    create->setCornerRadius(Metrics::kCornerRadius);
    create->addTarget(sharedSelf<GestureGuideViewController>(),
                      &GestureGuideViewController::createGestureAction,
                      platform::ControlEvent::TouchUpInside);
    content->addSubview(create);
}

void GestureGuideViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Outside a navigation stack there is no bar to tint, so nothing changes.
    if (auto navigation = navigationController()) {
        navigation->navigationBar().setTintColor(Color::white());
    }
}

void GestureGuideViewController::createGestureAction() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<SetGestureController>(), true);
    }
}
