#pragma once

#include <memory>

#include "Platform/UIKit/View.h"

// The band at the top of the home table. The home page lays its banner carousel over the
// band's upper part and its three entry buttons along its bottom, so the band is as high as
// the carousel plus the buttons' 92 points and a 10-point margin.
class HomeHeaderView : public platform::View {
public:
    using View::View;

    // A new band as wide as the main screen, its height by the screen's size.
    static std::shared_ptr<HomeHeaderView> headerView();
    // 237 on a 640 x 960-pixel or 568-point-high screen, 262 on a 667-point one, else 277.
    static double bandHeight();
};
