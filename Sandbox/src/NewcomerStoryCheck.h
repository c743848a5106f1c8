#pragma once

#include <string>
#include <vector>

#include "Sandbox/src/Offers.h"
#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// The newcomer product (the newcomer line's claim, Offers.h) is described as what it is: the
// newcomer pays the newcomer payment and earns on the experience money registration gives,
// "投资1元享2000元收益" with 2000元体验金. Its amount is fixed, so it has no minimum to start from:
// "2000元起投" says of it what it is not, whatever the claim's minimum reads.

// What a sentence speaks of: judged by its words (a page's or an answer's sentence speaks of the
// newcomer product when it names 新手, 新用户, 体验金 or the product), or known (a claim's own
// description: the newcomer product's, or another product's).
enum class NewcomerSubject { judgedBySentence, theProduct, anotherProduct };

// The faults of one sentence a user reads, one text each:
// - "投资N元享M元收益" and "N元体验M元本金" (or "体验M元本金") state the newcomer payment as N and
//   the experience money as M, wherever they stand;
// - a sentence that speaks of the newcomer product states no "N元起投".
std::vector<std::string> newcomerStatementFaults(const NewcomerOffer& offer, const std::string& sentence,
                                                 NewcomerSubject subject);

// The same for the titles and descriptions of the user's coupons, as the coupon lists send them.
std::vector<std::string> newcomerCouponTextFaults(const NewcomerOffer& offer, const Ledger& ledger);

}  // namespace sandbox
