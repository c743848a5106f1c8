#pragma once

#include <array>
#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The band at the end of the home table: three badges (亿元, 安全, 高收益), each with a short
// slogan under it. The badges take no touches; distances grow with the screen
// (homeLayoutScale()).
class HomeFooterView : public platform::View {
public:
    static constexpr double kHeight = 126;

    using View::View;

    // A new band as wide as the main screen, 126 points high, with its badges and labels.
    static std::shared_ptr<HomeFooterView> footerView();
    // Creates the badges and their labels (the factory calls it once).
    void addButton();

    // Nothing is connected to these; they do nothing.
    void jumpToMoney(platform::Control& sender);
    void jumpToSafe(platform::Control& sender);
    void jumpToHighEarn(platform::Control& sender);

    void layoutSubviews() override;

    std::shared_ptr<platform::Button> moneyBt;
    std::shared_ptr<platform::Button> safeBt;
    std::shared_ptr<platform::Button> highEarnBt;

private:
    // The three titles, then the three slogans, in badge order.
    std::array<std::shared_ptr<platform::Label>, 6> captions_;
};
