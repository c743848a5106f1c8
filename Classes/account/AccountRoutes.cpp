/*
 * Factories that each build a new, default-constructed account controller on every call.
 */
#include "Classes/account/AccountRoutes.h"

#include "Classes/account/MyAccountCenterController.h"
#include "Classes/account/MyAccountController.h"
#include "Classes/account/MyP2pAmountController.h"

std::shared_ptr<platform::ViewController> makeMyAccountCenterController() {
    return std::make_shared<MyAccountCenterController>();
}

std::shared_ptr<platform::ViewController> makeMyAccountController() {
    return std::make_shared<MyAccountController>();
}

std::shared_ptr<platform::ViewController> makeMyP2pAmountController() {
    return std::make_shared<MyP2pAmountController>();
}
