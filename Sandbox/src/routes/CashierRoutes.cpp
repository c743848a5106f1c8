// The web cashier: the pages the client opens in its web view (recharge, order payment, the
// fund order's payment, real-name card binding) as plain forms, and the return addresses those
// forms go to. Submitting a form applies what the page was opened for, once.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/HtmlPage.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// Orders of fund plans return through the fund account's address.
constexpr const char* kFundOrderType = "3";
constexpr const char* kResultAddress = "/pay/return_url.htm";
constexpr const char* kFundResultAddress = "/pay/toFundAccountReturn.htm";
constexpr const char* kCancelAddress = "/dummy_url.htm";

Reply errorPage(const std::string& text) {
    return Reply::html(htmlPage("连连支付", "<h2>无法继续</h2><p class=\"error\">" + escapeHtml(text) +
                                                "</p><a class=\"button secondary\" href=\"" + kCancelAddress +
                                                "\">返回</a>"));
}

Reply formPage(const std::string& title, const std::string& details, const std::string& action,
               const CashierTicket& ticket, const std::string& submitText) {
    return Reply::html(htmlPage(title, "<h2>" + escapeHtml(title) + "</h2>" + details +
                                           "<form method=\"get\" action=\"" + action +
                                           "\"><input type=\"hidden\" name=\"ticket\" value=\"" + ticket.id +
                                           "\"><button type=\"submit\">" + escapeHtml(submitText) +
                                           "</button></form><a class=\"button secondary\" href=\"" +
                                           kCancelAddress + "\">返回商户</a>"));
}

std::string row(const std::string& label, const std::string& value) {
    return "<div class=\"row\">" + escapeHtml(label) + "：" + escapeHtml(value) + "</div>";
}

// The cashier is a page: its own checks of token and signature answer with pages, not envelopes.
std::optional<Reply> refuseUnlessSignedByUser(Call& call) {
    const TokenKind kind = call.context.state().lookupToken(call.token, &call.user);
    if (kind != TokenKind::Login) return errorPage("登录已失效，请重新登录后再试");
    if (checkSignature(call.params, signAll({"1.0"}), call.context.salt()) != SignCheck::Valid) {
        return errorPage("签名校验失败，请求已拒绝");
    }
    return std::nullopt;
}

Reply rechargePage(Call& call) {
    if (call.method == "POST" && call.has("no_agree")) {
        // The older API operation posts here; it only learns where the cashier is.
        return ok(Value{{"url", call.context.apiBase() + "pay/recharge.htm"}});
    }
    if (auto refusal = refuseUnlessSignedByUser(call)) return *refusal;
    User& user = *call.user;
    auto amount = parseYuan(call.param("money_order"));
    if (!amount || *amount <= 0) return errorPage("金额格式不正确");
    if (call.param("orderId").empty() && user.balance > kMaxAmount - *amount)
        return errorPage("充值后余额超出上限");
    std::string cardNo = call.param("card_no");
    if (cardNo.empty() && user.card) cardNo = user.card->cardNo;
    auto bank = bankByCardNo(call.context, cardNo);
    if (!bank) return errorPage("暂不支持该银行卡");

    CashierTicket ticket;
    ticket.userId = user.id;
    ticket.amount = *amount;
    ticket.cardNo = cardNo;
    ticket.orderId = call.param("orderId");
    ticket.orderType = call.param("orderType");
    ticket.kind = ticket.orderId.empty() ? "recharge" : "order";
    const CashierTicket& stored = call.context.state().addTicket(ticket);
    const std::string bankText = bank->value("bankName", "") + " " + cardTail(cardNo);
    if (stored.kind == "recharge") {
        return formPage("充值", row("充值金额", formatYuan(*amount) + " 元") + row("付款银行卡", bankText),
                        kResultAddress, stored, "确认支付");
    }
    const std::string action = stored.orderType == kFundOrderType ? kFundResultAddress : kResultAddress;
    return formPage("订单支付",
                    row("订单号", stored.orderId) + row("银行卡支付", formatYuan(*amount) + " 元") +
                        row("付款银行卡", bankText),
                    action, stored, "确认支付");
}

