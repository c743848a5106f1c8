// Bank cards and limits, card numbers, branches, provinces and cities, withdrawals and the
// older one-step claim payment.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// The payment service's fee for a withdrawal.
constexpr Fen kWithdrawFee = 200;

Reply bankMessage(Call& call) {
    Value cards = Value::array();
    if (const auto& card = call.user->card) {
        auto bank = bankByCode(call.context, card->bankCode);
        // The payment service's code has four characters: a leading "0" and the bank's three.
        cards.push_back(Value{{"id", card->id},
                              {"cardNo", card->cardNo},
                              {"bankCode", "0" + card->bankCode},
                              {"bankName", card->bankName},
                              {"cardType", card->cardType},
                              {"bankAddr", card->bankAddr},
                              {"proviceCode", card->proviceCode},
                              {"cityCode", card->cityCode},
                              {"status", card->status},
                              {"unbindStatus", 0},
                              {"paySingle", bank ? bank->value("paySingle", 0) : 0},
                              {"payOneDay", bank ? bank->value("payOneDay", 0) : 0}});
    }
    return ok(cards);
}

// The order-confirm page asks for the cards with version 1.1 and no signature; every other
// caller signs over the common fields.
Reply bankMessageSignedOrFromOrderPage(Call& call) {
    if (call.param("version") != "1.1" || call.has("sign")) {
        switch (checkSignature(call.params, signCommonOnly(), call.context.salt())) {
            case SignCheck::Valid:
                break;
            case SignCheck::Missing:
                return refused("请求缺少签名(sign)，已拒绝");
            case SignCheck::Invalid:
                return refused("签名校验失败，请求已拒绝");
        }
    }
    return bankMessage(call);
}

Value limitsOf(const Value& bank) {
    Value limits = Value::object();
    for (const char* key :
         {"bankCode", "bankName", "paySingle", "payOneDay", "withdrawSingle", "withdrawOneDay"}) {
        limits[key] = bank.value(key, Value());
    }
    return limits;
}

Reply payLimit(Call& call) {
    auto bank = bankByCode(call.context, call.param("bankCode"));
    if (!bank) return refused("暂不支持该银行");
    return ok(limitsOf(*bank));
}

// Asked while the number is typed, from its 11th digit on.
Reply cardBin(Call& call) {
    auto bank = bankByCardBin(call.context, call.param("cardNo"));
    if (!bank) return refused("暂不支持该银行卡，请更换其他银行卡");
    Value msg = limitsOf(*bank);
    msg["cardType"] = "借记卡";
    return ok(msg);
}

// Its `msg` is JSON in a text, as the payment service hands it on.
Reply subbranches(Call& call) {
    auto bank = bankByCode(call.context, call.param("bankCode"));
    if (!bank) return refused("暂不支持该银行");
    const Value& regions = call.context.fixtures().demo("regions");
    std::string cityName;
    for (const auto& province : regions.value("provinces", Value::array())) {
        for (const auto& city : province.value("cities", Value::array())) {
            if (city.value("cityId", "") == call.param("cityCode")) cityName = city.value("city", "");
        }
    }
    if (cityName.empty()) return refused("请选择开户城市");
    Value list = Value::array();
    for (const auto& suffix : regions.value("branchSuffixes", Value::array())) {
        list.push_back(
            Value{{"brabank_name", bank->value("bankName", "") + cityName + suffix.get<std::string>()}});
    }
    return ok(Value{{"card_list", list}}.dump());
}

Reply provinces(Call& call) {
    Value list = Value::array();
    for (const auto& province : call.context.fixtures().demo("regions").value("provinces", Value::array())) {
        list.push_back(Value{{"provinceID", province.value("provinceID", "")},
                             {"province", province.value("province", "")}});
    }
    return ok(list);
}

Reply cities(Call& call) {
    for (const auto& province : call.context.fixtures().demo("regions").value("provinces", Value::array())) {
        if (province.value("provinceID", "") == call.param("provinceID"))
            return ok(province.value("cities", Value::array()));
    }
    return refused("省份不存在");
}

