/*
 * Checks that the Sandbox's catalogue, each user's ledger and the texts and answers it serves
 * agree, and adds one prefixed text per disagreement to a shared list. storyFaults runs the
 * catalogue check once, then a fixed run of ledger checks for each user under a Faults prefixed by
 * that user's mobile, then the fund checks. offerFaults and rateFaults check one served text or
 * one answer on their own. Offer texts are turned into readable text and cut into sentences;
 * regexes then pull numbers from each sentence and compare them with figures built from
 * newcomerOffer and the claim entries. The checks only read Context and Ledger and only append, so
 * their order decides only the order of the faults.
 */
#include "Sandbox/src/StoryCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "Sandbox/src/CashierStoryCheck.h"
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/FundStoryCheck.h"
#include "Sandbox/src/NewcomerStoryCheck.h"
#include "Sandbox/src/Offers.h"
#include "Sandbox/src/StoryFaults.h"
#include "Sandbox/src/WithdrawalStoryCheck.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/ledger/UserSettlement.h"
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/Records.h"

namespace sandbox {

using platform::Value;

namespace {

// ---- Offers stated in texts ----

// The figures a text's statements are held to.
struct StatedFigures {
    // Experience money in Fen, compared with each "N元体验金" after parseYuan reads N.
    Fen gift = 0;
    // A rate text compared through sameRate, so "8.5" and "8.50" agree.
    std::string ticket;
    Fen packet = 0;
    // The product a sentence about newcomers speaks of (or, for a claim's own description, the
    // claim).
    std::string rate;
    // Checked only when statedFigureFaults runs with productEverywhere, that is, for claim
    // descriptions.
    Fen minimum = 0;
    // Compared with a stated term after its spaces are removed, so a stated "30 天" counts as
    // "30天".
    std::string term;
    // What the newcomer product is, and whether the text is its own description.
    NewcomerOffer newcomer;
    // Kept at judgedBySentence for served texts; catalogueFaults sets one of the other two
    // subjects for each claim's description.
    NewcomerSubject newcomerSubject = NewcomerSubject::judgedBySentence;
};

// The text a reader sees: inline markup dropped, every other tag a line break, so that a
// statement set in bold stays one sentence.
std::string readableText(const std::string& markup) {
    // A closing tag builds the same name as its opening tag because '/' is skipped, so "</b>"
    // vanishes just as "<b>" does.
    static const std::set<std::string> kInline = {"b", "strong", "i", "em", "span", "a", "small", "u"};
    std::string text;
    for (size_t at = 0; at < markup.size();) {
        if (markup[at] != '<') {
            text += markup[at++];
            continue;
        }
        const size_t end = markup.find('>', at);
        // An unclosed '<' ends the reading, and everything after it is dropped.
        if (end == std::string::npos) break;
        std::string name;
        // The name is the run of letters and digits after '<', so "<span class=x>" reads "span"
        // and "<br/>" reads "br", which is not inline and becomes a line break.
        for (size_t i = at + 1;
             i < end && (std::isalnum(static_cast<unsigned char>(markup[i])) || markup[i] == '/'); ++i) {
            if (markup[i] != '/') name += char(std::tolower(static_cast<unsigned char>(markup[i])));
        }
        if (!kInline.contains(name)) text += '\n';
        at = end + 1;
    }
    // Only these two entities become spaces; any other entity stays as written. Each search
    // restarts from the start, which ends because a space holds no entity.
    for (const char* space : {"&nbsp;", "&middot;"}) {
        for (size_t at; (at = text.find(space)) != std::string::npos;)
            text.replace(at, std::string(space).size(), " ");
    }
    return text;
}

// The text's sentences: its lines, cut at "。", "！", "？" and "；".
std::vector<std::string> sentences(std::string text) {
    // The stops are multi-byte UTF-8 texts; turning them into '\n' lets one split handle both
    // lines and sentences.
    for (const char* stop : {"。", "！", "？", "；"}) {
        for (size_t at; (at = text.find(stop)) != std::string::npos;)
            text.replace(at, std::string(stop).size(), "\n");
    }
    std::vector<std::string> found;
    for (size_t start = 0; start < text.size();) {
        // The last piece has no '\n', so find gives npos and min clamps the end to the text's
        // size.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        // Leading blanks are trimmed and blank pieces dropped, so "A。 B" gives "A" and "B";
        // trailing blanks stay.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos) found.push_back(line.substr(first));
        start = end + 1;
    }
    return found;
}

// Each number the pattern's first group finds in the sentence that `agrees` refuses is a fault.
template <typename Agrees>
void checkStatements(const std::string& sentence, const std::regex& pattern, Agrees agrees,
                     const std::string& expected, Faults& faults) {
    // Every match is checked, not just the first; group 1 is the figure, so "送88元体验金" hands "88"
    // to agrees.
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), pattern), end; it != end; ++it) {
        if (!agrees((*it)[1].str()))
            faults.add("「" + sentence + "」 states " + it->str() + ", but " + expected);
    }
}

