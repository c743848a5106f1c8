/*
 * Factories that let callers open the fund pages through a base ViewController pointer while
 * including only this header's forward declaration.
 */
#include "Classes/fund/FundRoutes.h"

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FoundationViewController.h"
#include "Classes/fund/FoundationintrodouceController.h"

std::shared_ptr<platform::ViewController> makeFoundationViewController() {
    return std::make_shared<FoundationViewController>();
}

std::shared_ptr<platform::ViewController> makeFoundationintrodouceController() {
    return std::make_shared<FoundationintrodouceController>();
}

std::shared_ptr<platform::ViewController> makeFoundationAccountController(
    const std::string& totalAmountCN, const std::string& accumulativeInterestCN) {
    // Both totals are set on the account page before the pointer is returned, so the caller
    // receives a page that already holds them.
    auto account = std::make_shared<FoundationAccountController>();
    account->setTotalAmount(totalAmountCN);
    account->setAccumulativeInterest(accumulativeInterestCN);
    return account;
}
