/*
 * Gives a new home page controller on each call.
 */
#include "Classes/home/HomeRoutes.h"

#include "Classes/home/HomeListController.h"

std::shared_ptr<platform::ViewController> makeHomeListController() {
    return std::make_shared<HomeListController>();
}
