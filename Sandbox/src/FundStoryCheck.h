#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"

namespace sandbox {

// Whether the fund pages tell one story: every date and state of a fund plan period that an
// answer names is its calendar's (FundPeriods.h), its sold share and buyers are its bids, and a
// redemption is of what the form offered and leaves the fund account's total as it was.

// What the Sandbox's answers tell the fund pages now, as the client reads them (every page of a
// list, the date groups of the order lists undone, each row keeping its group's `date`).
struct FundAnswers {
    struct Period {
        std::string productId;
        std::string periodNo;
        platform::Value listed;        // its record in the plan list
        platform::Value detail;        // the plan detail's
        platform::Value introduction;  // the introduction's values
        platform::Value buyers;        // its investment records
    };
    // A redemption of the user's first redeemable holding, made on a copy of the state.
    struct Redemption {
        std::string orderId;
        std::string offered;                    // the form's 可赎回金额: the holding's `amountCN`
        platform::Value recorded;               // its row of the redemption records
        platform::Value mineBefore, mineAfter;  // 我的 (user/account/view.htm)
        platform::Value fundBefore, fundAfter;  // the fund account (fp/account.htm)
    };
    struct User {
        std::string mobile;
        platform::Value holdings;                           // fp/order/hold.htm
        platform::Value purchases;                          // fp/order/record.htm
        platform::Value redemptions;                        // fp/order/repurchase.htm
        std::map<std::string, platform::Value> incomeLogs;  // fp/interest/log.htm, by order id
        // pay/fp/return.htm, by order id, for the orders bought through the Sandbox's own orders.
        std::map<std::string, platform::Value> results;
        platform::Value mine;  // 我的
        platform::Value fund;  // the fund account
        std::optional<Redemption> redemption;
    };
    std::vector<Period> periods;
    std::vector<User> users;
};

// The answers as the Sandbox gives them now, from its own handlers; the state is not changed.
FundAnswers fundAnswers(Context& context);

// Where the answers leave the story: against the periods' calendars and bids and the users'
// fund orders,
// - a period is on sale (a remaining amount above 0) only in a raise, and then for what its bids
//   leave; its sold share is its bids' sum over its size, rounded down, on the list and the detail;
// - the introduction names the raise it is in or ran last and its closed term;
// - its buyers list is its bids: each buyer's masked number, pay time and amount, the users' own;
// - an order's state (`productDetailStatus`), purchase outcome (`isSuccess`), redeemability
//   (`canRepurchase`, only in a second raise), pay time and date group are its period's and its
//   own, on every list; its income log names each day by the calendar; a purchase's result says
//   it went through (its 募集期满 the raise the introduction names) or failed, as its records do;
// - a redemption record's amount is the amount its form offered, the order's; the fund account's
//   total is the holdings' and the redemptions in transit's amounts, on 我的 alike; and a
//   redemption leaves it, and 总资产, as they were.
std::vector<std::string> fundAnswerFaults(Context& context, const FundAnswers& answers);

// The fund story of the whole state: each user's fund orders against their periods (bought in a
// raise, redeemed by their holder only in a second raise or at the end of the closed term, none
// held past it, the plan's rate and name, the income of the days the calendar gives), the
// catalogue's other bids in a raise, and the answers (fundAnswerFaults). Faults are added to
// `faults`, each prefixed with its subject ("13800000001: ...", "fund 101/005: ...").
void fundStoryFaults(Context& context, std::vector<std::string>& faults);

}  // namespace sandbox