// With productEverywhere (claim descriptions) the minimum, rate and term are checked in every
// sentence; without it (served texts) the minimum is never checked and rate and term only in
// sentences that mention 新手.
void statedFigureFaults(const std::string& text, const StatedFigures& figures, bool productEverywhere,
                        Faults& faults) {
    static const std::regex kGift(R"((\d+(?:\.\d+)?)\s*元\s*体验金)");
    static const std::regex kTicket(R"((\d+(?:\.\d+)?)\s*(?:%|％)\s*加息券)");
    static const std::regex kPacket(R"((\d+(?:\.\d+)?)\s*元\s*(?:现金)?红包)");
    static const std::regex kRate(R"(年化(?:收益)?\s*(\d+(?:\.\d+)?)\s*(?:%|％))");
    static const std::regex kMinimum(R"((\d+(?:\.\d+)?)\s*元\s*起投)");
    // The group keeps the unit and any inner spaces, such as "30 天", and the term lambda below
    // compacts it.
    static const std::regex kTerm(R"(期限\s*(\d+\s*(?:天|个月)))");
    // Builds a predicate that reads a stated number with parseYuan and needs it equal, in Fen, to
    // the expected amount.
    const auto amountIs = [](Fen expected) {
        return [expected](const std::string& number) { return parseYuan(number) == expected; };
    };
    const auto rateIs = [](const std::string& expected) {
        return [expected](const std::string& number) { return sameRate(number, expected); };
    };
    for (const std::string& sentence : sentences(readableText(text))) {
        checkStatements(sentence, kGift, amountIs(figures.gift),
                        "the newcomer gift is " + yuanText(figures.gift) + "元", faults);
        checkStatements(sentence, kTicket, rateIs(figures.ticket),
                        "the newcomer interest ticket is " + figures.ticket + "%", faults);
        checkStatements(sentence, kPacket, amountIs(figures.packet),
                        "the first investment's red packet is " + yuanText(figures.packet) + "元", faults);
        // Newcomer statements are judged in every sentence whatever productEverywhere is;
        // newcomerSubject decides which product a sentence is taken to describe.
        for (const auto& fault : newcomerStatementFaults(figures.newcomer, sentence, figures.newcomerSubject))
            faults.add(fault);
        // A claim's own minimum; the newcomer product has none (NewcomerStoryCheck.h).
        if (productEverywhere)
            checkStatements(sentence, kMinimum, amountIs(figures.minimum),
                            "the product's minimum is " + yuanText(figures.minimum) + "元", faults);
        // For a served text, "年化8%" alone is skipped, while "新手专享 年化8%" is checked against the
        // newcomer product's rate and term.
        if (!productEverywhere && sentence.find("新手") == std::string::npos) continue;
        checkStatements(sentence, kRate, rateIs(figures.rate), "the product's rate is " + figures.rate + "%",
                        faults);
        checkStatements(
            sentence, kTerm,
            [&](const std::string& term) {
                std::string compact = term;
                std::erase(compact, ' ');
                return compact == figures.term;
            },
            "the product's term is " + figures.term, faults);
    }
}

// The newcomer offer's figures plus the first investment's packet; newcomerSubject keeps its
// default, judgedBySentence.
StatedFigures newcomerFigures(const Fixtures& fixtures) {
    const NewcomerOffer offer = newcomerOffer(fixtures);
    return StatedFigures{offer.experienceMoney,
                         offer.interestTicket,
                         firstInvestmentPacket(fixtures).amount,
                         offer.yieldRate,
                         offer.minimum,
                         offer.term,
                         offer};
}

// ---- The catalogue ----

