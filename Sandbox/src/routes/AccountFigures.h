#pragma once

#include "Sandbox/src/Context.h"
#include "Sandbox/src/Money.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// The user's fund account: whether the user has fund orders, what the holdings hold, and the
// income of the holdings and the redeemed orders.
struct FundAccount {
    bool exists = false;
    Fen total = 0;
    Fen income = 0;
};

FundAccount fundAccount(Context& context, User& user);

// What the claims still being repaid hold: the bids of status 1.
Fen claimsHeld(User& user);

// The same split by how the claims were bought: first hand (type 1 in the catalogue) or
// through a claim transfer (type 2).
struct ClaimsHeld {
    Fen firstHand = 0;
    Fen transferred = 0;
};
ClaimsHeld claimsHeldByKind(Context& context, User& user);

}  // namespace sandbox
