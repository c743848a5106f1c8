/*
 * Checks the fund story three ways and collects each fault as text. The catalogue's bids must fall
 * in their period's raise, and each user's fund orders must agree with their period's plan,
 * calendar and income. The fund pages must also answer what FundPeriod and the ledgers say.
 * fundAnswers first gathers the pages' answers by calling the route handlers directly through
 * Answering. For each period it reads the list row, detail, introduction and buyers; for each user
 * with fund orders it reads the lists, income logs, purchase results, account figures and a trial
 * redemption on a copy of the state. fundAnswerFaults then compares those answers with periods
 * rebuilt from the catalogue, and fundStoryFaults runs all three checks, each fault added through
 * a Faults named for its period or user.
 */
#include "Sandbox/src/FundStoryCheck.h"

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/Router.h"
#include "Sandbox/src/StoryFaults.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;
using platform::ValueRef;

namespace {

// ---- Asking the Sandbox ----

// The fund pages' paths, answered by their handlers as the client's requests are, without the
// token and signature checks of the road in front of them and without bringing the ledgers up
// to date first: what is asked is the state as it stands.
class Answering {
public:
    // Only these route groups are answered; ask finds no route for a path of any other group.
    explicit Answering(Context& context) : context_(context) {
        addFundRoutes(router_);
        addFundIntroductionRoutes(router_);
        addFundAccountRoutes(router_);
        addFundPurchaseRoutes(router_);
        addMyAccountRoutes(router_);
    }

    // The answer's `msg`; null for a refusal.
    Value msg(const std::string& path, Params params, User* user) {
        const Value answer = ask(path, std::move(params), user);
        // Anything but a success of exactly 1 counts as a refusal.
        return answer.value("success", 0) == 1 ? answer.value("msg", Value()) : Value();
    }

    // The rows of every page of a paged list; with `grouped`, the rows of its date groups, each
    // with its group's `date`.
    Value rows(const std::string& path, const Params& params, User* user, bool grouped) {
        // Pages are asked from 0, 100 rows at a time, until a page brings no array or no rows,
        // brings fewer than 100 rows, or 1000 pages have been read. Example: 250 rows come as 100,
        // 100 and 50, and the short third page ends the loop.
        constexpr int kPageSize = 100;
        Value all = Value::array();
        for (int page = 0; page < 1000; ++page) {
            Params asked = params;
            asked["pageNum"] = std::to_string(page);
            asked["pageSize"] = std::to_string(kPageSize);
            const Value data = msg(path, asked, user).value("data", Value::array());
            if (!data.is_array() || data.empty()) break;
            size_t count = 0;
            for (const auto& entry : data) {
                if (!grouped) {
                    all.push_back(entry);
                    ++count;
                    continue;
                }
                // A grouped page counts its rows, not its date groups, so the short-page test
                // below is made on rows.
                for (Value row : entry.value("list", Value::array())) {
                    row["date"] = entry.value("date", Value());
                    all.push_back(std::move(row));
                    ++count;
                }
            }
            if (count < size_t(kPageSize)) break;
        }
        return all;
    }

private:
    Value ask(const std::string& path, Params params, User* user) {
        // Only the Api area is searched, and each call is a POST with the user passed straight in;
        // an unknown path or a body that does not parse as JSON gives null.
        const Router::Route* route = router_.find(Area::Api, path);
        if (!route) return Value();
        Call call{route->spec, "POST", path, std::move(params), "", user, context_};
        const Value parsed = Value::parse(route->handler(call).body, nullptr, false);
        return parsed.is_discarded() ? Value() : parsed;
    }

