// The order-confirm page: the best red packet for a bid, an interest ticket's extra earnings,
// and the orders it creates before paying (a claim order, a transfer into the wealth tool).
// Orders wait unpaid; a refused order says why in `msg`.`errMsg`.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// The coupon `type` of an interest ticket, the type the account summary counts as `jxqCount`;
// bidCommit refuses a ticket of any other type.
constexpr const char* kInterestTicketType = "101";
// The newcomer's experience money (新手体验金).
constexpr const char* kNewcomerCouponType = "0";

Reply refusedOrder(const std::string& text) {
    return Reply::json(Value{{"success", 0}, {"msg", Value{{"errMsg", text}}}});
}

// Ids may be stored as numbers or strings; a number becomes its JSON text (42 gives "42") so it
// compares with the client's string id.
Value idText(const Value& id) {
    return id.is_string() ? id : Value(id.dump());
}

// A record of the user's list by its id as the client sends it back.
Value* findRecord(Value& list, const std::string& id) {
    for (auto& record : list) {
        if (record.contains("id") && idText(record["id"]).get<std::string>() == id) return &record;
    }
    return nullptr;
}

// Amounts may be text ("5.00") or numbers (5, dumped as "5"); both go through parseYuan, and one
// that does not parse is 0 fen.
Fen amountFen(const Value& amount) {
    const std::string text = amount.is_string() ? amount.get<std::string>() : amount.dump();
    return parseYuan(text).value_or(0);
}

// A red packet can pay part of a bid: usable (status 2), within its validity and the bid at
// least its threshold.
bool packetFits(const Value& packet, Fen bid, int64_t nowMs) {
    // A packet without a status or expireTime never fits, a missing minBidAmount is a threshold of
    // 0, and a bid equal to the threshold fits.
    return packet.value("status", 0) == 2 && packet.value("effectiveTime", int64_t(0)) <= nowMs &&
           packet.value("expireTime", int64_t(0)) > nowMs &&
           bid >= parseYuan(packet.value("minBidAmount", "0")).value_or(0);
}

// Only statuses 3 and 4 are unusable; a coupon with no status counts as 1.
bool couponUsable(const Value& coupon) {
    const int64_t status = coupon.value("status", 1);
    return status != 3 && status != 4;
}

Reply bestRedPacket(Call& call) {
    const Fen bid = parseYuan(call.param("bidAmount")).value_or(0);
    const Value* best = nullptr;
    for (const auto& packet : call.user->ledger.redPackets) {
        if (!packetFits(packet, bid, call.context.nowMs())) continue;
        // A strictly larger amount wins, so of equal packets the first in ledger order is kept; an
        // unparsable bid is 0 and fits only packets without a threshold.
        if (!best || amountFen(packet["amount"]) > amountFen((*best)["amount"])) best = &packet;
    }
    if (!best) return ok(Value::object());
    return ok(Value{{"id", (*best)["id"]}, {"amount", (*best)["amount"]}});
}

