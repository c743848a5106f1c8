#pragma once

#include <cstdint>

namespace sandbox {

// The days of one fund plan period, as its plan's texts describe them: a raise (募集期) of a few
// days; when the raise did not fill by its last day, a second raise of as many days, in which the
// holders may redeem; then the closed term (封闭期) of the plan's days; at its end the holdings
// are redeemed and paid back the next day (次日到账). Days are the China midnights that start
// them; a period is in a part from the part's first midnight up to the midnight after its last day.
struct FundCalendar {
    int64_t raiseStartMs = 0;  // the first raise's first day
    int64_t raiseEndMs = 0;    // and its last
    bool secondRaise = false;
    int64_t secondRaiseStartMs = 0;
    int64_t secondRaiseEndMs = 0;
    int64_t termStartMs = 0;  // the closed term's first day
    int64_t termEndMs = 0;    // and its last
    // The midnight that ends the term, when the holdings are redeemed, and the time their money
    // arrives in the holders' balances.
    int64_t maturityMs = 0;
    int64_t repaidMs = 0;

    // The raise the period is in or ran last: the second when there is one. The introduction
    // and a purchase's 募集期满 name it.
    int64_t lastRaiseStartMs() const { return secondRaise ? secondRaiseStartMs : raiseStartMs; }
    int64_t lastRaiseEndMs() const { return secondRaise ? secondRaiseEndMs : raiseEndMs; }

    // The midnight after the first raise's last day: when a second raise begins, if one follows.
    int64_t firstRaiseOverMs() const;

    bool inRaise(int64_t ms) const;  // in the first raise or the second
    bool inSecondRaise(int64_t ms) const;
};

// A period's calendar from its first raise's first day (any time of that day), the days of a
// raise, the days of the closed term and whether a second raise followed the first.
FundCalendar fundCalendar(int64_t raiseStartMs, int64_t raiseDays, int64_t termDays, bool secondRaise);

}  // namespace sandbox
