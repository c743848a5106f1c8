/*
 * Checks one user's applied cashier tickets against that user's balance log and orders, returning
 * one message per fault. Each ticket's trade number must find a recharge line of the same amount,
 * and a line may be claimed by only one ticket; ticketOfLine remembers the first claimant of each
 * line. Separately, an order ticket whose order is still unpaid is reported.
 */
#include "Sandbox/src/CashierStoryCheck.h"

#include <map>

namespace sandbox {

namespace {

// Linear scan that returns the first line with that trade number. An empty trade number never
// matches, so such a ticket reports as missing from the log.
const CashEntry* lineOf(const Ledger& ledger, const std::string& tradeNo) {
    if (tradeNo.empty()) return nullptr;
    for (const auto& line : ledger.balanceLog()) {
        if (line.tradeNo == tradeNo) return &line;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> cardPaymentFaults(State& state, const User& user) {
    std::vector<std::string> faults;
    std::map<std::string, std::string> ticketOfLine;
    for (const CashierTicket* ticket : state.tickets()) {
        if (ticket->userId != user.id || !ticket->applied) continue;
        const std::string what = "the card payment of " + formatYuan(ticket->amount) + " on cashier ticket " +
                                 ticket->id +
                                 (ticket->orderId.empty() ? "" : " for order " + ticket->orderId);
        const CashEntry* line = lineOf(user.ledger, ticket->tradeNo);
        if (!line) {
            faults.push_back(what + " is not on the balance log");
        } else if (line->tradeType != trade::kRecharge || line->amount != ticket->amount) {
            faults.push_back(what + " is on the balance log as " + line->tradeNo + ", " + line->typeText +
                             " " + formatYuan(line->amount));
        } else if (const auto [booked, first] = ticketOfLine.emplace(line->tradeNo, ticket->id); !first) {
            faults.push_back(what + " is the balance line " + line->tradeNo + " that cashier ticket " +
                             booked->second + " paid too");
        }
        // This check runs whatever the ledger checks found, so one ticket can yield two faults.
        const Order* order = ticket->kind == "order" ? state.findOrder(ticket->orderId) : nullptr;
        if (order && order->status == "unpaid")
            faults.push_back("order " + order->id + " still waits for its payment, though the card paid " +
                             formatYuan(ticket->amount) + " for it on cashier ticket " + ticket->id);
    }
    return faults;
}

}  // namespace sandbox
