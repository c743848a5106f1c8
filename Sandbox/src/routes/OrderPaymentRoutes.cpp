// Paying an order the order-confirm page created: the cashier desk (trade password, the split
// between balance and card, paid at once from the balance or handed to the web cashier for the
// card part), cancelling, the time left to pay, the order's result and the share texts of the
// red packet a paid order brings.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// An order may be paid within five minutes of its creation.
constexpr int64_t kPayWindowMs = 300 * 1000;
// A paid bid of this much or more brings a cash red packet of 5 yuan to share.
constexpr Fen kSharePacketFrom = 1000 * 100;

Reply refusedWith(const std::string& errMsg) {
    return Reply::json(Value{{"success", 0}, {"msg", Value{{"errMsg", errMsg}}}});
}

// What the user pays for the order: the bid less its red packet (the newcomer line's 1.00).
Fen amountToPay(const Order& order) {
    return order.payAmount;
}

bool expired(const Call& call, const Order& order) {
    return call.context.nowMs() - order.createdMs >= kPayWindowMs;
}

// The user's order named by `orderId` (and `orderType` when sent), or null.
Order* usersOrder(Call& call) {
    Order* order = call.context.state().findOrder(call.param("orderId"));
    if (!order || order->userId != call.user->id) return nullptr;
    if (call.has("orderType") && call.param("orderType") != order->orderType) return nullptr;
    return order;
}

Reply cashierDesk(Call& call) {
    User& user = *call.user;
    if (!user.hasTradePassword()) return refusedWith("请先设置交易密码");
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash))
        return refusedWith("交易密码错误");
    Order* order = usersOrder(call);
    if (!order) return refusedWith("订单不存在");
    if (order->status != "unpaid") return refusedWith("该订单已处理");
    if (expired(call, *order)) return refusedWith("订单已超过支付时间，请重新下单");
    const auto balancePart = parseYuan(call.param("accountValue"));
    const auto cardPart = parseYuan(call.param("bankcardValue"));
    if (!balancePart || !cardPart || *balancePart < 0 || *cardPart < 0) return refusedWith("金额格式不正确");
    if (*balancePart + *cardPart != amountToPay(*order)) return refusedWith("支付金额与订单金额不符");
    if (*balancePart > user.ledger.balance()) return refusedWith("可用余额不足");
    if (*cardPart > 0 && !user.card) return refusedWith("请先绑定银行卡");

    order->balancePart = *balancePart;
    order->cardPart = *cardPart;
    if (*cardPart > 0) {
        // The card part is paid on the web cashier, which then takes the balance part too.
        call.context.changed();
        return ok(Value{{"orderId", order->id}, {"toLianLian", true}});
    }
    settleOrder(call.context, user, *order);
    call.context.changed();
    return ok(Value{{"orderId", order->id}, {"toLianLian", false}});
}

Reply cancelOrder(Call& call) {
    Order* order = usersOrder(call);
    if (!order) return refused("订单不存在");
    if (order->status != "unpaid") return refused("该订单已处理");
    order->status = "cancelled";
    call.context.changed();
    return ok("订单已取消");
}

Reply remainPayTime(Call& call) {
    const Order* order = usersOrder(call);
    if (!order) return refused("订单不存在");
    const int64_t left =
        order->status == "unpaid" ? kPayWindowMs - (call.context.nowMs() - order->createdMs) : 0;
    return ok(Value{{"remainSeconds", std::max<int64_t>(left, 0) / 1000}});
}

Reply orderResult(Call& call) {
    Order* order = usersOrder(call);
    if (!order) return refused("订单不存在");
    if (order->status == "unpaid" && !expired(call, *order)) return ok(Value{{"orderStatus", 0}});
    if (order->status != "paid") return ok(Value{{"orderStatus", 2}});
    const bool packet = order->amount >= kSharePacketFrom;
    return ok(Value{{"orderStatus", 1},
                    {"isFirstBidRedCashPacket", isFirstInvestment(*call.user, *order) ? "true" : "false"},
                    {"redAmountCN", packet ? "5" : "0"},
                    {"code", packet ? "RP" + order->id : ""}});
}

Reply redPacketShare(Call& call) {
    return ok(Value{{"title", "鲸鲸送你现金红包，快来领取！"},
                    {"desc", "好友送你一个现金红包，注册即可领取，投资可用。"},
                    {"targetUrl", call.context.pagesBase() + "prom/redpacketShare.htm?from=app"}});
}

}  // namespace

void addOrderPaymentRoutes(Router& router) {
    router.add(api("claim/wapCashierDesk.htm", Access::Login, signAll()), cashierDesk);
    router.add(api("claim/wapCancelOrder.htm", Access::Login), cancelOrder);
    router.add(api("claim/orderRemainPayTime.htm", Access::Login), remainPayTime);
    router.add(api("pay/return.htm", Access::Login, signAll()), orderResult);
    router.add(api("prom/redpacket.htm", Access::Login, signCommonOnly()), redPacketShare);
}

}  // namespace sandbox
