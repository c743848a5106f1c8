// The web cashier as the real flow runs it: the platform's pages the client opens in its web
// view (recharge, order payment, the fund order's payment, real-name card binding) check the
// signed query, open a ticket and redirect to the payment service's own page. That page takes
// the six-digit SMS code sent for the ticket; a right code applies what the ticket was opened
// for, once, and goes on to a "处理中" page that reaches the return address by a one-second meta
// refresh. The return pages only show the result.
#include <algorithm>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/ledger/UserSettlement.h"
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/HtmlPage.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

constexpr const char* kResultAddress = "/pay/return_url.htm";
constexpr const char* kFundResultAddress = "/pay/toFundAccountReturn.htm";
constexpr const char* kCancelAddress = "/dummy_url.htm";
// The payment service's own pages.
constexpr const char* kServicePage = "/llpay/cashier.htm";
constexpr const char* kServiceConfirm = "/llpay/confirm.htm";
constexpr const char* kServiceProcessing = "/llpay/processing.htm";
// Each ticket has a code of its own: "cashier:" and the ticket.
constexpr const char* kSmsPurpose = "cashier:";
constexpr size_t kSmsCodeLength = 6;
// What the page the cashier's way back leads to tells the user: the app's bar has the way out.
constexpr const char* kLeaveHint = "请点击左上角的返回按钮离开此页";
// What a first card binding takes from the new card into the balance.
constexpr Fen kBindingCheckAmount = 100;

Reply errorPage(const std::string& text) {
    return Reply::html(htmlPage("连连支付", "<h2>无法继续</h2><p class=\"error\">" + escapeHtml(text) +
                                                "</p><a class=\"button secondary\" href=\"" + kCancelAddress +
                                                "\">返回</a>"));
}

std::string row(const std::string& label, const std::string& value) {
    return "<div class=\"row\">" + escapeHtml(label) + "：" + escapeHtml(value) + "</div>";
}

// The cashier is a page: its own checks of token and signature answer with pages, not envelopes.
std::optional<Reply> refuseUnlessSignedByUser(Call& call) {
    const TokenKind kind = call.context.state().lookupToken(call.token, &call.user);
    if (kind != TokenKind::Login) return errorPage("登录已失效，请重新登录后再试");
    settleUser(call.context, *call.user);
    if (checkSignature(call.params, signAll({"1.0"}), call.context.salt()) != SignCheck::Valid) {
        return errorPage("签名校验失败，请求已拒绝");
    }
    return std::nullopt;
}

// A cashier address carrying its ticket.
std::string withTicket(std::string_view path, const std::string& ticket) {
    std::string address(path);
    address.append("?ticket=").append(ticket);
    return address;
}

std::string mobileTail(const std::string& mobile) {
    return mobile.size() >= 4 ? mobile.substr(mobile.size() - 4) : mobile;
}

// The payment service's page for a ticket: what is paid or bound, the code's field and the
// confirm button; `error` above the form when a code was refused.
Reply servicePage(Call& call, const CashierTicket& ticket, const std::string& error = "") {
    const User* user = call.context.state().findUserById(ticket.userId);
    auto bank = bankByCardNo(call.context, ticket.cardNo);
    const std::string bankText = (bank ? bank->value("bankName", "") + " " : "") + cardTail(ticket.cardNo);
    std::string title, details, submit;
    if (ticket.kind == "bindcard") {
        title = "实名绑卡";
        details = row("姓名", ticket.name) + row("银行卡", bankText);
        submit = "确认绑卡";
    } else if (ticket.kind == "recharge") {
        title = "充值";
        details = row("充值金额", formatYuan(ticket.amount) + " 元") + row("付款银行卡", bankText);
        submit = "确认支付";
    } else {
        title = "订单支付";
        details = row("订单号", ticket.orderId) + row("银行卡支付", formatYuan(ticket.amount) + " 元") +
                  row("付款银行卡", bankText);
        submit = "确认支付";
    }
    const std::string notice =
        "<p>验证码已发送至尾号 " + escapeHtml(user ? mobileTail(user->mobile) : "") + " 的手机</p>";
    const std::string errorText = error.empty() ? "" : "<p class=\"error\">" + escapeHtml(error) + "</p>";
    return Reply::html(
        htmlPage("连连支付",
                 "<h2>" + escapeHtml(title) + "</h2>" + details + notice + errorText +
                     "<form method=\"post\" action=\"" + kServiceConfirm +
                     "\"><input type=\"hidden\" name=\"ticket\" value=\"" + ticket.id +
                     "\"><input type=\"number\" name=\"smsCode\" maxlength=\"6\" placeholder=\"短信验证码\">"
                     "<button type=\"submit\">" +
                     escapeHtml(submit) + "</button></form><a class=\"button secondary\" href=\"" +
                     kCancelAddress + "\">返回商户</a>"));
}