std::string nextWorkDay(int64_t nowMs) {
    // Saturday and Sunday move to Monday (China Standard Time).
    int64_t day = nowMs + 24LL * 3600 * 1000;
    for (;;) {
        const int64_t days = (day / 1000 + 8 * 3600) / 86400;
        const int weekday = int((days + 4) % 7);  // 1970-01-01 was a Thursday; 0 is Sunday
        if (weekday != 0 && weekday != 6) return formatDate(day);
        day += 24LL * 3600 * 1000;
    }
}

Reply withdrawPreview(Call& call) {
    auto amount = parseYuan(call.param("amount"));
    if (!amount || *amount <= 0) return refused("请输入正确的提现金额");
    return ok(
        Value{{"withDrawFee", formatYuan(kWithdrawFee)}, {"nextWorkDay", nextWorkDay(call.context.nowMs())}});
}

Reply withdraw(Call& call) {
    User& user = *call.user;
    if (!user.card) return refused("您尚未实名绑卡，无可提现金额");
    if (!user.hasTradePassword()) return refused("请先设置交易密码");
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash)) return refused("交易密码错误");
    auto amount = parseYuan(call.param("amount"));
    if (!amount || *amount <= kWithdrawFee) return refused("提现金额须大于手续费");
    if (*amount > user.balance) return refused("可用余额不足");
    user.balance -= *amount;
    const Withdrawal& withdrawal =
        call.context.state().addWithdrawal(Withdrawal{"", user.id, *amount, kWithdrawFee, 0});
    addTradeLog(user, call.context, trade::kWithdraw, "提现",
                "提现至" + user.card->bankName + cardTail(user.card->cardNo), -*amount);
    call.context.changed();
    return ok(Value{{"exchangeId", withdrawal.exchangeId}});
}

// A withdrawal reaches the bank two minutes after it was asked for.
Reply withdrawStatus(Call& call) {
    const Withdrawal* withdrawal = call.context.state().findWithdrawal(call.param("exchangeId"));
    if (!withdrawal || withdrawal->userId != call.user->id) return refused("提现记录不存在");
    const int64_t elapsed = call.context.nowMs() - withdrawal->appliedMs;
    const bool atBank = elapsed >= 2 * 60 * 1000;
    return ok(Value{{"applyTime", formatDateTime(withdrawal->appliedMs)},
                    {"thirdpartTime", formatDateTime(withdrawal->appliedMs + 1000)},
                    {"bankTime", atBank ? formatDateTime(withdrawal->appliedMs + 2 * 60 * 1000) : ""},
                    {"status", atBank ? 3 : 2},
                    {"amount", formatYuan(withdrawal->amount)},
                    {"fee", formatYuan(withdrawal->fee)}});
}

constexpr int kWrongPasswordsBeforeSms = 2;

// The trade password of the one-step payment, and after two wrong ones in a row also an SMS
// code sent by "mobileCode/ios/tradeVerify.htm". The first wrong password is refused with a
// text; from the second on the refusal is a dictionary asking for more verification (the
// client then shows the code field); a wrong code is refused with a text. Nothing when the
// payment may go on.
std::optional<Reply> tradeVerification(Call& call) {
    User& user = *call.user;
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash)) {
        ++user.wrongTradePasswords;
        if (user.wrongTradePasswords < kWrongPasswordsBeforeSms) return refused("交易密码错误");
        return Reply::json(platform::Value{
            {"success", 0},
            {"msg", Value{{"errMsg", "交易密码错误，请获取短信验证码后重试"}, {"moreVerification", true}}}});
    }
    if (user.wrongTradePasswords >= kWrongPasswordsBeforeSms) {
        State& state = call.context.state();
        if (!state.checkSms(user.mobile, "tradeVerify", call.param("mobileVerifyCode")))
            return refused("短信验证码错误或已失效");
        state.consumeSms(user.mobile, "tradeVerify");
        call.context.changed();
    }
    user.wrongTradePasswords = 0;
    return std::nullopt;
}

// The outcome of a withdrawal, as the payment service reports it: still processing for the
// first polls (`success` 2, not final), then done (`success` 1). A failure (`success` 0 with a
// `type` and `message`) is played through the control path's next answer.
constexpr int kPendingPolls = 2;

Reply withdrawResult(Call& call) {
    Withdrawal* withdrawal = call.context.state().findWithdrawal(call.param("exchangeId"));
    if (!withdrawal || withdrawal->userId != call.user->id) return refused("提现记录不存在");
    if (withdrawal->polls++ < kPendingPolls) return Reply::json(Value{{"success", 2}, {"msg", "处理中"}});
    return ok(Value{{"exchangeId", withdrawal->exchangeId}, {"amount", formatYuan(withdrawal->amount)}});
}

