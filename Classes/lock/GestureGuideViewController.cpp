#include "Classes/lock/GestureGuideViewController.h"

#include "Classes/lock/SetGestureController.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"

using platform::Color;
using platform::Rect;

void GestureGuideViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("手势密码锁定");
    const auto content = view();

    auto picture = std::make_shared<platform::ImageView>(Rect{137.5, 60, 100, 100});
    picture->setImage(platform::Image::named("denglumima"));
    picture->setContentMode(platform::ContentMode::ScaleAspectFit);
    content->addSubview(picture);

    auto headline = std::make_shared<platform::Label>(Rect{20, 185, 335, 24});
    headline->setText("开启手势密码");
    headline->setFont(platform::Font::boldSystemFont(18));
    headline->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(headline);

    auto detail = std::make_shared<platform::Label>(Rect{30, 220, 315, 60});
    detail->setText("开启后，打开应用或离开超过10秒再回来时，\n需绘制手势密码解锁，保护您的账户安全。");
    detail->setFont(platform::Font::systemFont(14));
    detail->setTextColor(Color::darkGray());
    detail->setNumberOfLines(0);
    detail->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(detail);

    auto create = std::make_shared<platform::Button>(Rect{20, 310, 335, 45});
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
    if (auto navigation = navigationController()) {
        navigation->navigationBar().setBackgroundImage(platform::Image::named("nav_bar.png"));
        navigation->navigationBar().setTintColor(Color::white());
    }
}

void GestureGuideViewController::createGestureAction() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<SetGestureController>(), true);
    }
}
