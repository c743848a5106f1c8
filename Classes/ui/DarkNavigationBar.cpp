/*
 * Gives a screen an empty back title for the screens pushed after it, and paints its navigation
 * bar black with white tint and a white title when it has one.
 */
#include "Classes/ui/DarkNavigationBar.h"

#include <memory>

#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace platform;

void useDarkNavigationBar(ViewController& screen) {
    screen.navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(""));
    // A screen outside a navigation controller keeps only the back-title change.
    if (auto navigation = screen.navigationController()) styleDarkNavigationBar(navigation->navigationBar());
}

void styleDarkNavigationBar(NavigationBar& bar) {
    bar.setBarTintColor(Color::black());
    bar.setTintColor(Color::white());
    TextAttributes title;
    title.foregroundColor = Color::white();
    bar.setTitleTextAttributes(title);
}
