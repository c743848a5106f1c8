/*
 * Chooses the home header band's height from the main screen's size, and makes the band at the top
 * of the screen, as wide as the screen and in the background grey.
 */
#include "Classes/home/HomeHeaderView.h"

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

double HomeHeaderView::bandHeight() {
    const Screen& screen = Screen::main();
    // The comparisons are exact, so a screen that matches none of these sizes gets 277.
    if (screen.pixelSize() == Size{640, 960} || screen.bounds().height() == 568) return 237;
    if (screen.bounds().height() == 667) return 262;
    return 277;
}

std::shared_ptr<HomeHeaderView> HomeHeaderView::headerView() {
    auto header = std::make_shared<HomeHeaderView>(Rect{0, 0, Screen::main().bounds().width(), bandHeight()});
    header->setBackgroundColor(Palette::kBackgroundGrey);
    return header;
}