// Opens the ticket, sends its code (printed, as every code the sandbox sends) and hands the user
// on to the payment service's page.
Reply toServicePage(Call& call, CashierTicket ticket) {
    const CashierTicket& stored = call.context.state().addTicket(std::move(ticket));
    const SmsCode& sms = call.context.state().issueSms(call.user->mobile, kSmsPurpose + stored.id);
    call.context.say("短信验证码 " + call.user->mobile + " [cashier]: " + sms.code);
    call.context.changed();
    Reply reply;
    reply.status = 302;
    reply.contentType = "text/html; charset=utf-8";
    reply.location = withTicket(kServicePage, stored.id);
    return reply;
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
    if (call.param("orderId").empty() && user.ledger.balance() > kMaxAmount - *amount)
        return errorPage("充值后余额超出上限");
    if (const Order* order = call.context.state().findOrder(call.param("orderId"))) {
        // An order's card part was fixed when it was paid for at the cashier desk.
        if (order->userId != user.id) return errorPage("订单不存在");
        if (order->status != "unpaid") return errorPage("该订单已处理");
        if (*amount != order->cardPart) return errorPage("支付金额与订单不符");
    }
    std::string cardNo = call.param("card_no");
    if (cardNo.empty() && user.card) cardNo = user.card->cardNo;
    auto bank = bankByCardNo(call.context, cardNo);
    if (!bank) return errorPage("暂不支持该银行卡");
    // A first recharge binds its card, for a user whose identity is verified.
    if (!user.card && !user.certified) return errorPage("请先完成实名认证");

    CashierTicket ticket;
    ticket.userId = user.id;
    ticket.amount = *amount;
    ticket.cardNo = cardNo;
    ticket.orderId = call.param("orderId");
    ticket.orderType = call.param("orderType");
    ticket.kind = ticket.orderId.empty() ? "recharge" : "order";
    return toServicePage(call, std::move(ticket));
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
    // The payment service checks the new card by taking 1.00 from it into the balance.
    ticket.amount = kBindingCheckAmount;
    ticket.cardNo = cardNo;
    ticket.name = name;
    ticket.idNumber = idNumber;
    return toServicePage(call, std::move(ticket));
}

// A card bound by the payment service: a debit card whose branch is not named yet.
BankCard newCard(Call& call, const std::string& cardNo) {
    auto bank = bankByCardNo(call.context, cardNo);
    BankCard card;
    card.id = std::to_string(call.context.state().nextSerial());
    card.bankCode = bank ? bank->value("bankCode", "") : "";
    card.bankName = bank ? bank->value("bankName", "") : "";
    card.cardNo = cardNo;
    return card;
}

// What the payment service accepted, once: the money the card paid is a line of the balance log,
// the ticket names it, whatever becomes of an order it paid for.
void applyTicket(Call& call, CashierTicket& ticket, User& user) {
    if (ticket.applied) return;
    ticket.applied = true;
    const int64_t now = call.context.nowMs();
    if (ticket.kind == "recharge") {
        if (!user.card) user.card = newCard(call, ticket.cardNo);
        ticket.tradeNo = user.ledger.book(now, trade::kRecharge, "充值", "网银充值", ticket.amount).tradeNo;
    } else if (ticket.kind == "bindcard") {
        user.card = newCard(call, ticket.cardNo);
        user.realName = ticket.name;
        user.idNumber = ticket.idNumber;
        user.certified = true;
        ticket.tradeNo =
            user.ledger.book(now, trade::kRecharge, "充值", "首次绑卡验证金额", ticket.amount).tradeNo;
    } else if (ticket.kind == "order") {
        ticket.tradeNo = settleCardPayment(call.context, user, ticket.orderId, ticket.amount);
    }
    call.context.changed();
}

CashierTicket* ticketOf(Call& call, User** user) {
    CashierTicket* ticket = call.context.state().findTicket(call.param("ticket"));
    *user = ticket ? call.context.state().findUserById(ticket->userId) : nullptr;
    if (*user) settleUser(call.context, **user);
    return *user ? ticket : nullptr;
}

