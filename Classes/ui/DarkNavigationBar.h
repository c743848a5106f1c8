#pragma once

#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/ViewController.h"

// The dark bar of the app's top-level screens: screens pushed from `screen` show a back arrow
// without text, and its navigation bar (if it is in one) is black with white items and title.
void useDarkNavigationBar(platform::ViewController& screen);

// The bar alone: black, with white items and a white title.
void styleDarkNavigationBar(platform::NavigationBar& bar);
