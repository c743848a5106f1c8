#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// What the fund account's order lists and the order detail show, read from the server's
// records. Pure functions: the screens only place the texts.

// The three lists of the fund account, in tab order.
enum class FundOrderKind { holdings, purchases, redemptions };

// A value as "%@" shows it; a value the answer did not give shows blank.
std::string fundText(platform::ValueRef value);
// Milliseconds since 1970 (a number or its text) as "yyyy-MM-dd"; blank for a value that is
// missing, not a number, or 0 (the server's "no date").
std::string fundDate(platform::ValueRef milliseconds);

struct FundOrderRowTexts {
    std::string name;            // productName
    std::string code;            // productCode
    std::string termAndYield;    // "7天/4.50％"
    std::string amount;          // invested (holdings, purchases) or redeemed (redemptions)
    std::string interest;        // income so far, holdings only
    bool showsInterest = false;  // holdings: the amount over the income
    std::string status;
    std::string statusIcon;    // "gou", "cha" or none
    bool opensDetail = false;  // holdings and redemptions open the order detail
};

FundOrderRowTexts fundOrderRowTexts(FundOrderKind kind, platform::ValueRef order);

// What the order detail (RansomRecordController) is opened with, as texts.
struct FundOrderDetailArguments {
    std::string orderId;
    std::string productName;
    std::string amount;
    std::string yieldRate;
    std::string period;
    std::string startDate;
    std::string endDate;
    std::string canRepurchase;
    std::string isFrom;
};

inline constexpr const char* kIsFromMy = "isFromMy";
inline constexpr const char* kIsFromRansom = "isFromRansom";

// The detail of a holdings or redemption row; nothing for a purchase record.
std::optional<FundOrderDetailArguments> fundOrderDetailArguments(FundOrderKind kind,
                                                                 platform::ValueRef order);