Reply cashierPage(Call& call) {
    User* user = nullptr;
    CashierTicket* ticket = ticketOf(call, &user);
    if (!ticket) return errorPage("支付请求无效");
    if (ticket->applied) return errorPage("该笔交易已处理");
    return servicePage(call, *ticket);
}

// The code's check and the payment or binding, applied once; then on to the "处理中" page.
Reply confirmPage(Call& call) {
    User* user = nullptr;
    CashierTicket* ticket = ticketOf(call, &user);
    if (!ticket) return errorPage("支付请求无效");
    if (!ticket->applied) {
        const std::string code = call.param("smsCode");
        if (code.size() != kSmsCodeLength ||
            !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; })) {
            return servicePage(call, *ticket, "请输入6位短信验证码");
        }
        if (!call.context.state().checkSms(user->mobile, kSmsPurpose + ticket->id, code)) {
            return servicePage(call, *ticket, "短信验证码错误");
        }
        if (ticket->kind == "recharge" && user->ledger.balance() > kMaxAmount - ticket->amount) {
            // Other recharges may have been applied since the page was opened.
            return Reply::html(htmlPage("交易结果", "<h2>支付失败</h2><p>充值后余额超出上限</p>"));
        }
        call.context.state().consumeSms(user->mobile, kSmsPurpose + ticket->id);
        applyTicket(call, *ticket, *user);
    }
    Reply reply;
    reply.status = 303;
    reply.contentType = "text/html; charset=utf-8";
    reply.location = withTicket(kServiceProcessing, ticket->id);
    return reply;
}

Reply processingPage(Call& call) {
    User* user = nullptr;
    CashierTicket* ticket = ticketOf(call, &user);
    if (!ticket || !ticket->applied) return errorPage("支付请求无效");
    const char* address =
        ticket->kind == "order" && ticket->orderType == kFundOrderType ? kFundResultAddress : kResultAddress;
    const std::string target = withTicket(address, ticket->id);
    std::string page = htmlPage("处理中", "<h2>处理中</h2><p>正在返回商户，请稍候…</p>");
    // The refresh goes into the head, after the title.
    page.insert(page.find("</title>") + 8, "<meta http-equiv=\"refresh\" content=\"1;url=" + target + "\">");
    return Reply::html(page);
}

// A return address: shows how the ticket ended.
Reply returnPage(Call& call) {
    User* user = nullptr;
    CashierTicket* ticket = ticketOf(call, &user);
    if (!ticket) return Reply::html(htmlPage("交易结果", "<h2>交易结果</h2><p>交易已处理</p>"));
    if (!ticket->applied) return Reply::html(htmlPage("交易结果", "<h2>交易未完成</h2>"));
    const std::string text = ticket->kind == "bindcard" ? "绑卡成功" : "支付成功";
    return Reply::html(htmlPage(text, "<h2>" + text + "</h2><p>正在返回鲸鲸…</p>"));
}

// The page a user reaches by leaving the payment service's page: the app's bar takes them on
// from here (the web view's pages have no way back of their own).
Reply cancelPage(Call&) {
    return Reply::html(htmlPage("返回商户", "<h2>已返回商户</h2><p>" + std::string(kLeaveHint) + "</p>"));
}

}  // namespace

void addCashierRoutes(Router& router) {
    router.add(api("pay/recharge.htm", Access::Open), rechargePage);
    router.add(api("pay/recharge/bindcard.htm", Access::Open), bindCardPage);
    router.add(RouteSpec{Area::Root, "pay/return_url.htm", Access::Open, std::nullopt}, returnPage);
    router.add(RouteSpec{Area::Root, "pay/toFundAccountReturn.htm", Access::Open, std::nullopt}, returnPage);
    router.add(RouteSpec{Area::Root, "dummy_url.htm", Access::Open, std::nullopt}, cancelPage);
    router.add(RouteSpec{Area::Root, "llpay/cashier.htm", Access::Open, std::nullopt}, cashierPage);
    router.add(RouteSpec{Area::Root, "llpay/confirm.htm", Access::Open, std::nullopt}, confirmPage);
    router.add(RouteSpec{Area::Root, "llpay/processing.htm", Access::Open, std::nullopt}, processingPage);
}

}  // namespace sandbox
