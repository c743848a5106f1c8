#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class NavigationController;
class ViewController;
}  // namespace platform

// How a navigation stack gives way to the login once the session has ended (SessionScreens.h):
// the login screen takes the place of its first entry that needs a login, and everything above
// that entry goes, so that going back only ever leads to pages that need no login.
namespace EndedSessionStack {

using Stack = std::vector<std::shared_ptr<platform::ViewController>>;

// What stays above the login.
enum class Keep {
    // The money screen the user is on (moneyScreenInFront), for the user to read: how the end
    // itself is answered, and a result its money request brings after the end.
    moneyScreenInFront,
    // Nothing: the user has left what the end kept (an action that needs the login, a page opened
    // over it, a long absence).
    nothing,
};

// The money screen the user is on: the stack's front entry when it holds a money outcome, or
// the entry beneath it when that one still holds its outcome under the front one (a page its
// own flow opened over it, which has not shown its first answer). None otherwise: a money screen
// further down was left by the user and is never put back.
std::shared_ptr<platform::ViewController> moneyScreenInFront(const Stack& stack);

// The stack once the login has taken its place; nothing when the stack stays as it is. With
// `at`, an entry of the stack, the login comes no higher than that entry, which goes in any case
// (a screen that found no login for its action). The login already standing just below what
// stays is kept rather than doubled.
std::optional<Stack> cut(const Stack& stack, Keep keep, const platform::ViewController* at = nullptr);

// Applies cut() to `navigation`, not animated; true when the stack changed. `screen`, when
// given, is a screen on that stack or filling one of its entries as a child.
bool cutStack(platform::NavigationController& navigation, Keep keep,
              const platform::ViewController* screen = nullptr);

}  // namespace EndedSessionStack