void catalogueFaults(Context& context, std::vector<std::string>& list) {
    // Catalogue-wide faults go under "catalogue"; each claim's description faults go to the same
    // list under "claim <sn>".
    Faults faults(list, "catalogue");
    const NewcomerOffer offer = newcomerOffer(context.fixtures());
    if (offer.productName.empty()) faults.add("no claim is on the newcomer line");
    // The experience money plus kNewcomerPayment must reach the minimum; a gift and payment
    // summing to 99元 against a 100元 minimum adds a fault.
    if (offer.experienceMoney + kNewcomerPayment < offer.minimum)
        faults.add("the newcomer gift of " + yuanText(offer.experienceMoney) +
                   "元 does not buy the newcomer product's minimum of " + yuanText(offer.minimum) + "元");
    const StatedFigures newcomer = newcomerFigures(context.fixtures());
    for (const ClaimView& claim : allClaims(context)) {
        // A copy of the newcomer figures, so gift, ticket and packet stay the newcomer's while
        // rate, minimum and term become this claim's.
        StatedFigures own = newcomer;
        own.rate = claim.entry().value("yieldRate", "0");
        own.minimum = claim.minBid();
        // Passes termText the claim's expires and whether its expireUnit is 1, so that it yields a
        // compact term text to compare with what kTerm finds.
        own.term =
            termText(claim.entry().value("expires", int64_t(0)), claim.entry().value("expireUnit", 0) == 1);
        // The newcomer line's own description speaks of itself; any other claim's speaks of
        // another product when it mentions newcomers.
        own.newcomerSubject =
            isNewcomerLine(claim) ? NewcomerSubject::theProduct : NewcomerSubject::anotherProduct;
        Faults claimFaults(list, "claim " + claim.claimSn());
        statedFigureFaults(claim.entry().value("description", ""), own, true, claimFaults);
    }
}

// ---- A user's ledger ----

std::string when(int64_t ms) {
    return formatDateTime(ms);
}

// Strictly later only: a record dated exactly now passes.
void notAfterNow(int64_t ms, int64_t nowMs, const std::string& what, Faults& faults) {
    if (ms > nowMs) faults.add(what + " is dated " + when(ms) + ", after now (" + when(nowMs) + ")");
}

// Promotion records are raw Values. Only keys that are present and hold integers are checked, and
// a missing id is quoted as the empty text.
void promotionDates(const Value& list, const char* kind, const std::vector<const char*>& keys, int64_t nowMs,
                    Faults& faults) {
    for (const auto& record : list) {
        for (const char* key : keys) {
            if (record.contains(key) && record[key].is_number_integer())
                notAfterNow(record[key].get<int64_t>(), nowMs,
                            std::string(kind) + " " + textOf(record.value("id", Value())) + "'s " + key,
                            faults);
        }
    }
}

void datesFaults(const Ledger& ledger, int64_t nowMs, Faults& faults) {
    for (const auto& line : ledger.balanceLog())
        notAfterNow(line.ms, nowMs, "the balance line " + line.tradeNo + " (" + line.typeText + ")", faults);
    for (const auto& claim : ledger.claims) {
        const std::string bid = "bid " + std::to_string(claim.detailId);
        notAfterNow(claim.bidMs, nowMs, bid, faults);
        for (const auto& period : claim.plan) {
            // Only received periods carry a received date to check.
            if (period.received())
                notAfterNow(period.receivedMs, nowMs,
                            bid + "'s period " + std::to_string(period.periodNo) + " received", faults);
        }
    }
    for (const auto& movement : ledger.wealth)
        notAfterNow(movement.ms, nowMs, "鲸鲸宝's movement " + movement.id, faults);
    for (const auto& order : ledger.funds) {
        notAfterNow(order.payMs, nowMs, "fund order " + order.orderId, faults);
        if (order.state == "redeemed")
            notAfterNow(order.repurchaseMs, nowMs, order.orderId + "'s redemption", faults);
        // An arrival date is checked only for a redeemed order whose repurchaseStatus is 1.
        if (order.state == "redeemed" && order.repurchaseStatus == 1)
            notAfterNow(order.arrivalMs, nowMs, order.orderId + "'s redeemed money arriving", faults);
        // Income logged for more days than fundIncomeDaysSoFar allows as of now is a fault; equal
        // counts pass.
        if (order.logDays > fundIncomeDaysSoFar(order, nowMs))
            faults.add("fund order " + order.orderId + " has " + std::to_string(order.logDays) +
                       " days of income, running after today (bought " + when(order.payMs) + ")");
    }
    for (const auto& withdrawal : ledger.withdrawals) {
        notAfterNow(withdrawal.appliedMs, nowMs, "withdrawal " + withdrawal.exchangeId, faults);
        // A withdrawal still processing has no end date to check.
        if (!withdrawal.processing())
            notAfterNow(withdrawal.finalMs, nowMs, withdrawal.exchangeId + "'s end", faults);
    }
    promotionDates(ledger.coupons, "coupon", {"createTime", "effectiveTime", "updateTime"}, nowMs, faults);
    promotionDates(ledger.redPackets, "red packet", {"effectiveTime"}, nowMs, faults);
}

