/*
 * Builds a cashier result screen from the main storyboard by scene name and, when it implements
 * CashierOrderScreen, gives it the order before returning it.
 */
#include "Classes/funding/CashierRoutes.h"

#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/ViewController.h"

std::shared_ptr<platform::ViewController> makeCashierOrderScreen(const char* scene,
                                                                 const CashierOrder& order) {
    auto screen =
        platform::Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(scene);
    if (const auto taker = std::dynamic_pointer_cast<CashierOrderScreen>(screen)) taker->takeOrder(order);
    return screen;
}