// The older one-step purchase: balance, card and coupon parts must add up to the bid.
Reply payCommit(Call& call) {
    User& user = *call.user;
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    if (claim->claimStatus() != 0 || claim->effectiveTimeMs() > call.context.nowMs())
        return refused("该产品当前不可投资");
    if (!user.hasTradePassword()) return refused("请先设置交易密码");
    // A claim that needs an invitation code takes the direct form, which carries it (signed).
    if (claim->entry().value("hasInvitationCode", "0") == "1" &&
        call.param("invitationCode") != claim->entry().value("invitationCode", ""))
        return refused("邀请码错误，请重新输入");
    if (const std::optional<Reply> refusal = tradeVerification(call)) return *refusal;
    auto part = [&](const char* key) {
        return call.param(key).empty() ? std::optional<Fen>(0) : parseYuan(call.param(key));
    };
    auto bid = parseYuan(call.param("bidAmount"));
    auto balancePart = part("accountValue");
    auto cardPart = part("bankcardValue");
    auto couponPart = part("couponValue");
    if (!bid || !balancePart || !cardPart || !couponPart || *bid <= 0) return refused("金额格式不正确");
    if (*balancePart + *cardPart + *couponPart != *bid) return refused("支付金额与投资金额不符");
    if (*bid < claim->minBid() || (*bid - claim->minBid()) % claim->step() != 0)
        return refused("金额应为递增金额的倍数");
    if (*bid > claim->remaining()) return refused("投资金额超过剩余可投金额");
    if (*balancePart > user.balance) return refused("可用余额不足");

    Order order;
    order.userId = user.id;
    order.orderType = "1";
    order.productId = claim->claimSn();
    order.amount = *bid;
    order.balancePart = *balancePart;
    order.cardPart = *cardPart;
    order.payAmount = *balancePart + *cardPart;
    Order& stored = call.context.state().addOrder(order);
    call.context.changed();
    if (*cardPart > 0) {
        // The card part is paid on the web cashier.
        Value answer = envelope::ok(
            Value{{"orderId", stored.id}, {"toLianLian", true}, {"bankcardValue", formatYuan(*cardPart)}});
        return Reply::json(answer);
    }
    user.balance -= *balancePart;
    stored.status = "paid";
    call.context.state().addSold(claim->claimSn(), *bid);
    const auto [count, perYear] = claim->termOfYear();
    const Fen interest = yearlyInterest(*bid, claim->rateTenThousandths(), count, perYear);
    addBid(user, call.context, claim->claimSn(), claim->entry().value("titleDisName", ""), *bid, interest,
           call.context.nowMs() + count * (perYear == 12 ? 30 : 1) * 24LL * 3600 * 1000);
    addTradeLog(user, call.context, trade::kInvest, "投资", claim->entry().value("titleDisName", ""), -*bid);
    return ok(Value{{"orderId", stored.id}, {"toLianLian", false}, {"expectedIncome", formatYuan(interest)}});
}

}  // namespace

void addFundingRoutes(Router& router) {
    router.add(api("bank/getBankMessage.htm", Access::Login), bankMessageSignedOrFromOrderPage);
    router.add(api("pay/queryPayLimit.htm", Access::AnyToken, signAll()), payLimit);
    router.add(api("pay/queryCardBin.htm", Access::AnyToken, signAll()), cardBin);
    router.add(api("pay/QuerySubbranch.htm", Access::AnyToken, signAll()), subbranches);
    router.add(api("common/province/list.htm", Access::AnyToken), provinces);
    router.add(api("common/city/list.htm", Access::AnyToken), cities);
    router.add(api("pay/withDraw/getWithDrawMessage.htm", Access::Login, signAll()), withdrawPreview);
    router.add(api("pay/withdrawToLianLian.htm", Access::Login, signAll()), withdraw);
    router.add(api("user/withdrawStatus.htm", Access::Login), withdrawStatus);
    router.add(api("pay/withdrawResult.htm", Access::Login, signAll()), withdrawResult);
    router.add(api("claim/payCommit.htm", Access::Login, signAll()), payCommit);
}

}  // namespace sandbox