// The claim states (`claimStatus`) a holding in this state may be on: raising or full while its
// bid raises, being repaid, repaid, failed.
bool claimStateAgrees(BidStatus holding, int64_t claimStatus) {
    // Raising agrees with claim status 0 or 3, because a claim still raising or already full both
    // leave its bids raising.
    switch (holding) {
        case BidStatus::Raising:
            return claimStatus == 0 || claimStatus == 3;
        case BidStatus::Repaying:
            return claimStatus == 1;
        case BidStatus::Failed:
            return claimStatus == 4;
        case BidStatus::Finished:
            return claimStatus == 2;
    }
    // Reached only if holding holds a value outside the four cases.
    return false;
}

// Texts for the claim status codes that claimStateAgrees uses; any other code reads as unknown.
const char* claimStateText(int64_t claimStatus) {
    switch (claimStatus) {
        case 0:
            return "still raising";
        case 1:
            return "being repaid";
        case 2:
            return "repaid";
        case 3:
            return "full";
        case 4:
            return "failed";
        default:
            return "in an unknown state";
    }
}

const char* holdingStateText(BidStatus status) {
    switch (status) {
        case BidStatus::Raising:
            return "raising";
        case BidStatus::Repaying:
            return "being repaid";
        case BidStatus::Failed:
            return "failed";
        case BidStatus::Finished:
            // Reads "repaid" to match the text for claim status 2, which Finished requires.
            return "repaid";
    }
    return "";
}

void claimFaults(Context& context, const Ledger& ledger, Faults& faults) {
    for (const auto& holding : ledger.claims) {
        const auto claim = findClaimBySn(context, holding.claimSn);
        // A holding whose claim is not found in the catalogue gets no checks at all.
        if (!claim) continue;
        const std::string bid = "bid " + std::to_string(holding.detailId) + " on " + holding.claimSn;
        if (holding.bidMs < claim->effectiveTimeMs())
            faults.add(bid + " is dated " + when(holding.bidMs) + ", before the claim was published (" +
                       when(claim->effectiveTimeMs()) + ")");
        // A missing yieldRate on the claim reads as "0".
        if (!sameRate(holding.yieldRate, claim->entry().value("yieldRate", "0")))
            faults.add(bid + " pays " + holding.yieldRate + "%, the claim " +
                       claim->entry().value("yieldRate", std::string("0")) + "%");
        // A bid placed through the Sandbox's own orders skips only the state check; its date and
        // rate are still checked.
        const bool boughtHere = !holding.orderId.empty() && context.state().findOrder(holding.orderId);
        if (!boughtHere && !claimStateAgrees(holding.status, claim->claimStatus()))
            faults.add(bid + " is " + holdingStateText(holding.status) +
                       " while the catalogue shows the claim " + claimStateText(claim->claimStatus()));
    }
}

