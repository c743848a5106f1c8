#pragma once

#include <memory>
#include <string>

namespace platform {
class ViewController;
}

// The fund pages, for the folders that open them.

// The fund list (FoundationViewController).
std::shared_ptr<platform::ViewController> makeFoundationViewController();

// 项目介绍 of the plan period stored under the user-defaults keys `productId` and `periodNo`,
// which the caller writes just before it pushes the page (FoundationintrodouceController).
std::shared_ptr<platform::ViewController> makeFoundationintrodouceController();

// The fund account (FoundationAccountController) with the fund account answer's two totals,
// shown as given.
std::shared_ptr<platform::ViewController> makeFoundationAccountController(
    const std::string& totalAmountCN, const std::string& accumulativeInterestCN);