    Context& context_;
    Router router_;
};

Params periodKey(const std::string& productId, const std::string& periodNo) {
    return {{"productId", productId}, {"periodNo", periodNo}};
}

// The user's first redeemable holding, redeemed on a copy of the state, with the figures before
// and after.
std::optional<FundAnswers::Redemption> tryRedemption(Context& context, const std::string& mobile,
                                                     const Value& holdings) {
    FundAnswers::Redemption redemption;
    // Only the first row offered for redemption is tried; with none, there is no redemption to
    // check.
    for (const auto& row : holdings) {
        if (row.value("canRepurchase", 0) != 1) continue;
        redemption.orderId = row.value("orderId", "");
        redemption.offered = row.value("amountCN", "");
        break;
    }
    if (redemption.orderId.empty()) return std::nullopt;
    // The copy is built on the same fixtures, salt and clock and takes the state through a JSON
    // round trip, so the trial redemption leaves the real state as it was; a state that does not
    // load back gives no redemption.
    Context copy(context.fixtures(), context.salt(), nullptr, context.clock());
    if (!copy.state().fromJson(context.state().toJson())) return std::nullopt;
    User* user = copy.state().findUserByMobile(mobile);
    if (!user) return std::nullopt;
    Answering answering(copy);
    // Both pairs of figures are read from the copy, just before and just after, so only the
    // redemption stands between them.
    redemption.mineBefore = answering.msg("user/account/view.htm", {}, user);
    redemption.fundBefore = answering.msg("fp/account.htm", {}, user);
    // Its result is not looked at: a refused redemption leaves no record, which fundTotalFaults
    // then reports.
    redeemFundOrder(copy, *user, redemption.orderId);
    redemption.mineAfter = answering.msg("user/account/view.htm", {}, user);
    redemption.fundAfter = answering.msg("fp/account.htm", {}, user);
    // The redemption list is read whole, and the last row with the order's id is kept.
    for (const auto& row : answering.rows("fp/order/repurchase.htm", {}, user, true)) {
        if (row.value("orderId", "") == redemption.orderId) redemption.recorded = row;
    }
    return redemption;
}

// ---- Reading the answers ----

// A display amount ("20,000.00") in fen; -1 when it is not one.
Fen fenOf(const Value& value) {
    // Grouping commas go before parsing: "20,000.00" reads as 2,000,000 fen.
    std::string digits = textOf(value);
    std::erase(digits, ',');
    return parseYuan(digits).value_or(-1);
}

std::string raiseText(const FundCalendar& calendar) {
    std::string text =
        "its raise " + formatDate(calendar.raiseStartMs) + " to " + formatDate(calendar.raiseEndMs);
    // The second raise's dates are added only when the calendar has one.
    if (calendar.secondRaise)
        text += ", its second " + formatDate(calendar.secondRaiseStartMs) + " to " +
                formatDate(calendar.secondRaiseEndMs);
    return text;
}

std::string termText(const FundCalendar& calendar) {
    return "its closed term " + formatDate(calendar.termStartMs) + " to " + formatDate(calendar.termEndMs);
}

const char* phaseText(int phase) {
    switch (phase) {
        case fundphase::kComing:
            return "before its raise";
        case fundphase::kRaising:
            return "raising";
        case fundphase::kFull:
            return "full";
        case fundphase::kClosed:
            return "in its closed term";
        case fundphase::kMaturing:
            return "paying back";
        case fundphase::kRepaid:
            return "paid back";
        default:
            // Any number outside the six phases still gets a text, so a bad status can be written
            // into a fault.
            return "in an unknown state";
    }
}

std::string periodName(const std::string& productId, const std::string& periodNo) {
    return "fund " + productId + "/" + periodNo;
}

// ---- A period's answers ----

void saleFaults(const FundPeriod& period, const FundAnswers::Period& answers, int64_t nowMs, Faults& faults) {
    // Without a list row no other part of its sale can be compared, so this is its only fault.
    if (answers.listed.is_null()) return faults.add("the plan list does not list it");
    const Fen remaining = fundPlanFen(answers.listed, "bidResidueValue");
    const FundCalendar& calendar = period.calendar();
    // Selling outside a raise is reported in place of an amount mismatch, so one row gives at most
    // one of the two faults.
    if (remaining > 0 && !calendar.inRaise(nowMs)) {
        faults.add("is on sale (剩余可投 " + fundAmountText(remaining) +
                   "元) outside its raise: " + raiseText(calendar) + ", and it is " + formatDate(nowMs));
    } else if (remaining != period.remaining()) {
        faults.add("shows 剩余可投 " + fundAmountText(remaining) + "元, its bids leave " +
                   fundAmountText(period.remaining()) + "元 to buy");
    }
    const int64_t percent = ValueRef(answers.listed)["bidPercentage"].integerValue();
    if (percent != period.soldPercent())
        faults.add("shows " + std::to_string(percent) + "% sold, its bids of " +
                   fundAmountText(period.sold()) + "元 of " + fundAmountText(period.size()) + "元 make " +
                   std::to_string(period.soldPercent()) + "%");
    // Detail and list are compared as values, not as text, so a number on one side and the same
    // digits as a string on the other count as different.
    for (const char* key : {"bidPercentage", "bidResidueValue", "bidResidueValueCN"}) {
        const Value shown = answers.detail.value(key, Value());
        if (shown != answers.listed.value(key, Value()))
            faults.add("the plan detail shows " + std::string(key) + " " + textOf(shown) +
                       ", the plan list " + textOf(answers.listed.value(key, Value())));
    }
}

void introductionFaults(const FundPeriod& period, const FundAnswers::Period& answers, Faults& faults) {
    const FundCalendar& calendar = period.calendar();
    // mjStart and mjEnd are held to the calendar's last raise and fbStart and fbEnd to its closed
    // term, each as formatted date text; period is held to the term's day count.
    const std::pair<const char*, std::string> expected[] = {
        {"mjStart", formatDate(calendar.lastRaiseStartMs())},
        {"mjEnd", formatDate(calendar.lastRaiseEndMs())},
        {"fbStart", formatDate(calendar.termStartMs)},
        {"fbEnd", formatDate(calendar.termEndMs)},
        {"period", std::to_string(period.termDays())},
    };
    for (const auto& [key, value] : expected) {
        const std::string shown = textOf(answers.introduction.value(key, Value()));
        if (shown != value)
            faults.add("its introduction says " + std::string(key) + " " + shown + ", its calendar " + value +
                       " (" + raiseText(calendar) + ", " + termText(calendar) + ")");
    }
}

std::string buyerText(const Value& row) {
    return textOf(row.value("mobilePhone", Value())) + " " +
           formatDateTime(ValueRef(row)["payTime"].integerValue()) + " " +
           textOf(row.value("amountCN", Value()));
}

void buyersFaults(const FundPeriod& period, const FundAnswers::Period& answers, Faults& faults) {
    const std::vector<FundBid> bids = period.bids();
    const Value& rows = answers.buyers;
    const size_t shown = rows.is_array() ? rows.size() : 0;
    // Rows and bids are walked side by side up to the longer of the two, a missing one reading as
    // "nothing". Each bid is written as the list writes it: masked mobile, pay time and grouped
    // amount. Only the first difference is reported, since the loop returns there.
    for (size_t i = 0; i < std::max(shown, bids.size()); ++i) {
        const std::string bid = i < bids.size()
                                    ? maskMobile(bids[i].mobile) + " " + formatDateTime(bids[i].payMs) + " " +
                                          formatYuanGrouped(bids[i].amount)
                                    : "nothing";
        const std::string row = i < shown ? buyerText(rows[i]) : "nothing";
        if (row != bid)
            return faults.add("its buyers list is not its bids: its row " + std::to_string(i + 1) +
                              " shows " + row + ", its bid " + std::to_string(i + 1) + " is " + bid + " (" +
                              std::to_string(shown) + " rows, " + std::to_string(bids.size()) + " bids)");
    }
}

// ---- A user's answers ----

std::map<std::string, Value> byOrder(const Value& rows) {
    std::map<std::string, Value> found;
    // A list that is not an array reads as empty, and two rows with one orderId keep the later.
    for (const auto& row : rows.is_array() ? rows : Value::array()) found[row.value("orderId", "")] = row;
    return found;
}

void orderListFaults(const FundOrder& order, const FundPeriod& period, const FundAnswers::User& answers,
                     Faults& faults) {
    const std::string what = "fund order " + order.orderId;
    // The order's row of a list, which holds it exactly in `state` (any, when empty).
    const auto rowOn = [&](const Value& rows, const std::string& state,
                           const char* list) -> std::optional<Value> {
        const auto found = byOrder(rows);
        const auto row = found.find(order.orderId);
        const bool listed = row != found.end();
        if (listed != (state.empty() || order.state == state))
            faults.add(what + " is " + order.state + (listed ? ", but" : ", and not") + " on the " + list);
        return listed ? std::optional(row->second) : std::nullopt;
    };
    // The row's time and date group are the order's `ms`, when it was `done`.
    const auto datedAs = [&](const Value& row, const char* key, int64_t ms, const char* done) {
        // The time must match to the millisecond, and the row's date group must be the date of
        // that time.
        const int64_t shown = ValueRef(row)[key].integerValue();
        const std::string group = textOf(row.value("date", Value()));
        if (shown != ms || group != formatDate(ms))
            faults.add(what + " is listed as " + done + " " + formatDateTime(shown) + " under " + group +
                       ", it was " + done + " " + formatDateTime(ms));
    };
    // Only a holding belongs on the holdings list. There its productDetailStatus must be the
    // period's phase, and canRepurchase must be 1 exactly when the period lets it be redeemed.
    if (const auto held = rowOn(answers.holdings, "holding", "holdings list")) {
        datedAs(*held, "payTime", order.payMs, "paid");
        const int64_t state = ValueRef(*held)["productDetailStatus"].integerValue();
        if (state != period.phase())
            faults.add(what + ": the holdings list shows its period " + phaseText(int(state)) +
                       ", its calendar " + phaseText(period.phase()) + " (" + raiseText(period.calendar()) +
                       ", " + termText(period.calendar()) + ")");
        const bool redeemable = period.redeemable(order);
        if ((ValueRef(*held)["canRepurchase"].integerValue() == 1) != redeemable)
            faults.add(what + (redeemable ? " is not offered for redemption in its period's second raise"
                                          : " is offered for redemption outside a second raise (" +
                                                raiseText(period.calendar()) + ")"));
    }
    // Every order, whatever its state, belongs on the purchase records.
    if (const auto bought = rowOn(answers.purchases, "", "purchase records")) {
        datedAs(*bought, "payTime", order.payMs, "paid");
        if (ValueRef(*bought)["isSuccess"].integerValue() != period.purchaseOutcome(order))
            faults.add(what + ": the purchase records show isSuccess " +
                       textOf(bought->value("isSuccess", Value())) + ", its period " +
                       phaseText(period.phase()) + " makes it " +
                       std::to_string(period.purchaseOutcome(order)));
    }
    // Only a redeemed order belongs on the redemption records, dated by its redemption and for its
    // whole amount.
    if (const auto redeemed = rowOn(answers.redemptions, "redeemed", "redemption records")) {
        datedAs(*redeemed, "repurchaseTime", order.repurchaseMs, "redeemed");
        const std::string offered = formatYuanGrouped(order.amount);
        if (textOf(redeemed->value("repurchaseAmountCN", Value())) != offered)
            faults.add(what + "'s redemption record says " +
                       textOf(redeemed->value("repurchaseAmountCN", Value())) + ", its form offered " +
                       offered);
    }
}

void orderPageFaults(const FundOrder& order, const FundPeriod& period, const FundAnswers::User& answers,
                     Faults& faults) {
    const std::string what = "fund order " + order.orderId;
    const FundCalendar& calendar = period.calendar();
    if (const auto log = answers.incomeLogs.find(order.orderId); log != answers.incomeLogs.end()) {
        // Each logged day before the closed term starts must be 募集期收益, and each from its start on
        // 封闭期收益.
        for (const auto& day : log->second.is_array() ? log->second : Value::array()) {
            const int64_t ms = ValueRef(day)["dataTime"].integerValue();
            const std::string expected = ms < calendar.termStartMs ? "募集期收益" : "封闭期收益";
            if (textOf(day.value("description", Value())) != expected)
                faults.add(what + "'s income log calls " + formatDate(ms) + " " +
                           textOf(day.value("description", Value())) + ", its calendar " + expected + " (" +
                           termText(calendar) + ")");
        }
    }
    if (const auto result = answers.results.find(order.orderId); result != answers.results.end()) {
        const Value& shown = result->second;
        // A purchase that failed is 购买失败 on its result as on its records; one that went through
        // is 购买成功, with its dates.
        const int64_t status = ValueRef(shown)["orderStatus"].integerValue();
        // A status mismatch ends this order's result checks, and a failed order has no dates to
        // check after its status.
        const int64_t expected = order.state == "failed" ? 2 : 1;
        if (status != expected)
            return faults.add(what + " is " + order.state + ", but its purchase result says orderStatus " +
                              textOf(shown.value("orderStatus", Value())));
        if (order.state == "failed") return;
        const std::string full = formatDate(ValueRef(shown)["fullTime"].integerValue());
        // 募集期满 is compared by date with the end of the calendar's last raise.
        if (full != formatDate(calendar.lastRaiseEndMs()))
            faults.add(what + "'s purchase result says 募集期满 " + full + ", its period's introduction " +
                       formatDate(calendar.lastRaiseEndMs()));
        // The pay time must match exactly, and the income time must be where fundIncomeStartMs
        // puts it.
        if (ValueRef(shown)["payTime"].integerValue() != order.payMs ||
            ValueRef(shown)["incomeTime"].integerValue() != fundIncomeStartMs(order))
            faults.add(what + "'s purchase result says paid " +
                       formatDateTime(ValueRef(shown)["payTime"].integerValue()) + " earning from " +
                       formatDate(ValueRef(shown)["incomeTime"].integerValue()) + ", it was paid " +
                       formatDateTime(order.payMs));
    }
}

// The fund account's total is the amounts held and in transit, on 我的 alike, and a redemption
// leaves it and 总资产 as they were.
void fundTotalFaults(const FundAnswers::User& answers, Faults& faults) {
    // Redemption rows with repurchaseStatus 0 are in transit and are added to the holdings'
    // amounts. Example: holdings of 10,000.00 and 5,000.00 with 2,000.00 in transit make
    // 17,000.00.
    Fen held = 0;
    for (const auto& row : answers.holdings) held += fenOf(row.value("amountCN", Value()));
    for (const auto& row : answers.redemptions)
        if (ValueRef(row)["repurchaseStatus"].integerValue() == 0)
            held += fenOf(row.value("repurchaseAmountCN", Value()));
    const Value total = answers.fund.value("totalAmountCN", Value());
    // The fund total is compared in fen, while 我的's figure must be the same value as the total, as
    // shown.
    if (fenOf(total) != held || answers.mine.value("fpAmountF", Value()) != total)
        faults.add("the fund account's total is " + textOf(total) + " and 我的's 基金账户 " +
                   textOf(answers.mine.value("fpAmountF", Value())) +
                   ", its holdings and redemptions in transit come to " + formatYuanGrouped(held));
    if (!answers.redemption) return;
    const FundAnswers::Redemption& redemption = *answers.redemption;
    const std::string what = "redeeming fund order " + redemption.orderId;
    if (redemption.recorded.is_null()) return faults.add(what + " makes no redemption record");
    const std::string recorded = textOf(redemption.recorded.value("repurchaseAmountCN", Value()));
    if (recorded != redemption.offered)
        faults.add(what + " records " + recorded + ", its form offered " + redemption.offered);
    // Each figure the before answer has must read the same after the redemption, on 我的 and on the
    // fund account alike; a key it lacks is skipped.
    const std::pair<const Value*, const Value*> figures[] = {{&redemption.mineBefore, &redemption.mineAfter},
                                                             {&redemption.fundBefore, &redemption.fundAfter}};
    for (const auto& [before, after] : figures) {
        for (const char* key : {"totalAmountF", "fpAmountF", "totalAmountCN"}) {
            if (!before->contains(key) || before->value(key, Value()) == after->value(key, Value())) continue;
            faults.add(what + " changes " + key + " from " + textOf(before->value(key, Value())) + " to " +
                       textOf(after->value(key, Value())));
        }
    }
}

// ---- The ledgers and the catalogue ----

void orderFaults(Context& context, const FundOrder& order, Faults& faults) {
    const std::string what = "fund order " + order.orderId;
    const auto period = findFundPeriod(context, order.productId, order.periodNo);
    // An order without a catalogue period gets this fault only.
    if (!period) return faults.add(what + " is of " + order.productCode + ", which no plan sells");
    // The rate goes through sameRate; the name must match exactly.
    if (!sameRate(order.yieldRate, period->yieldRate()) || order.productName != period->productName())
        faults.add(what + " shows " + order.productName + " at " + order.yieldRate + "%, its plan " +
                   period->productName() + " at " + period->yieldRate() + "%");
    const FundCalendar& calendar = period->calendar();
    const int64_t now = context.nowMs();
    if (!calendar.inRaise(order.payMs))
        faults.add(what + " is paid " + formatDateTime(order.payMs) + ", outside its period's raise (" +
                   raiseText(calendar) + ")");
    // A failed order has no holding, redemption or income to check.
    if (order.state == "failed") return;
    if (order.state == "holding" && now >= calendar.maturityMs)
        faults.add(what + " is still held, its period's closed term ended " + formatDate(calendar.termEndMs));
    // A redemption is allowed at the maturity instant itself or inside the second raise.
    if (order.state == "redeemed" && order.repurchaseMs != calendar.maturityMs &&
        !calendar.inSecondRaise(order.repurchaseMs))
        faults.add(what + " is redeemed " + formatDateTime(order.repurchaseMs) +
                   ", neither in its period's second raise nor at the end of its term (" +
                   raiseText(calendar) + ", " + termText(calendar) + ")");
    // Its income is what the days of its log give at the plan's rate, the days its period's
    // calendar gives it. The log it is served with counts at the order's own rate, which the rule
    // above holds to the plan's.
    FundOrder atPlanRate = order;
    atPlanRate.yieldRate = period->yieldRate();
    const auto log = fundIncomeLog(atPlanRate, calendar, now);
    const Fen logged = fundIncomeLogged(atPlanRate, calendar, now);
    if (logged != order.interest)
        faults.add(what + " earned " + formatYuan(order.interest) + " but its income log, " +
                   std::to_string(log.size()) + " days on " + formatYuan(order.amount) + " at " +
                   atPlanRate.yieldRate + "%, adds up to " + formatYuan(logged));
    const int64_t due = fundIncomeDaysDue(order, calendar, now);
    // The day count is reported only when it differs from what is due and does not exceed
    // fundIncomeDaysSoFar.
    if (order.logDays != due && order.logDays <= fundIncomeDaysSoFar(order, now))
        faults.add(what + " has " + std::to_string(order.logDays) + " days of income, its period gives it " +
                   std::to_string(due) + " (bought " + formatDateTime(order.payMs) + ", " +
                   termText(calendar) + ")");
}

void catalogueBidFaults(const FundPeriod& period, Faults& faults) {
    for (const auto& bid : period.purchases()) {
        // Only catalogue bids, those with no orderId, are checked here; users' orders are held to
        // their raise in orderFaults.
        if (bid.orderId.empty() && !period.calendar().inRaise(bid.payMs))
            faults.add("sold " + formatYuanGrouped(bid.amount) + " to " + maskMobile(bid.mobile) + " " +
                       formatDateTime(bid.payMs) + ", outside " + raiseText(period.calendar()));
    }
}

}  // namespace

