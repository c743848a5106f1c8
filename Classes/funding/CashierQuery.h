#pragma once

#include <string>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/HttpMessages.h"

// The signed request with which every caller opens the payment service's web cashier
// (WAPRechargeViewController): the page address under the API base address, the query, the
// screen's title, and the flags and properties that say which flow runs.
//
// Each caller has its own named builder, which fixes the path, the title, the keys in the
// order the server expects and the flags. The query is SignedQuery's: the business fields are
// signed with Tools::signPara over their raw values (empty values skipped), and every value is
// percent-encoded on its own, so an "&", "=", "#" or "+" typed into a name or an amount stays
// inside its value and can never add, cut or move a field. An empty value goes as the bare
// "key=". The query carries the session token: it is never logged.
struct CashierQuery {
    static constexpr const char* kRechargePath = "pay/recharge.htm";
    static constexpr const char* kBindCardPath = "pay/recharge/bindcard.htm";

    // The recharge page, with the bound card's number and the amount as typed.
    static CashierQuery recharge(const std::string& cardNo, const std::string& amountText);
    // Recharge with the first card binding: the card field's text (its blanks removed) and the
    // amount as typed.
    static CashierQuery rechargeWithFirstCard(const std::string& cardFieldText,
                                              const std::string& amountText);
    // Real-name verification with card binding: the three fields as typed.
    static CashierQuery realNameBinding(const std::string& idNumber, const std::string& name,
                                        const std::string& cardNo);
    // The card part of a claim or wealth-tool order paid on the order-confirm page. `orderId`
    // may be empty (sent as "orderId="); `paidAmount` is the amount the page actually pays.
    static CashierQuery orderPayment(const std::string& cardNo, const platform::Decimal& cardPart,
                                     const std::string& orderId, const std::string& orderType,
                                     bool wealthToolOrder, const std::string& paidAmount);
    // The older purchase page, with its values as it passes them.
    static CashierQuery olderPurchase(const std::string& cardNo, const std::string& cardAmount,
                                      const std::string& orderId);
    // The card part of a fund purchase: the order answer's `fpOrderId` and `orderType`, each
    // sent empty when it is not a true string.
    static CashierQuery fundPurchase(const std::string& cardNo, const platform::Decimal& cardPart,
                                     platform::ValueRef fpOrderId, platform::ValueRef orderType);
    // The card part of the older transfer-in page: the order answer's `orderId` and
    // `orderType`, each sent empty when it is not a true string.
    static CashierQuery olderTransferIn(const std::string& cardNo, const platform::Decimal& cardPart,
                                        platform::ValueRef orderId, platform::ValueRef orderType);

    std::string urlStr;    // API base address + path
    std::string queryStr;  // "?" and the encoded fields
    std::string title;
    platform::FormFields fields;  // the raw fields in the order sent (sign included)

    // What the caller sets on the cashier screen.
    bool isBind = false;
    bool isrenzheng = false;
    bool isP2P = false;
    bool isJJB = false;
    bool isFound = false;
    bool isBuy = false;
    std::string orderId;
    std::string moneyString;
};