void heldFaults(const Ledger& ledger, Faults& faults) {
    for (const auto& line : ledger.balanceLog()) {
        // Every line that leaves the balance below zero is reported, so one overdraft can give
        // several faults.
        if (line.balanceAfter < 0)
            faults.add("the balance line " + line.tradeNo + " (" + line.typeText + " " +
                       formatYuan(line.amount) + ", " + when(line.ms) + ") leaves the balance at " +
                       formatYuan(line.balanceAfter));
    }
    std::vector<const WealthMovement*> movements;
    for (const auto& movement : ledger.wealth) movements.push_back(&movement);
    // A stable sort by time keeps ledger order among movements at the same ms, so an in and an out
    // in one millisecond apply in ledger order.
    std::stable_sort(movements.begin(), movements.end(),
                     [](const WealthMovement* a, const WealthMovement* b) { return a->ms < b->ms; });
    Fen held = 0;
    for (const WealthMovement* movement : movements) {
        // Only kOut subtracts; transfers in and income both add.
        held += movement->kind == WealthMovement::kOut ? -movement->amount : movement->amount;
        if (held < 0)
            faults.add("鲸鲸宝's transfer out " + movement->id + " (" + when(movement->ms) +
                       ") takes it to " + formatYuan(held));
    }
    for (const auto& order : ledger.funds) {
        // Only redeemed orders have a redemption to check against the purchase.
        if (order.state != "redeemed") continue;
        if (order.repurchaseMs < order.payMs)
            faults.add("fund order " + order.orderId + " is redeemed (" + when(order.repurchaseMs) +
                       ") before it was bought (" + when(order.payMs) + ")");
        if (order.repurchaseStatus == 1 && order.arrivalMs < order.repurchaseMs)
            faults.add("fund order " + order.orderId + "'s money arrives (" + when(order.arrivalMs) +
                       ") before its redemption (" + when(order.repurchaseMs) + ")");
    }
}

// 鲸鲸宝's income of each day, from the first day anything stood in it up to the last midnight
// credited, and of any other day it shows income for, is what stood in it that whole day gives
// at the catalogue's rate.
void wealthIncomeFaults(const Ledger& ledger, int64_t rate, Faults& faults) {
    // Income is keyed by its own ms, and the filled days below by midnights, so an income stamped
    // at a midnight merges with that day's entry.
    std::map<int64_t, Fen> incomeAt;  // by the midnight that ends the day
    int64_t firstMidnight = 0;
    for (const auto& movement : ledger.wealth) {
        if (movement.kind == WealthMovement::kIncome) incomeAt[movement.ms] += movement.amount;
        // The earliest non-income movement sets the first day: a transfer in at 10:00 makes the
        // next China midnight the first key.
        const int64_t endOfDay = chinaMidnight(movement.ms) + kDayMs;
        if (movement.kind != WealthMovement::kIncome && (firstMidnight == 0 || endOfDay < firstMidnight))
            firstMidnight = endOfDay;
    }
    // Every midnight from the first up to wealthIncomeUntilMs, inclusive, gets an entry, so a day
    // with no income line is checked as earning 0. With no non-income movement no days are filled
    // in.
    for (int64_t midnight = firstMidnight; firstMidnight != 0 && midnight <= ledger.wealthIncomeUntilMs;
         midnight += kDayMs)
        incomeAt.try_emplace(midnight, 0);
    for (const auto& [midnight, earned] : incomeAt) {
        const Fen held = ledger.wealthEarningForDayBefore(midnight);
        // One day's interest out of 365 on the held amount; the Fen amounts must be exactly equal.
        const Fen due = yearlyInterest(held, rate, 1, 365);
        if (earned == due) continue;
        // The key is the midnight that ends the day, so the day named is the one before it.
        const std::string day = formatDate(midnight - kDayMs);
        // A day with nothing held gets its own message, because any nonzero income there cannot
        // come from a balance.
        if (held <= 0) {
            faults.add("鲸鲸宝 earned " + formatYuan(earned) + " for " + day + ", a day it held nothing");
        } else {
            faults.add("鲸鲸宝 earned " + formatYuan(earned) + " for " + day + ", where " + formatYuan(held) +
                       " at its rate gives " + formatYuan(due));
        }
    }
}

// An event that the balance log shows as a line of its own.
struct LoggedEvent {
    // Names the event in fault texts.
    std::string what;
    std::string kind;                 // the line's typeText
    // When empty, a line of any description can match.
    std::optional<std::string> desc;  // the line's description, where it names the event
    // Signed as the balance log shows it: money leaving the balance is negative.
    Fen amount = 0;
    int64_t ms = 0;
};

