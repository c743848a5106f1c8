/*
 * Finds where the forgotten-trade-password flow began on a navigation stack and leaves it.
 * `openerIndex` scans from the bottom for the first `MobileNumberVerificationVC` and returns the
 * index beneath it. `returnToOpener` pops to that screen, or to the root when no index comes back.
 */
#include "Classes/funding/ForgottenTradePwdFlow.h"

#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Platform/UIKit/NavigationItem.h"

namespace ForgottenTradePwdFlow {

std::optional<size_t> openerIndex(const std::vector<std::shared_ptr<platform::ViewController>>& stack) {
    for (size_t index = 0; index < stack.size(); ++index) {
        if (!std::dynamic_pointer_cast<MobileNumberVerificationVC>(stack[index])) continue;
        // Example: for the stack [Home, MobileNumberVerificationVC, AuthenticationVC], the match
        // is at 1 and the function returns 0. If the flow's first screen sits at index 0, nothing
        // lies beneath it, so there is no opener.
        if (index == 0) return std::nullopt;
        return index - 1;
    }
    return std::nullopt;
}

void returnToOpener(platform::NavigationController& navigation) {
    const auto stack = navigation.viewControllers();
    if (const auto index = openerIndex(stack)) {
        navigation.popToViewController(*stack[*index], false);
    } else {
        navigation.popToRootViewController(false);
    }
}

// The button replaces the left item, so the system back button no longer shows on that screen.
void setCancelButton(platform::ViewController& screen, std::function<void()> backToIndex) {
    screen.navigationItem().setLeftBarButtonItem(std::make_shared<platform::BarButtonItem>(
        " 取消 ", platform::BarButtonItem::Style::Plain, std::move(backToIndex)));
}

}  // namespace ForgottenTradePwdFlow