FundAnswers fundAnswers(Context& context) {
    Answering answering(context);
    FundAnswers answers;
    // The plan list is asked without a user. Each period takes the last row with its id and period
    // number, and stays null when no row has them.
    const Value plans = answering.rows("fp/info/list.htm", {}, nullptr, false);
    for (const FundPeriod& period : allFundPeriods(context)) {
        FundAnswers::Period found;
        found.productId = period.productId();
        found.periodNo = period.periodNo();
        for (const auto& row : plans) {
            if (textOf(row.value("id", Value())) == found.productId &&
                textOf(row.value("periodNo", Value())) == found.periodNo)
                found.listed = row;
        }
        const Params key = periodKey(found.productId, found.periodNo);
        found.detail = answering.msg("fp/info/detail.htm", key, nullptr);
        found.introduction = answering.msg("fp/info/introduction.htm", key, nullptr);
        found.buyers = answering.rows("fp/order/list.htm", key, nullptr, false);
        answers.periods.push_back(std::move(found));
    }
    for (User* user : context.state().users()) {
        // Users without fund orders are not asked at all.
        if (user->ledger.funds.empty()) continue;
        FundAnswers::User found;
        found.mobile = user->mobile;
        found.holdings = answering.rows("fp/order/hold.htm", {}, user, true);
        found.purchases = answering.rows("fp/order/record.htm", {}, user, true);
        found.redemptions = answering.rows("fp/order/repurchase.htm", {}, user, true);
        for (const auto& order : user->ledger.funds) {
            // Each order's income log is asked by its orderId, one list per order.
            found.incomeLogs[order.orderId] =
                answering.rows("fp/interest/log.htm", {{"orderId", order.orderId}}, user, false);
            // A purchase result is asked only for orders that the state's findOrder finds.
            if (context.state().findOrder(order.orderId))
                found.results[order.orderId] =
                    answering.msg("pay/fp/return.htm", {{"orderId", order.orderId}}, user);
        }
        found.mine = answering.msg("user/account/view.htm", {}, user);
        found.fund = answering.msg("fp/account.htm", {}, user);
        // The trial redemption runs after the real answers are read, on its own copy of the state.
        found.redemption = tryRedemption(context, user->mobile, found.holdings);
        answers.users.push_back(std::move(found));
    }
    return answers;
}