std::vector<LoggedEvent> loggedEvents(const Ledger& ledger) {
    std::vector<LoggedEvent> events;
    for (const auto& claim : ledger.claims) {
        const std::string bid = "bid " + std::to_string(claim.detailId);
        // A bid takes its principal out of the balance, with the claim's title as the line's
        // description.
        events.push_back({bid, trade::kInvestText, claim.title, -claim.principal, claim.bidMs});
        for (const auto& period : claim.plan) {
            if (period.received())
                events.push_back({bid + "'s period " + std::to_string(period.periodNo), trade::kRepaymentText,
                                  claim.title, period.amount(), period.receivedMs});
        }
    }
    for (const auto& order : ledger.funds) {
        // A failed fund order gives no balance line.
        if (order.state == "failed") continue;
        events.push_back({"fund order " + order.orderId, trade::kInvestText, order.productName, -order.amount,
                          order.payMs});
        if (order.state == "redeemed" && order.repurchaseStatus == 1)
            events.push_back({order.orderId + "'s redeemed money", trade::kRedemptionArrivalText,
                              order.productName, order.amount, order.arrivalMs});
        // The income line shares the arrival time of the redeemed money and exists only for
        // positive interest.
        if (order.state == "redeemed" && order.repurchaseStatus == 1 && order.interest > 0)
            events.push_back({order.orderId + "'s income", trade::kIncomeArrivalText, order.productName,
                              order.interest, order.arrivalMs});
    }
    for (const auto& movement : ledger.wealth) {
        // Moving money into 鲸鲸宝 takes it out of the balance, hence the negative amount; income
        // movements give no balance line.
        if (movement.kind == WealthMovement::kIn)
            events.push_back({"鲸鲸宝 transfer in " + movement.id, trade::kWealthInText, std::nullopt,
                              -movement.amount, movement.ms});
        if (movement.kind == WealthMovement::kOut)
            events.push_back({"鲸鲸宝 transfer out " + movement.id, trade::kWealthOutText, std::nullopt,
                              movement.amount, movement.ms});
    }
    return events;
}

void oneDateFaults(const Ledger& ledger, Faults& faults) {
    const auto& log = ledger.balanceLog();
    // Marks log lines already matched, so each line serves at most one event.
    std::vector<bool> used(log.size(), false);
    const auto sameEvent = [&](const LoggedEvent& event, const CashEntry& line) {
        return line.typeText == event.kind && line.amount == event.amount &&
               (!event.desc || line.desc == *event.desc);
    };
    const std::vector<LoggedEvent> events = loggedEvents(ledger);
    std::vector<bool> matched(events.size(), false);
    // Lines of the same day first, so that an event shown on another day takes no line that
    // belongs to one shown on its own.
    for (size_t e = 0; e < events.size(); ++e) {
        for (size_t l = 0; l < log.size() && !matched[e]; ++l) {
            if (!used[l] && sameEvent(events[e], log[l]) && formatDate(log[l].ms) == formatDate(events[e].ms))
                used[l] = matched[e] = true;
        }
    }
    // Unmatched events are reported with the dates of unused lines that match them. This pass
    // marks nothing, so one unused line can be quoted for several events.
    for (size_t e = 0; e < events.size(); ++e) {
        if (matched[e]) continue;
        const LoggedEvent& event = events[e];
        std::string shown;
        for (size_t l = 0; l < log.size(); ++l) {
            if (!used[l] && sameEvent(event, log[l]))
                shown += (shown.empty() ? "" : ", ") + formatDate(log[l].ms);
        }
        faults.add(event.what + " is dated " + formatDate(event.ms) +
                   (shown.empty() ? ", but the balance log has no line of it"
                                  : ", but the balance log dates it " + shown));
    }
}

// The gifts registration gave are the newcomer offer's: the newcomer coupon holds its experience
// money, and the interest ticket of the registration's activity its rate, in the figure and in
// the text that names it.
void newcomerCouponFaults(const Fixtures& fixtures, const Ledger& ledger, Faults& faults) {
    const NewcomerOffer offer = newcomerOffer(fixtures);
    for (const auto& coupon : ledger.coupons) {
        const std::string type = coupon.value("type", "");
        const std::string id = textOf(coupon.value("id", Value()));
        const std::string amount = textOf(coupon.value("amount", Value(0)));
        // Type "0" coupons hold the experience money; the amount is read with parseYuan and
        // compared in Fen.
        if (type == "0" && parseYuan(amount) != offer.experienceMoney)
            faults.add("newcomer coupon " + id + " holds " + amount + "元, the newcomer gift is " +
                       yuanText(offer.experienceMoney) + "元");
        // Only type "101" coupons from kRegistrationActivity go on to the interest ticket check.
        if (type != "101" || coupon.value("activityId", Value(0)) != kRegistrationActivity) continue;
        static const std::regex kStated(R"(加息\s*(\d+(?:\.\d+)?)\s*(?:%|％))");
        const std::string desc = coupon.value("desc", "");
        std::smatch stated;
        // A description with no "加息N%" counts as agreeing; otherwise its N must state the coupon's
        // own amount.
        const bool descAgrees =
            !std::regex_search(desc, stated, kStated) || sameRate(stated[1].str(), amount);
        if (!sameRate(amount, offer.interestTicket) || !descAgrees)
            faults.add("registration's interest ticket " + id + " is " + amount + "% (「" + desc +
                       "」), the newcomer interest ticket is " + offer.interestTicket + "%");
    }
}