// The packets usable for this bid, for the red-packet chooser, ten a page.
Reply usableRedPackets(Call& call) {
    if (!findClaimBySn(call.context, call.param("claimSn"))) return refused("该产品不存在");
    const Fen bid = parseYuan(call.param("bidAmount")).value_or(0);
    Value rows = Value::array();
    for (const auto& packet : call.user->ledger.redPackets)
        if (packetFits(packet, bid, call.context.nowMs())) rows.push_back(packet);
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

Reply ticketEarnings(Call& call) {
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    auto bid = parseYuan(call.param("bidAmount"));
    auto rate = parseRate(call.param("incInterestTicketValue"));
    if (!bid || *bid <= 0 || !rate || *rate <= 0) return refused("请输入正确的投资金额");
    const auto [count, perYear] = claim->termOfYear();
    return ok(Value{{"incInterset", formatYuan(yearlyInterest(*bid, *rate, count, perYear))}});
}

Reply bidCommit(Call& call) {
    User& user = *call.user;
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refusedOrder("该产品不存在");
    if (claim->claimStatus() != 0 || claim->effectiveTimeMs() > call.context.nowMs())
        return refusedOrder("该产品当前不可投资");
    const std::string code = claim->entry().value("invitationCode", "");
    if (!code.empty() && call.param("invitationCode") != code) return refusedOrder("邀请码错误，请重新输入");
    auto bid = parseYuan(call.param("bidAmount"));
    if (!bid || *bid <= 0) return refusedOrder("金额格式不正确");
    // In fen, with minBid 10000 and step 10000: 30000 passes ((30000 − 10000) % 10000 is 0), while
    // 25000 and 5000 are refused.
    if (*bid < claim->minBid() || (*bid - claim->minBid()) % claim->step() != 0)
        return refusedOrder("金额应为递增金额的倍数");
    if (*bid > claim->remaining()) return refusedOrder("投资金额超过剩余可投金额");

    // The newcomer line: only for a user who may still buy it, and at the coupon's price only
    // with the newcomer coupon, which pays the rest.
    const bool newcomerLine = isNewcomerLine(*claim);
    // `pay` starts at the whole bid, is lowered by the coupon or the red packet below, and becomes
    // the order's payAmount.
    Fen pay = *bid;
    const std::string couponId = call.param("couponId");
    const bool withCoupon = !couponId.empty() && couponId != "0";
    if (const auto refusal = newcomerLineRefusal(call.context, user, *claim, withCoupon))
        return refusedOrder(*refusal);
    if (withCoupon) {
        const Value* coupon = findRecord(user.ledger.coupons, couponId);
        // The coupon must be on the newcomer line, usable, of type "0", and cover the bid beyond
        // kNewcomerPayment, which is then all the user pays.
        if (!newcomerLine || !coupon || !couponUsable(*coupon) ||
            coupon->value("type", "") != kNewcomerCouponType ||
            *bid - kNewcomerPayment > amountFen((*coupon)["amount"]))
            return refusedOrder("鲸鲸券不可用");
        pay = kNewcomerPayment;
    }
    const std::string ticketId = call.param("incInterestTicketId");
    if (!ticketId.empty() && ticketId != "0") {
        // The ticket is only checked; it leaves the amount to pay as it is and stays on the order
        // by id.
        const Value* ticket = findRecord(user.ledger.coupons, ticketId);
        if (!ticket || !couponUsable(*ticket) || ticket->value("type", "") != kInterestTicketType)
            return refusedOrder("加息券不可用");
    }
    const std::string packetId = call.param("cashRedId");
    if (!packetId.empty() && packetId != "0") {
        const Value* packet = findRecord(user.ledger.redPackets, packetId);
        // No red packet on the newcomer line; the packet must fit the whole bid and lowers pay by
        // its amount: 1000.00 yuan less a 5.00 packet is 995.00.
        if (newcomerLine || !packet || !packetFits(*packet, *bid, call.context.nowMs()))
            return refusedOrder("红包不可用");
        pay -= amountFen((*packet)["amount"]);
    }

    Order order;
    order.userId = user.id;
    order.orderType = "1";
    order.productId = claim->claimSn();
    order.amount = *bid;
    order.payAmount = pay;
    order.cashRedId = packetId;
    order.couponId = couponId;
    order.incInterestTicketId = ticketId;
    // The state assigns the id; the reply sends it as a number though the order keeps it as text.
    const Order& stored = call.context.state().addOrder(order);
    call.context.changed();
    return ok(Value{{"orderId", std::stoll(stored.id)}});
}

// Orders of type "4" for "jjb" carry no discount, so the amount to pay is the whole amount; the
// balance is not checked here.
Reply jjbOrder(Call& call) {
    auto amount = parseYuan(call.param("bidAmount"));
    if (!amount || *amount <= 0) return refusedOrder("请输入正确的转入金额");
    Order order;
    order.userId = call.user->id;
    order.orderType = "4";
    order.productId = "jjb";
    order.amount = *amount;
    order.payAmount = *amount;
    const Order& stored = call.context.state().addOrder(order);
    call.context.changed();
    return ok(Value{{"orderId", std::stoll(stored.id)}});
}

}  // namespace

void addOrderRoutes(Router& router) {
    router.add(api("pay/coupon/usableMaxCashredNew.htm", Access::Login), bestRedPacket);
    router.add(api("pay/coupon/usableCashredNew.htm", Access::Login, signAll()), usableRedPackets);
    router.add(api("claims/bid/getIncInterset.htm", Access::AnyToken), ticketEarnings);
    router.add(api("claim/bidCommit.htm", Access::Login, signAll()), bidCommit);
    router.add(api("jjb/orderConfirm.htm", Access::Login, signAll()), jjbOrder);
}

}  // namespace sandbox