std::vector<std::string> fundAnswerFaults(Context& context, const FundAnswers& answers) {
    std::vector<std::string> list;
    const int64_t now = context.nowMs();
    for (const auto& shown : answers.periods) {
        // Periods are rebuilt from the catalogue; one that cannot be found adds nothing.
        const auto period = findFundPeriod(context, shown.productId, shown.periodNo);
        if (!period) continue;
        Faults faults(list, periodName(shown.productId, shown.periodNo));
        saleFaults(*period, shown, now, faults);
        introductionFaults(*period, shown, faults);
        buyersFaults(*period, shown, faults);
    }
    for (const auto& shown : answers.users) {
        // Users are found again by mobile; one gone from the state adds nothing, and an order
        // whose period is gone is skipped.
        User* user = context.state().findUserByMobile(shown.mobile);
        if (!user) continue;
        Faults faults(list, shown.mobile);
        for (const auto& order : user->ledger.funds) {
            const auto period = findFundPeriod(context, order.productId, order.periodNo);
            if (!period) continue;
            orderListFaults(order, *period, shown, faults);
            orderPageFaults(order, *period, shown, faults);
        }
        fundTotalFaults(shown, faults);
    }
    return list;
}

// Catalogue bids come first, then every user's orders, and the answers' faults are appended last,
// so each group's faults stay together in the list.
void fundStoryFaults(Context& context, std::vector<std::string>& faults) {
    for (const FundPeriod& period : allFundPeriods(context)) {
        Faults periodFaults(faults, periodName(period.productId(), period.periodNo()));
        catalogueBidFaults(period, periodFaults);
    }
    for (User* user : context.state().users()) {
        Faults userFaults(faults, user->mobile);
        for (const auto& order : user->ledger.funds) orderFaults(context, order, userFaults);
    }
    const auto answered = fundAnswerFaults(context, fundAnswers(context));
    faults.insert(faults.end(), answered.begin(), answered.end());
}

}  // namespace sandbox
