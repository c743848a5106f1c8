// Bank cards and limits, card numbers, branches, provinces and cities, withdrawals and the
// older one-step claim payment.
#include <utility>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/ledger/Settlement.h"
#include "Sandbox/src/ledger/WithdrawalArrival.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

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

// Most callers sign over the common fields; the order-confirm page (version 1.1) and the older
// transfer-in page (version 1.0) ask without a signature. A signature that is sent must be right.
Reply bankMessageSignedWhenSent(Call& call) {
    if (call.has("sign")) {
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

// Whether the demo regions have a city of that id in the province of that id.
bool isCityOf(const Value& regions, const std::string& provinceId, const std::string& cityId) {
    for (const auto& province : regions.value("provinces", Value::array())) {
        if (province.value("provinceID", "") != provinceId) continue;
        for (const auto& city : province.value("cities", Value::array())) {
            if (city.value("cityId", "") == cityId) return true;
        }
    }
    return false;
}

// The first withdrawal that names the card's branch (a branch in a city of its province) fixes
// it: the card keeps that branch, province and city from then on, and says so with `status` 1,
// so that the next withdrawal shows them and sends them again.
void keepTheFirstBranchNamed(Call& call, BankCard& card) {
    if (card.status == 1) return;
    const std::string branch = call.param("bankAddr");
    const std::string province = call.param("proviceCode");
    const std::string city = call.param("cityCode");
    if (branch.empty() || !isCityOf(call.context.fixtures().demo("regions"), province, city)) return;
    card.bankAddr = branch;
    card.proviceCode = province;
    card.cityCode = city;
    card.status = 1;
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

// The fee, and the day the money of a withdrawal applied for now arrives (`nextWorkDay`).
Reply withdrawPreview(Call& call) {
    auto amount = parseYuan(call.param("amount"));
    if (!amount || *amount <= 0) return refused("请输入正确的提现金额");
    return ok(Value{{"withDrawFee", formatYuan(kWithdrawalFee)},
                    {"nextWorkDay", formatDate(withdrawalArrivalDay(call.context.nowMs()))}});
}

Reply withdraw(Call& call) {
    User& user = *call.user;
    if (!user.card) return refused("您尚未实名绑卡，无可提现金额");
    if (!user.hasTradePassword()) return refused("请先设置交易密码");
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash)) return refused("交易密码错误");
    auto amount = parseYuan(call.param("amount"));
    if (!amount || *amount <= kWithdrawalFee) return refused("提现金额须大于手续费");
    Ledger& ledger = user.ledger;
    if (*amount > ledger.balance()) return refused("可用余额不足");
    // Out of the available balance, frozen until the payment service pays it out (or back if it
    // fails); it reaches the card on the day WithdrawalArrival.h gives.
    WithdrawalEntry withdrawal;
    withdrawal.exchangeId = std::to_string(call.context.state().nextSerial());
    withdrawal.amount = *amount;
    withdrawal.fee = kWithdrawalFee;
    withdrawal.appliedMs = call.context.nowMs();
    if (ledger.nextWithdrawalOutcome != 0)
        withdrawal.outcome = std::exchange(ledger.nextWithdrawalOutcome, 0);
    ledger.withdrawals.push_back(withdrawal);
    keepTheFirstBranchNamed(call, *user.card);
    ledger.book(withdrawal.appliedMs, trade::kWithdraw, "提现",
                "提现至" + user.card->bankName + cardTail(user.card->cardNo), -*amount);
    call.context.changed();
    return ok(Value{{"exchangeId", withdrawal.exchangeId}});
}

// Where a withdrawal stands: at the payment service (2) while it is processed and, once paid
// out, until the bank credits the card on its arrival day; then done (3), with the bank's time
// of that day. Or failed (4 after the payment service, 5 at once), its amount back in the
// available balance.
Reply withdrawStatus(Call& call) {
    const WithdrawalEntry* withdrawal = call.user->ledger.findWithdrawal(call.param("exchangeId"));
    if (!withdrawal) return refused("提现记录不存在");
    const bool arrived = withdrawal->arrived(call.context.nowMs());
    const int status = withdrawal->status == WithdrawalEntry::kDone && !arrived
                           ? int(WithdrawalEntry::kProcessing)
                           : withdrawal->status;
    const std::string bankTime = arrived                   ? formatDateTime(withdrawal->arrivalMs)
                                 : withdrawal->status == 4 ? formatDateTime(withdrawal->finalMs)
                                                           : "";
    return ok(
        Value{{"applyTime", formatDateTime(withdrawal->appliedMs)},
              {"thirdpartTime", withdrawal->status == 5 ? "" : formatDateTime(withdrawal->appliedMs + 1000)},
              {"bankTime", bankTime},
              {"status", status},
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
// first polls (`success` 2, not final), then final: done (`success` 1), or failed (`success` 0
// with the `type` the result page knows: 3 with a `message` when the payment service sent it
// back, 4 when it failed at once), its amount back in the available balance. The control path
// sets a withdrawal's outcome.
constexpr int kPendingPolls = 2;

Reply withdrawResult(Call& call) {
    Ledger& ledger = call.user->ledger;
    WithdrawalEntry* withdrawal = ledger.findWithdrawal(call.param("exchangeId"));
    if (!withdrawal) return refused("提现记录不存在");
    if (withdrawal->processing()) {
        if (withdrawal->polls++ < kPendingPolls) return Reply::json(Value{{"success", 2}, {"msg", "处理中"}});
        finishWithdrawal(ledger, *withdrawal, call.context.nowMs());
        call.context.changed();
    }
    if (withdrawal->status == WithdrawalEntry::kDone)
        return ok(Value{{"exchangeId", withdrawal->exchangeId}, {"amount", formatYuan(withdrawal->amount)}});
    const bool sentBack = withdrawal->status == 4;
    return Reply::json(Value{{"success", 0},
                             {"msg", Value{{"type", sentBack ? 3 : 4},
                                           {"message", sentBack ? "银行退回提现，资金已返回账户可用余额"
                                                                : "提现失败，请联系客服"}}}});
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
    if (*balancePart > user.ledger.balance()) return refused("可用余额不足");
    // A coupon pays its part only when it is the user's, usable, and worth that much; the
    // newcomer line only for a user who may still buy it, with the newcomer coupon.
    const std::string couponId = call.param("couponId");
    if (const auto refusal = newcomerLineRefusal(call.context, user, *claim, *couponPart > 0))
        return refused(*refusal);
    if (*couponPart > 0) {
        const Value* coupon = nullptr;
        for (const auto& record : user.ledger.coupons) {
            const Value& id = record.contains("id") ? record["id"] : Value();
            if (!couponId.empty() && (id.is_string() ? id.get<std::string>() : id.dump()) == couponId)
                coupon = &record;
        }
        const int64_t status = coupon ? coupon->value("status", int64_t(1)) : 3;
        const Value worth = coupon ? coupon->value("amount", Value(0)) : Value(0);
        const Fen value = parseYuan(worth.is_string() ? worth.get<std::string>() : worth.dump()).value_or(0);
        if (!coupon || status == 3 || status == 4 || coupon->value("type", "") == "101" ||
            *couponPart > value)
            return refused("鲸鲸券不可用");
    }

    Order order;
    order.userId = user.id;
    order.orderType = "1";
    order.productId = claim->claimSn();
    order.amount = *bid;
    order.balancePart = *balancePart;
    order.cardPart = *cardPart;
    order.payAmount = *balancePart + *cardPart;
    order.couponId = *couponPart > 0 ? couponId : "";
    Order& stored = call.context.state().addOrder(order);
    call.context.changed();
    if (*cardPart > 0) {
        // The card part is paid on the web cashier.
        Value answer = envelope::ok(
            Value{{"orderId", stored.id}, {"toLianLian", true}, {"bankcardValue", formatYuan(*cardPart)}});
        return Reply::json(answer);
    }
    settleOrder(call.context, user, stored);
    const auto [count, perYear] = claim->termOfYear();
    const Fen interest = yearlyInterest(*bid, claim->rateTenThousandths(), count, perYear);
    return ok(Value{{"orderId", stored.id}, {"toLianLian", false}, {"expectedIncome", formatYuan(interest)}});
}

}  // namespace

void addFundingRoutes(Router& router) {
    router.add(api("bank/getBankMessage.htm", Access::Login), bankMessageSignedWhenSent);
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
