#include "Sandbox/src/routes/Records.h"

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/WealthTool.h"

namespace sandbox {

using platform::Value;

std::optional<Value> bankByCode(const Context& context, const std::string& bankCode) {
    // A card's code has four characters, the last three of which are the bank's.
    const std::string code = bankCode.size() == 4 ? bankCode.substr(1) : bankCode;
    const Value& banks = context.fixtures().demo("banks");
    if (!banks.is_array()) return std::nullopt;
    for (const auto& bank : banks) {
        if (bank.value("bankCode", "") == code) return bank;
    }
    return std::nullopt;
}

std::optional<Value> bankByCardNo(const Context& context, const std::string& cardNo) {
    if (cardNo.size() < 12 || cardNo.size() > 19) return std::nullopt;
    return bankByCardBin(context, cardNo);
}

std::optional<Value> bankByCardBin(const Context& context, const std::string& cardNo) {
    if (cardNo.size() < 6 || cardNo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const Value& banks = context.fixtures().demo("banks");
    if (!banks.is_array()) return std::nullopt;
    for (const auto& bank : banks) {
        for (const auto& bin : bank.value("bins", Value::array())) {
            if (cardNo.rfind(bin.get<std::string>(), 0) == 0) return bank;
        }
    }
    return std::nullopt;
}

void addTradeLog(User& user, Context& context, int tradeType, const std::string& typeText,
                 const std::string& desc, Fen amount) {
    Value& logs = user.recordList("tradeLogs");
    const std::string sign = amount >= 0 ? "+" : "";
    logs.insert(logs.begin(), Value{{"amount", yuanNumber(amount)},
                                    {"amountF", sign + formatYuanGrouped(amount)},
                                    {"createTime", formatDateTime(context.nowMs())},
                                    {"desc", desc},
                                    {"remaniing", yuanNumber(user.balance)},
                                    {"tradeNo", "T" + std::to_string(context.state().nextSerial())},
                                    {"tradeType", tradeType},
                                    {"tradeTypeCn", typeText}});
}

Fen rewardInterest(Context& context, const std::string& claimSn, Fen amount) {
    const auto claim = findClaimBySn(context, claimSn);
    if (!claim) return 0;
    const auto [count, perYear] = claim->termOfYear();
    return yearlyInterest(amount, claim->bonusRateTenThousandths(), count, perYear);
}

void addBid(User& user, Context& context, const std::string& claimSn, const std::string& title, Fen amount,
            Fen interest, int64_t maturityMs) {
    Value& bids = user.recordList("bids");
    bids.insert(bids.begin(), Value{{"claimSn", claimSn},
                                    {"amount", yuanNumber(amount)},
                                    {"amountF", formatYuanGrouped(amount)},
                                    {"bidDate", formatDateTime(context.nowMs())},
                                    {"status", 1},
                                    {"title", title}});
    const int64_t detailId = context.state().nextSerial();
    // What comes back at maturity: principal, interest and the claim's reward interest, the
    // same figures the holding shows.
    const Fen income = interest + rewardInterest(context, claimSn, amount);
    Value& receivables = user.recordList("receivables");
    receivables.insert(
        receivables.begin(),
        Value{{"claimSn", claimSn},
              {"detailId", detailId},
              {"nextReceiptAmount", yuanNumber(amount + income)},
              {"nextReceiptAmountF", formatYuanGrouped(amount + income)},
              {"nextReceiptDate", formatDate(maturityMs)},
              {"title", title},
              {"detail",
               Value{{"inverstmentAmountF", formatYuanGrouped(amount)},
                     {"anticipatedIncomeF", formatYuanGrouped(income)},
                     {"progressBar", 0},
                     {"receiveLogs", Value::array({Value{{"periodNo", 1},
                                                         {"amountF", formatYuanGrouped(amount + income)},
                                                         {"expireDate", formatDate(maturityMs)},
                                                         {"incomeDate", ""},
                                                         {"status", 1}}})}}}});
    addClaimHolding(user, context, detailId, claimSn, title, amount, interest, maturityMs);
}

void addClaimHolding(User& user, Context& context, int64_t detailId, const std::string& claimSn,
                     const std::string& title, Fen amount, Fen interest, int64_t maturityMs) {
    const auto claim = findClaimBySn(context, claimSn);
    const Value entry = claim ? claim->entry() : Value::object();
    const std::string duration =
        std::to_string(entry.value("expires", 0)) + (entry.value("expireUnit", 0) == 1 ? "天" : "个月");
    const Fen extra = rewardInterest(context, claimSn, amount);
    const std::string receipt = formatYuanGrouped(amount + interest + extra);
    Value& holdings = user.recordList("claimHoldings");
    holdings.insert(holdings.begin(),
                    Value{{"detailId", detailId},
                          {"claimSn", claimSn},
                          {"titleDisName", title},
                          {"state", "receiving"},
                          {"principal", formatYuan(amount)},
                          {"interestDue", formatYuan(interest)},
                          {"incInterest", formatYuan(extra)},
                          {"formattedAmount", formatYuanGrouped(amount)},
                          {"yieldRateF", entry.value("yieldRate", "0") + "%"},
                          {"durationF", duration},
                          {"createTimeF", formatDateTime(context.nowMs())},
                          {"expectedTimeF", formatDate(maturityMs)},
                          {"formattedReceiveAmount", receipt},
                          {"plan", Value::array({Value{{"periodNo", 1},
                                                       {"status", 1},
                                                       {"statusF", "正常待收"},
                                                       {"expireDateF", formatDate(maturityMs)},
                                                       {"amountF", receipt},
                                                       {"incomeDate", ""},
                                                       {"amountReceivedF", "0.00"}}})}});
}

namespace {

// The user's first investment earns a cash red packet for a later bid.
constexpr Fen kFirstPacketAmount = 10 * 100;
constexpr const char* kFirstPacketMinBid = "1000";
constexpr int64_t kFirstPacketDays = 30;

// Whether the user never invested before: no investment in the balance log.
bool neverInvested(User& user) {
    for (const auto& log : user.recordList("tradeLogs")) {
        if (log.value("tradeType", 0) == trade::kInvest) return false;
    }
    return true;
}

void grantFirstInvestmentPacket(User& user, Context& context) {
    const int64_t now = context.nowMs();
    user.recordList("redPackets")
        .push_back(Value{{"id", context.state().nextSerial()},
                         {"amount", kFirstPacketAmount / 100},
                         {"status", 2},
                         {"minBidAmount", kFirstPacketMinBid},
                         {"effectiveTime", now},
                         {"expireTime", now + kFirstPacketDays * 24 * 3600 * 1000},
                         {"description", std::string("单笔投资满") + kFirstPacketMinBid + "元可用"}});
}

}  // namespace

bool isFirstInvestment(const User& user, const Order& order) {
    return user.records.is_object() && user.records.value("firstInvestment", "") == order.id;
}

bool settleOrder(Context& context, User& user, Order& order) {
    if (order.userId != user.id || order.status != "unpaid") return false;
    if (order.balancePart > user.balance) return false;
    const bool first = neverInvested(user);
    order.status = "paid";
    if (first) {
        user.records["firstInvestment"] = order.id;
        grantFirstInvestmentPacket(user, context);
    }
    // The red packet, coupon and interest ticket the order used are used up.
    for (const auto& [list, id] :
         {std::pair{"redPackets", order.cashRedId}, std::pair{"coupons", order.couponId},
          std::pair{"coupons", order.incInterestTicketId}}) {
        if (id.empty() || id == "0") continue;
        for (auto& record : user.recordList(list)) {
            const Value& recordId = record.contains("id") ? record["id"] : Value();
            if ((recordId.is_string() ? recordId.get<std::string>() : recordId.dump()) == id)
                record["status"] = 3;
        }
    }
    if (order.orderType == "1") {
        if (auto claim = findClaimBySn(context, order.productId)) {
            context.state().addSold(order.productId, order.amount);
            const auto [count, perYear] = claim->termOfYear();
            addBid(user, context, order.productId, claim->entry().value("titleDisName", ""), order.amount,
                   yearlyInterest(order.amount, claim->rateTenThousandths(), count, perYear),
                   context.nowMs() + count * (perYear == 12 ? 30 : 1) * 24LL * 3600 * 1000);
            user.recordList("bids").front()["orderId"] = order.id;
        }
    } else if (order.orderType == "4") {
        creditWealthTool(context, user, order);
    } else if (order.orderType == kFundOrderType) {
        recordFundPurchase(context, user, order);
    }
    // The balance log adds up to the balance: the card part comes in as a payment by card, a
    // red packet or coupon as what it pays, and the whole amount goes out as the investment.
    const Fen discount = order.amount - order.balancePart - order.cardPart;
    if (order.cardPart > 0) {
        user.balance += order.cardPart;
        addTradeLog(user, context, trade::kRecharge, "充值", "银行卡支付订单" + order.id, order.cardPart);
    }
    if (discount > 0) {
        user.balance += discount;
        const bool packet = !order.cashRedId.empty() && order.cashRedId != "0";
        addTradeLog(user, context, trade::kReward, "红包",
                    (packet ? "现金红包抵扣订单" : "鲸鲸券抵扣订单") + order.id, discount);
    }
    user.balance -= order.amount;
    addTradeLog(user, context, trade::kInvest, "投资", "订单" + order.id, -order.amount);
    return true;
}

}  // namespace sandbox
