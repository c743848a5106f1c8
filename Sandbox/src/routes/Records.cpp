#include "Sandbox/src/routes/Records.h"

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/State.h"
#include "Sandbox/src/ledger/ClaimHoldings.h"
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/RouteHelpers.h"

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
    if (cardNo.size() < 12 || cardNo.size() > 20) return std::nullopt;
    return bankByCardBin(context, cardNo);
}

std::optional<Value> bankByCardBin(const Context& context, const std::string& cardNo) {
    if (cardNo.size() < 6 || cardNo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    if (cardNo.starts_with(kRefusedCardBin)) return std::nullopt;
    const Value& banks = context.fixtures().demo("banks");
    if (!banks.is_array()) return std::nullopt;
    for (const auto& bank : banks) {
        for (const auto& bin : bank.value("bins", Value::array())) {
            if (cardNo.starts_with(bin.get<std::string>())) return bank;
        }
    }
    return bankByCode(context, kUnknownCardBinBank);
}

namespace {

// Whether the user never invested before: no investment in the balance log.
bool neverInvested(const User& user) {
    for (const auto& line : user.ledger.balanceLog()) {
        if (line.tradeType == trade::kInvest) return false;
    }
    return true;
}

// The user's first investment earns the catalogue's red packet for a later bid.
void grantFirstInvestmentPacket(User& user, Context& context) {
    const FirstInvestmentPacket packet = firstInvestmentPacket(context.fixtures());
    const int64_t now = context.nowMs();
    const std::string minBid = yuanText(packet.minBid);
    user.ledger.redPackets.push_back(Value{{"id", context.state().nextSerial()},
                                           {"amount", yuanNumber(packet.amount)},
                                           {"status", 2},
                                           {"minBidAmount", minBid},
                                           {"effectiveTime", now},
                                           {"expireTime", now + packet.days * kDayMs},
                                           {"description", "单笔投资满" + minBid + "元可用"}});
}

}  // namespace

bool isNewcomerLine(const ClaimView& claim) {
    return claim.entry().value("titleName", "") == kNewcomerLine;
}

int newcomerLineStanding(Context& context, const User& user) {
    for (const auto& claim : user.ledger.claims) {
        const auto catalogued = findClaimBySn(context, claim.claimSn);
        if (catalogued && isNewcomerLine(*catalogued)) return 2;
    }
    return neverInvested(user) ? 1 : 3;
}

std::optional<std::string> newcomerLineRefusal(Context& context, const User& user, const ClaimView& claim,
                                               bool withCoupon) {
    if (!isNewcomerLine(claim)) return std::nullopt;
    switch (newcomerLineStanding(context, user)) {
        case 2:
            return "此活动标每位新用户仅限购1次，您的体验机会已经用完了";
        case 3:
            return "此活动标仅限于新用户体验，请选择非新手专区的产品进行投资";
        default:
            break;
    }
    if (!withCoupon) return "此活动标须使用新手体验金购买";
    return std::nullopt;
}

bool isFirstInvestment(const User& user, const Order& order) {
    return !order.id.empty() && user.ledger.firstInvestmentOrder == order.id;
}

namespace {

// The red packet, coupon or interest ticket of that id in the list is used up.
void useUp(Value& list, const std::string& id) {
    if (id.empty() || id == "0") return;
    for (auto& record : list) {
        const Value& recordId = record.contains("id") ? record["id"] : Value();
        if ((recordId.is_string() ? recordId.get<std::string>() : recordId.dump()) == id)
            record["status"] = 3;
    }
}

// Whether the user's unpaid order can be paid now, its balance part from the balance: a fund
// period is bought only in a raise, and only what is left of it (nothing outside a raise; a fund
// order is never of nothing).
bool payable(Context& context, const User& user, const Order& order) {
    if (order.userId != user.id || order.status != "unpaid") return false;
    if (order.balancePart > user.ledger.balance()) return false;
    if (order.orderType == kFundOrderType) {
        const auto period = findFundPeriod(context, order.productId, order.periodNo);
        if (!period || order.amount > period->remaining()) return false;
    }
    return true;
}

// What the card paid for an order comes into the balance, as a payment by card.
const CashEntry& bookCardPart(Context& context, Ledger& ledger, const std::string& orderId, Fen amount) {
    return ledger.book(context.nowMs(), trade::kRecharge, "充值", "银行卡支付订单" + orderId, amount);
}

// Pays a payable order whose card part, if any, is in the balance already.
void completeOrder(Context& context, User& user, Order& order) {
    Ledger& ledger = user.ledger;
    const int64_t now = context.nowMs();
    const bool first = neverInvested(user);
    order.status = "paid";
    if (first) {
        ledger.firstInvestmentOrder = order.id;
        grantFirstInvestmentPacket(user, context);
    }
    useUp(ledger.redPackets, order.cashRedId);
    useUp(ledger.coupons, order.couponId);
    useUp(ledger.coupons, order.incInterestTicketId);
    // The balance log adds up to the balance: a red packet or coupon comes in as what it pays, and
    // the whole amount goes out as the investment.
    const Fen discount = order.amount - order.balancePart - order.cardPart;
    if (discount > 0) {
        const bool packet = !order.cashRedId.empty() && order.cashRedId != "0";
        ledger.book(now, trade::kReward, "红包", (packet ? "现金红包抵扣订单" : "鲸鲸券抵扣订单") + order.id,
                    discount);
    }
    // The investment's line names what was bought.
    std::string typeText = trade::kInvestText, desc = "订单" + order.id;
    if (order.orderType == "1") {
        if (auto claim = findClaimBySn(context, order.productId)) {
            context.state().addSold(order.productId, order.amount);
            desc = addClaimHolding(ledger, *claim, order.amount, order.id, context.state().nextSerial(), now)
                       .title;
        }
    } else if (order.orderType == "4") {
        ledger.wealth.push_back(WealthMovement{order.id, now, WealthMovement::kIn, order.amount, first});
        typeText = trade::kWealthInText;
        desc = "转入鲸鲸宝";
    } else if (order.orderType == kFundOrderType) {
        recordFundPurchase(context, user, order);
        desc = ledger.funds.back().productName;
    }
    ledger.book(now, trade::kInvest, typeText, desc, -order.amount);
}

}  // namespace

bool settleOrder(Context& context, User& user, Order& order) {
    if (!payable(context, user, order)) return false;
    if (order.cardPart > 0) bookCardPart(context, user.ledger, order.id, order.cardPart);
    completeOrder(context, user, order);
    return true;
}

std::string settleCardPayment(Context& context, User& user, const std::string& orderId, Fen paid) {
    Order* order = context.state().findOrder(orderId);
    if (order && order->userId != user.id) order = nullptr;
    // Judged before the card's money comes in: the balance part is what was in the balance besides.
    const bool canPay = order && order->cardPart == paid && payable(context, user, *order);
    std::string tradeNo = bookCardPart(context, user.ledger, orderId, paid).tradeNo;
    if (canPay) {
        completeOrder(context, user, *order);
    } else if (order && order->status == "unpaid") {
        order->status = "failed";
        if (order->orderType == kFundOrderType) recordFailedFundPurchase(context, user, *order);
    }
    return tradeNo;
}

}  // namespace sandbox
