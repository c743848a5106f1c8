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

void addBid(User& user, Context& context, const std::string& claimSn, const std::string& title, Fen amount,
            Fen interest, int64_t maturityMs) {
    Value& bids = user.recordList("bids");
    bids.insert(bids.begin(), Value{{"claimSn", claimSn},
                                    {"amount", yuanNumber(amount)},
                                    {"amountF", formatYuanGrouped(amount)},
                                    {"bidDate", formatDateTime(context.nowMs())},
                                    {"status", 1},
                                    {"title", title}});
    Value& receivables = user.recordList("receivables");
    receivables.insert(
        receivables.begin(),
        Value{{"claimSn", claimSn},
              {"detailId", context.state().nextSerial()},
              {"nextReceiptAmount", yuanNumber(amount + interest)},
              {"nextReceiptAmountF", formatYuanGrouped(amount + interest)},
              {"nextReceiptDate", formatDate(maturityMs)},
              {"title", title},
              {"detail",
               Value{{"inverstmentAmountF", formatYuanGrouped(amount)},
                     {"anticipatedIncomeF", formatYuanGrouped(interest)},
                     {"progressBar", 0},
                     {"receiveLogs", Value::array({Value{{"periodNo", 1},
                                                         {"amountF", formatYuanGrouped(amount + interest)},
                                                         {"expireDate", formatDate(maturityMs)},
                                                         {"incomeDate", ""},
                                                         {"status", 1}}})}}}});
}

bool settleOrder(Context& context, User& user, Order& order) {
    if (order.userId != user.id || order.status != "unpaid") return false;
    if (order.balancePart > user.balance) return false;
    user.balance -= order.balancePart;
    order.status = "paid";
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
    addTradeLog(user, context, trade::kInvest, "投资", "订单" + order.id, -order.amount);
    return true;
}

}  // namespace sandbox
