// Where a navigation stack gives way to the login once the session has ended, and what stays
// above the login: a table of stacks.
#include "Classes/login/EndedSessionStack.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/login/LoginProViewController.h"
#include "Platform/Testing/PlatformTestScope.h"

using EndedSessionStack::Keep;
using EndedSessionStack::Stack;

// A namespace of its own: the test files are compiled together.
namespace endedsessionstack {

struct Public : platform::ViewController {};
struct Private : platform::ViewController, LoginRequiredScreen {};
// A container whose session page may have gone.
struct Container : platform::ViewController, LoginRequiredScreen {
    explicit Container(bool holdsSessionPage) : holdsSessionPage(holdsSessionPage) {}
    bool needsLogin() const override { return holdsSessionPage; }
    bool holdsSessionPage;
};
struct Money : platform::ViewController, MoneyOutcomeScreen {
    explicit Money(bool holds, bool holdsUnderCover = false)
        : holds(holds), holdsUnderCover(holdsUnderCover) {}
    bool holdsMoneyOutcome() const override { return holds; }
    bool holdsMoneyOutcomeUnder(const platform::ViewController&) const override { return holdsUnderCover; }
    bool holds;
    bool holdsUnderCover;
};

// Stacks written as letters: P public, S needs a login, C a container without its session page,
// M a money outcome, m a money screen that holds none (yet), H a money outcome that its own flow
// covered with a page that has not shown its answer, L the login.
struct World {
    std::shared_ptr<platform::ViewController> make(char kind) {
        switch (kind) {
            case 'P':
                return std::make_shared<Public>();
            case 'S':
                return std::make_shared<Private>();
            case 'C':
                return std::make_shared<Container>(false);
            case 'M':
                return std::make_shared<Money>(true);
            case 'm':
                return std::make_shared<Money>(false);
            case 'H':
                return std::make_shared<Money>(true, true);
            default:
                return std::make_shared<LoginProViewController>();
        }
    }
    Stack stackOf(const std::string& kinds) {
        Stack stack;
        for (char kind : kinds) {
            stack.push_back(make(kind));
            names[stack.back().get()] = std::string(1, kind) + std::to_string(stack.size() - 1);
        }
        return stack;
    }
    // The entries by their names ("M2": the M made third); a new login reads "L+".
    std::string spell(const Stack& stack) {
        std::string spelled;
        for (const auto& entry : stack) {
            const auto name = names.find(entry.get());
            spelled += (spelled.empty() ? "" : " ") + (name != names.end() ? name->second : "L+");
        }
        return spelled;
    }

    platform::testing::PlatformTestScope scope;
    std::map<const platform::ViewController*, std::string> names;
};

TEST(EndedSessionStackTest, TheLoginTakesTheFirstPlaceThatNeedsItAndOnlyTheMoneyScreenInFrontStaysAboveIt) {
    const struct {
        const char* stack;
        Keep keep;
        std::optional<size_t> at;  // the screen that found no login for its action
        const char* after;         // nullptr: the stack stays as it is
    } cases[] = {
        {"PP", Keep::moneyScreenInFront, {}, nullptr},
        {"PSPS", Keep::moneyScreenInFront, {}, "P0 L+"},
        {"SPS", Keep::moneyScreenInFront, {}, "L+"},
        // The money outcome in front stays; one the user left, beneath another page, is never
        // put back.
        {"PSM", Keep::moneyScreenInFront, {}, "P0 L+ M2"},
        {"SMP", Keep::moneyScreenInFront, {}, "L+"},
        {"SMS", Keep::moneyScreenInFront, {}, "L+"},
        {"SMSMS", Keep::moneyScreenInFront, {}, "L+"},
        {"Sm", Keep::moneyScreenInFront, {}, "L+"},
        // Unless its own flow covered it with a page that has not shown its answer: then it is
        // still what the user reads, and it stays in that page's place.
        {"SHS", Keep::moneyScreenInFront, {}, "L+ H1"},
        {"SHSS", Keep::moneyScreenInFront, {}, "L+"},
        {"SHS", Keep::nothing, {}, "L+"},
        // What the end already left stays; leaving it takes it away, once.
        {"PLM", Keep::moneyScreenInFront, {}, nullptr},
        {"PLM", Keep::nothing, {}, "P0 L1"},
        {"PL", Keep::nothing, {}, nullptr},
        {"SM", Keep::nothing, {}, "L+"},
        // A container without its session page is no longer the session's.
        {"CSP", Keep::moneyScreenInFront, {}, "C0 L+"},
        // A screen's own action: the login no higher than that screen, which goes in any case.
        {"PPP", Keep::nothing, size_t{1}, "P0 L+"},
        {"PSP", Keep::nothing, size_t{2}, "P0 L+"},
        {"PPSP", Keep::nothing, size_t{1}, "P0 L+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stack) +
                     (c.keep == Keep::moneyScreenInFront ? " keeping money" : " keeping nothing") +
                     (c.at ? " at " + std::to_string(*c.at) : ""));
        World w;
        const Stack stack = w.stackOf(c.stack);
        const auto after = EndedSessionStack::cut(stack, c.keep, c.at ? stack[*c.at].get() : nullptr);
        if (!c.after) {
            EXPECT_FALSE(after) << w.spell(*after);
            continue;
        }
        ASSERT_TRUE(after);
        EXPECT_EQ(w.spell(*after), c.after);
    }
}

}  // namespace endedsessionstack
