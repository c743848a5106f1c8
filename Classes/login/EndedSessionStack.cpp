/*
 * Rebuilds a navigation stack once the session has ended, so the screens that need login go and a
 * login screen takes their place. cut finds the first entry that needs login, or the given entry
 * if that comes earlier, and keeps the entries below it. It appends a LoginProViewController
 * unless the last kept entry already is one, and can put a money-outcome screen that would
 * otherwise go back on top. It returns nullopt when nothing would change. cutStack maps a screen,
 * possibly a child, to its stack entry and applies the result without animation.
 */
#include "Classes/login/EndedSessionStack.h"

#include <algorithm>
#include <utility>

#include "Classes/common/SessionScreens.h"
#include "Classes/login/LoginProViewController.h"
#include "Platform/UIKit/NavigationController.h"

namespace EndedSessionStack {

namespace {

bool needsLogin(const platform::ViewController& entry) {
    // An entry that does not implement LoginRequiredScreen fails the cast and never counts as
    // needing login.
    const auto* screen = dynamic_cast<const LoginRequiredScreen*>(&entry);
    return screen && screen->needsLogin();
}

const MoneyOutcomeScreen* moneyScreen(const platform::ViewController& entry) {
    return dynamic_cast<const MoneyOutcomeScreen*>(&entry);
}

bool isLogin(const platform::ViewController& entry) {
    return dynamic_cast<const LoginProViewController*>(&entry) != nullptr;
}

// The screen itself on the stack, or the entry it fills as a child.
const platform::ViewController* entryOf(const platform::ViewController& screen,
                                        const platform::NavigationController& navigation) {
    const platform::ViewController* entry = &screen;
    // Climbs the parents until it reaches the one whose parent is this navigation controller.
    while (entry->parentViewController() && entry->parentViewController() != &navigation)
        entry = entry->parentViewController();
    // If the chain ends elsewhere, the screen is not on this stack and the result is null.
    return entry->parentViewController() == &navigation ? entry : nullptr;
}

}  // namespace

std::shared_ptr<platform::ViewController> moneyScreenInFront(const Stack& stack) {
    if (stack.empty()) return nullptr;
    const auto& front = stack.back();
    // The front entry counts when it holds an outcome itself; otherwise the entry beneath counts
    // when it holds one under the front.
    if (const auto* money = moneyScreen(*front); money && money->holdsMoneyOutcome()) return front;
    if (stack.size() < 2) return nullptr;
    const auto& beneath = stack[stack.size() - 2];
    if (const auto* money = moneyScreen(*beneath); money && money->holdsMoneyOutcomeUnder(*front))
        return beneath;
    return nullptr;
}

std::optional<Stack> cut(const Stack& stack, Keep keep, const platform::ViewController* at) {
    auto first =
        std::find_if(stack.begin(), stack.end(), [](const auto& entry) { return needsLogin(*entry); });
    if (at) {
        const auto atEntry =
            std::find_if(stack.begin(), stack.end(), [at](const auto& entry) { return entry.get() == at; });
        // Both iterators are in the same vector, so min takes the earlier. An at that is not found
        // gives end() and leaves first alone.
        first = std::min(first, atEntry);
    }
    // Nothing needs login and no entry was named, so nothing is cut.
    if (first == stack.end()) return std::nullopt;

    std::shared_ptr<platform::ViewController> kept;
    if (keep == Keep::moneyScreenInFront) {
        kept = moneyScreenInFront(stack);
        // Only an entry that goes is kept above the login.
        if (kept && std::find(first, stack.end(), kept) == stack.end()) kept.reset();
    }

    Stack result(stack.begin(), first);
    // This avoids two login screens in a row: [home, login, A] with A needing login becomes [home,
    // login].
    if (result.empty() || !isLogin(*result.back()))
        result.push_back(std::make_shared<LoginProViewController>());
    if (kept) result.push_back(std::move(kept));
    // For example, with [home, login, money] and at pointing to the money screen, which is kept,
    // the result is the same stack, so nothing is reported.
    if (result == stack) return std::nullopt;
    return result;
}

bool cutStack(platform::NavigationController& navigation, Keep keep, const platform::ViewController* screen) {
    const platform::ViewController* at = screen ? entryOf(*screen, navigation) : nullptr;
    // A screen that is not on this navigation's stack leaves the stack untouched and returns
    // false.
    if (screen && !at) return false;
    auto result = cut(navigation.viewControllers(), keep, at);
    if (!result) return false;
    navigation.setViewControllers(std::move(*result), false);
    return true;
}

}  // namespace EndedSessionStack