Reply bindCardPage(Call& call) {
    if (auto refusal = refuseUnlessSignedByUser(call)) return *refusal;
    const User& user = *call.user;
    if (user.card) return errorPage("您已绑定银行卡");
    const std::string name = call.param("name");
    const std::string idNumber = call.param("idNumber");
    const std::string cardNo = call.param("card_no");
    if (name.empty()) return errorPage("请输入真实姓名");
    if (!isIdentityNumber(idNumber)) return errorPage("身份证号码格式不正确");
    if (user.certified && (name != user.realName || idNumber != user.idNumber)) {
        return errorPage("姓名或身份证号与实名信息不符");
    }
    auto bank = bankByCardNo(call.context, cardNo);
    if (!bank) return errorPage("暂不支持该银行卡");
    CashierTicket ticket;
    ticket.userId = user.id;
    ticket.kind = "bindcard";
    ticket.cardNo = cardNo;
    ticket.name = name;
    ticket.idNumber = idNumber;
    const CashierTicket& stored = call.context.state().addTicket(ticket);
    return formPage("实名绑卡",
                    row("姓名", name) + row("银行卡", bank->value("bankName", "") + " " + cardTail(cardNo)),
                    kResultAddress, stored, "确认绑卡");
}

void payOrder(Call& call, User& user, const CashierTicket& ticket) {
    Order* order = call.context.state().findOrder(ticket.orderId);
    if (!order || order->userId != user.id || order->status != "unpaid") return;
    if (order->balancePart > user.balance) return;
    user.balance -= order->balancePart;
    order->status = "paid";
    if (order->orderType == "1") {
        if (auto claim = findClaimBySn(call.context, order->productId)) {
            call.context.state().addSold(order->productId, order->amount);
            const auto [count, perYear] = claim->termOfYear();
            addBid(user, call.context, order->productId, claim->entry().value("titleDisName", ""),
                   order->amount, yearlyInterest(order->amount, claim->rateTenThousandths(), count, perYear),
                   call.context.nowMs() + count * (perYear == 12 ? 30 : 1) * 24LL * 3600 * 1000);
        }
    }
    addTradeLog(user, call.context, trade::kInvest, "投资", "订单" + order->id, -order->amount);
}

// A return address: applies the cashier's ticket (once) and shows the result.
Reply returnPage(Call& call) {
    CashierTicket* ticket = call.context.state().findTicket(call.param("ticket"));
    User* user = ticket ? call.context.state().findUserById(ticket->userId) : nullptr;
    if (!ticket || !user) return Reply::html(htmlPage("交易结果", "<h2>交易结果</h2><p>交易已处理</p>"));
    if (!ticket->applied && ticket->kind == "recharge" && user->balance > kMaxAmount - ticket->amount) {
        // Other recharges may have been applied since the page was opened.
        return Reply::html(htmlPage("交易结果", "<h2>支付失败</h2><p>充值后余额超出上限</p>"));
    }
    if (!ticket->applied) {
        ticket->applied = true;
        if (ticket->kind == "recharge") {
            user->balance += ticket->amount;
            addTradeLog(*user, call.context, trade::kRecharge, "充值", "网银充值", ticket->amount);
        } else if (ticket->kind == "bindcard") {
            auto bank = bankByCardNo(call.context, ticket->cardNo);
            user->card = BankCard{std::to_string(call.context.state().nextSerial()),
                                  bank ? bank->value("bankCode", "") : "",
                                  bank ? bank->value("bankName", "") : "", ticket->cardNo};
            user->realName = ticket->name;
            user->idNumber = ticket->idNumber;
            user->certified = true;
        } else if (ticket->kind == "order") {
            payOrder(call, *user, *ticket);
        }
        call.context.changed();
    }
    const std::string text = ticket->kind == "bindcard" ? "绑卡成功" : "支付成功";
    return Reply::html(htmlPage(text, "<h2>" + text + "</h2><p>正在返回鲸鲸…</p>"));
}

Reply cancelPage(Call&) {
    return Reply::html(htmlPage("返回商户", "<h2>已返回商户</h2>"));
}

}  // namespace

void addCashierRoutes(Router& router) {
    router.add(api("pay/recharge.htm", Access::Open), rechargePage);
    router.add(api("pay/recharge/bindcard.htm", Access::Open), bindCardPage);
    router.add(RouteSpec{Area::Root, "pay/return_url.htm", Access::Open, std::nullopt}, returnPage);
    router.add(RouteSpec{Area::Root, "pay/toFundAccountReturn.htm", Access::Open, std::nullopt}, returnPage);
    router.add(RouteSpec{Area::Root, "dummy_url.htm", Access::Open, std::nullopt}, cancelPage);
}

}  // namespace sandbox