// ---- Rates in answers ----

void rateWalk(Context& context, const Value& value, const std::map<std::string, Value>& plans,
              const std::string& where, std::vector<std::string>& faults) {
    // Each element of an array is walked with the same `where`.
    if (value.is_array()) {
        for (const auto& element : value) rateWalk(context, element, plans, where, faults);
        return;
    }
    if (!value.is_object()) return;
    // claimSn is preferred, with productCode used only when claimSn is absent or empty.
    std::string product = textOf(value.value("claimSn", Value()));
    if (product.empty()) product = textOf(value.value("productCode", Value()));
    std::optional<std::string> rate;
    // A catalogue claim wins over a fund plan with the same code.
    const auto claim = product.empty() ? std::nullopt : findClaimBySn(context, product);
    if (claim) {
        rate = claim->entry().value("yieldRate", "0");
    } else if (auto plan = plans.find(product); plan != plans.end()) {
        rate = plan->second.value("yieldRate", "0");
    }
    for (const char* key : {"yieldRate", "yieldRateCN", "yieldRateF"}) {
        // With no known rate for the product, its rate keys are ignored, but its members are still
        // walked below.
        if (!rate || !value.contains(key)) continue;
        std::string shown = textOf(value[key]);
        // A trailing ASCII '%' is dropped, so "8.50%" agrees with a catalogue "8.5"; textOf turns
        // a number such as 8.5 into "8.5".
        if (shown.ends_with("%")) shown.pop_back();
        if (!sameRate(shown, *rate))
            faults.push_back(where + ": " + product + " shows " + key + " " + textOf(value[key]) +
                             ", the catalogue's rate is " + *rate + "%");
    }
    // Walks every member, so objects nested anywhere in the answer are checked too.
    for (const auto& [key, element] : value.items()) rateWalk(context, element, plans, where, faults);
}

}  // namespace

std::vector<std::string> storyFaults(Context& context) {
    std::vector<std::string> faults;
    catalogueFaults(context, faults);
    // Read once, so every user's checks judge against the same instant.
    const int64_t now = context.nowMs();
    for (User* user : context.state().users()) {
        Faults userFaults(faults, user->mobile);
        const Ledger& ledger = user->ledger;
        datesFaults(ledger, now, userFaults);
        claimFaults(context, ledger, userFaults);
        heldFaults(ledger, userFaults);
        // wealthRate comes from the context and is passed to yearlyInterest for each day.
        wealthIncomeFaults(ledger, wealthRate(context), userFaults);
        oneDateFaults(ledger, userFaults);
        newcomerCouponFaults(context.fixtures(), ledger, userFaults);
        for (const auto& fault : newcomerCouponTextFaults(newcomerOffer(context.fixtures()), ledger))
            userFaults.add(fault);
        for (const auto& fault : withdrawalArrivalFaults(ledger)) userFaults.add(fault);
        for (const auto& fault : cardPaymentFaults(context.state(), *user)) userFaults.add(fault);
    }
    // Fund faults are appended after every user's faults.
    fundStoryFaults(context, faults);
    return faults;
}

std::vector<std::string> offerFaults(const Fixtures& fixtures, const std::string& text) {
    std::vector<std::string> list;
    Faults faults(list, "offer");
    // Checked against the newcomer figures without productEverywhere, so no minimum is checked and
    // rate and term only in sentences that mention 新手.
    statedFigureFaults(text, newcomerFigures(fixtures), false, faults);
    return list;
}

std::vector<std::string> rateFaults(Context& context, const Value& answer, const std::string& where) {
    std::map<std::string, Value> plans;
    // Plans are keyed by productCode; for a duplicate code, the later plan replaces the earlier.
    for (const auto& plan : fundPlans(context)) plans[plan.value("productCode", "")] = plan;
    std::vector<std::string> faults;
    rateWalk(context, answer, plans, where, faults);
    return faults;
}

}  // namespace sandbox
