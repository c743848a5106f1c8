// Buying a fund plan period: the cash balance the purchase page splits with, the confirmation
// (completed at once when the balance pays all of it, else the card part goes to the web
// cashier as a fund order), and the state of a fund order for the result page. Unsigned, as
// the fund purchase requests come.
#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// A refusal whose `msg` is a dictionary: the purchase page takes its `errMsg`, closes the
// trade-password pop-up and starts afresh on the next tap.
Reply refusedWithErrMsg(const std::string& text) {
    return Reply::json(Value{{"success", 0}, {"msg", Value{{"errMsg", text}}}});
}

Reply orderInfo(Call& call) {
    if (!fundPlan(call.context, call.param("productId"), call.param("periodNo")))
        return refused("该产品不存在");
    const User& user = *call.user;
    // A whole number of yuan goes as an integer, anything else as its text.
    const Fen cash = user.ledger.balance();
    Value balance = cash % 100 == 0 ? Value(cash / 100) : Value(formatYuan(cash));
    return ok(Value{{"cashBalance", balance}, {"cashBalanceF", formatYuanGrouped(cash)}});
}

Value orderAnswer(const Order& order, bool toLianLian) {
    // The platform sends its order ids and types as numbers.
    return Value{{"fpOrderId", std::stoll(order.id)},
                 {"orderType", std::stoi(order.orderType)},
                 {"toLianLian", toLianLian}};
}

Reply bidConfirm(Call& call) {
    User& user = *call.user;
    const auto period = findFundPeriod(call.context, call.param("productId"), call.param("periodNo"));
    if (!period) return refused("该产品不存在");
    if (!user.hasTradePassword()) return refused("请先设置交易密码");
    // A wrong password is said as text: the pop-up stays for another try.
    if (!verifySecret(call.param("password"), user.tradePasswordHash)) return refused("交易密码错误");
    const auto amount = parseYuan(call.param("amount"));
    const auto balancePart = parseYuan(call.param("accountValue"));
    const auto cardPart = parseYuan(call.param("bankcardValue"));
    if (!amount || !balancePart || !cardPart || *amount <= 0) return refusedWithErrMsg("金额格式不正确");
    if (*balancePart + *cardPart != *amount) return refusedWithErrMsg("支付金额与投资金额不符");
    // A period is sold only in a raise.
    if (!period->calendar().inRaise(call.context.nowMs()))
        return refusedWithErrMsg("该期不在募集期，暂不可投资");
    const Fen remaining = period->remaining();
    if (*amount > remaining) return refusedWithErrMsg("投资金额超过剩余可投金额");
    // The whole remaining amount may always be bought; anything else keeps to the minimum and
    // the step.
    const Fen minimum = fundPlanFen(period->entry(), "minBidAmount");
    const Fen step = fundPlanFen(period->entry(), "stepAmount");
    if (*amount != remaining) {
        if (*amount < minimum) return refusedWithErrMsg("金额应不小于起投金额");
        if (step > 0 ? (*amount - minimum) % step != 0 : *amount != minimum)
            return refusedWithErrMsg("金额应为递增金额的倍数");
    }
    if (*balancePart > user.ledger.balance()) return refusedWithErrMsg("可用余额不足");
    if (*cardPart > 0 && !user.card && !bankByCardNo(call.context, call.param("bankCardNo")))
        return refusedWithErrMsg("请输入正确的银行卡号");

    Order order;
    order.userId = user.id;
    order.orderType = kFundOrderType;
    order.productId = call.param("productId");
    order.periodNo = call.param("periodNo");
    order.amount = *amount;
    order.balancePart = *balancePart;
    order.cardPart = *cardPart;
    order.payAmount = *amount;
    Order& stored = call.context.state().addOrder(order);
    call.context.changed();
    // The card part is paid on the web cashier, which settles the order.
    if (*cardPart > 0) return ok(orderAnswer(stored, true));
    settleOrder(call.context, user, stored);
    return ok(orderAnswer(stored, false));
}

// orderStatus: 1 paid (with its times: paid, the next midnight when the demand yield starts, and
// the last day of its period's raise, the one it is in or ran last), 0 waiting for its card
// part, 2 cancelled or failed: its card part came when the period could no longer sell it, or
// when its balance part was no longer in the balance (the card's money stays in the balance).
Reply fundReturn(Call& call) {
    const User& user = *call.user;
    const Order* order = call.context.state().findOrder(call.param("orderId"));
    if (!order || order->userId != user.id || order->orderType != kFundOrderType)
        return refused("订单不存在");
    if (order->status == "unpaid") return ok(Value{{"orderStatus", 0}});
    if (order->status != "paid") return ok(Value{{"orderStatus", 2}});
    Value answer{{"orderStatus", 1}};
    const FundOrder* held = call.user->ledger.findFund(order->id);
    const auto period = findFundPeriod(call.context, order->productId, order->periodNo);
    if (held && period) {
        answer["payTime"] = held->payMs;
        answer["incomeTime"] = fundIncomeStartMs(*held);
        answer["fullTime"] = period->calendar().lastRaiseEndMs();
    }
    return ok(answer);
}

}  // namespace

void addFundPurchaseRoutes(Router& router) {
    router.add(api("fp/bid/orderInfo.htm", Access::Login), orderInfo);
    router.add(api("fp/bid/bidConfirm.htm", Access::Login), bidConfirm);
    router.add(api("pay/fp/return.htm", Access::Login), fundReturn);
}

}  // namespace sandbox
