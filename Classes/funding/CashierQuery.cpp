/*
 * Builds the web cashier's queries. Each named constructor passes its business fields and key
 * order to build. build forms the URL from the configured API base and a path, signs the fields
 * together with the session's through SignedQuery, and encodes them as a query string. The
 * constructor then sets the flags that tell the cashier which flow it serves. Card binding uses
 * its own path, and recharges, order payments, purchases and transfer-ins all use the recharge
 * path.
 */
#include "Classes/funding/CashierQuery.h"

#include <initializer_list>
#include <string_view>

#include "Classes/common/Tools.h"
#include "Classes/net/SignedQuery.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Net/FormEncoding.h"

namespace {

// The query of one caller: its business fields (signed) and the session's in the caller's key
// order.
CashierQuery build(const char* path, const char* title, const platform::FormFields& business,
                   std::initializer_list<std::string_view> order) {
    CashierQuery query;
    query.urlStr = platform::Config::current().apiBaseURL() + path;
    query.title = title;
    // Each caller supplies its own key order, with sign after the business keys in some and last
    // in others; build passes the order as given.
    query.fields = SignedQuery::fields(business, order);
    // The encoded fields follow a leading question mark, ready to append to urlStr.
    query.queryStr = "?" + platform::encodeForm(query.fields);
    return query;
}

std::string withoutBlanks(std::string text) {
    // Removes every blank, so 1234 5678 9012 3 becomes 1234567890123.
    std::erase(text, ' ');
    return text;
}

std::string trueStringOrEmpty(platform::ValueRef value) {
    // A value that Tools::isTrueString rejects becomes an empty field rather than its string form.
    return Tools::isTrueString(value) ? value.stringValue() : std::string();
}

}  // namespace

CashierQuery CashierQuery::recharge(const std::string& cardNo, const std::string& amountText) {
    CashierQuery query = build(kRechargePath, "充值", {{"card_no", cardNo}, {"money_order", amountText}},
                               {"card_no", "money_order", "sign", "token", "channel", "version"});
    query.isBind = true;
    return query;
}

CashierQuery CashierQuery::rechargeWithFirstCard(const std::string& cardFieldText,
                                                 const std::string& amountText) {
    // The field shows the number in groups of four, so the blanks come off before signing.
    return recharge(withoutBlanks(cardFieldText), amountText);
}

CashierQuery CashierQuery::realNameBinding(const std::string& idNumber, const std::string& name,
                                           const std::string& cardNo) {
    CashierQuery query =
        build(kBindCardPath, "实名绑卡", {{"idNumber", idNumber}, {"name", name}, {"card_no", cardNo}},
              {"idNumber", "name", "card_no", "token", "channel", "version", "sign"});
    // isrenzheng marks the real-name binding, whose path is kBindCardPath rather than the recharge
    // one.
    query.isrenzheng = true;
    return query;
}

CashierQuery CashierQuery::orderPayment(const std::string& cardNo, const platform::Decimal& cardPart,
                                        const std::string& orderId, const std::string& orderType,
                                        bool wealthToolOrder, const std::string& paidAmount) {
    // The card's share goes in money_order, while moneyString keeps the paid amount as given. The
    // flag set afterwards is isJJB for a wealth-tool order and isP2P otherwise.
    CashierQuery query =
        build(kRechargePath, "充值",
              {{"card_no", cardNo},
               {"money_order", cardPart.formatted(2)},
               {"orderId", orderId},
               {"orderType", orderType}},
              {"card_no", "money_order", "orderId", "orderType", "token", "channel", "version", "sign"});
    (wealthToolOrder ? query.isJJB : query.isP2P) = true;
    query.orderId = orderId;
    query.moneyString = paidAmount;
    return query;
}

CashierQuery CashierQuery::olderPurchase(const std::string& cardNo, const std::string& cardAmount,
                                         const std::string& orderId) {
    CashierQuery query =
        build(kRechargePath, "充值", {{"card_no", cardNo}, {"money_order", cardAmount}, {"orderId", orderId}},
              {"card_no", "money_order", "orderId", "sign", "token", "channel", "version"});
    query.isBuy = true;
    query.orderId = orderId;
    return query;
}

CashierQuery CashierQuery::fundPurchase(const std::string& cardNo, const platform::Decimal& cardPart,
                                        platform::ValueRef fpOrderId, platform::ValueRef orderType) {
    // An order id that Tools::isTrueString rejects is sent, and kept in orderId, as an empty
    // string.
    const std::string orderId = trueStringOrEmpty(fpOrderId);
    CashierQuery query =
        build(kRechargePath, "投资",
              {{"card_no", cardNo},
               {"money_order", cardPart.formatted(2)},
               {"orderId", orderId},
               {"orderType", trueStringOrEmpty(orderType)}},
              {"card_no", "money_order", "orderId", "orderType", "sign", "token", "channel", "version"});
    // A fund purchase is marked both as a purchase and with isFound.
    query.isBuy = true;
    query.isFound = true;
    query.orderId = orderId;
    return query;
}

CashierQuery CashierQuery::olderTransferIn(const std::string& cardNo, const platform::Decimal& cardPart,
                                           platform::ValueRef orderId, platform::ValueRef orderType) {
    const std::string id = trueStringOrEmpty(orderId);
    CashierQuery query =
        build(kRechargePath, "投资",
              {{"card_no", cardNo},
               {"money_order", cardPart.formatted(2)},
               {"orderId", id},
               {"orderType", trueStringOrEmpty(orderType)}},
              {"card_no", "money_order", "orderId", "orderType", "sign", "token", "channel", "version"});
    // The transfer-in is flagged as a purchase with isJJB, like a wealth-tool order payment, and
    // titled 投资.
    query.isBuy = true;
    query.isJJB = true;
    query.orderId = id;
    return query;
}
