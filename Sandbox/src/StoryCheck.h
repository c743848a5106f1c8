#pragma once

#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Fixtures.h"

namespace sandbox {

// Whether the Sandbox tells one story: what its ledgers, its catalogue and the pages and answers
// it serves say of one thing agrees, wherever a user reads it. Each check gives the faults it
// finds, one text each ("13800000001: ..."), and nothing when the story holds.

// Every user's ledger against the server's time and the catalogue:
// - nothing dated after now: a balance line, a bid, a period received, a movement or a day's
//   income of 鲸鲸宝, a fund order's purchase, redemption, arrival and income log, a withdrawal,
//   a coupon or red packet given;
// - a bid on a claim of the catalogue is not older than the claim, pays the claim's rate, and its
//   holding's state is the claim's: a holding being repaid is on a claim being repaid, not on one
//   still raising or repaid already (a bid placed through this Sandbox's own orders is repaid at
//   once while its claim raises on, by the Sandbox's shortcut, and is left out of this one);
// - nothing paid out beyond what was held: the balance and 鲸鲸宝 never go below zero, a redeemed
//   fund order is one whose purchase went through, redeemed after it was bought, its money
//   arriving after the redemption;
// - income is what the amount and the rate give: 鲸鲸宝's income of a day is what stood in it the
//   whole day at its rate in the catalogue (nothing for a day it held nothing, and every day
//   credited so far has its income), a fund order's income what the days of its log give at its
//   plan's rate (FundIncome.h);
// - one event, one date: each bid, period received, fund purchase, redemption's arrival and
//   transfer into or out of 鲸鲸宝 is a line of the balance log on the same day;
// - a fund order pays its plan's rate, and it and the fund pages keep to its period's calendar
//   and bids (FundStoryCheck.h);
// - the newcomer offer holds: its experience money buys the newcomer product (less the newcomer
//   payment), a newcomer coupon holds that money, the interest ticket registration gave is the
//   offer's, each claim's description states the claim's own figures, and the coupons' texts
//   describe the newcomer product as what it is (NewcomerStoryCheck.h);
// - a withdrawal that went through reaches the card on the day the stated rule gives
//   (WithdrawalStoryCheck.h);
// - a payment the web cashier accepted is a line of the balance log, once, and the order it paid
//   for waits no more (CashierStoryCheck.h).
std::vector<std::string> storyFaults(Context& context);

// The offers a served page or answer states, against the catalogue (Offers.h): "N元体验金" is
// the newcomer gift, "N%加息券" its interest ticket, "N元现金红包" the first investment's red
// packet, in a sentence about newcomers (新手) "年化N%" and "期限N天" are the newcomer product's
// rate and term, and the newcomer product is described as what it is, never with a minimum
// (NewcomerStoryCheck.h). Markup is read as text.
std::vector<std::string> offerFaults(const Fixtures& fixtures, const std::string& text);

// One rate per product: every object of an answer that names a claim of the catalogue
// (`claimSn`, or `productCode` on the home floors) or a fund plan period (`productCode`) and a
// rate (`yieldRate`, `yieldRateCN`, `yieldRateF`) gives the catalogue's rate of it. `where`
// names the answer in the faults.
std::vector<std::string> rateFaults(Context& context, const platform::Value& answer,
                                    const std::string& where);

}  // namespace sandbox
