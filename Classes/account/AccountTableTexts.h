#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

// What the older account table shows of its answers and of the session: pure functions.

// A stored mobile number masked: its first three characters, "****", then its characters from
// the eighth on. A number too short to cut keeps what it has: never reads past its end.
std::string maskedMobile(std::string_view mobile);

// The name the table greets: the real name when it is a true text, else the nickname when it
// is one, else the masked mobile number.
std::string accountTableName(std::string_view realName, std::string_view loginName, std::string_view mobile);

// The asset answer's labels ("asset/assetInfo.htm"'s `msg`). The coupon count is given only
// for a count above 0: otherwise its label keeps what it shows.
struct AssetInfoTexts {
    std::string eCoupons;  // "%@张"
    std::string totalAsset;
    std::string balance;
    std::optional<std::string> coupons;  // "%@张"

    bool operator==(const AssetInfoTexts&) const = default;
};
AssetInfoTexts assetInfoTexts(platform::ValueRef msg);

// The fund-account answer's two balances: "￥" and the server's text while the account exists
// (its flag reads 1), else "￥0".
std::string fundAccountBalance(platform::ValueRef msg);
std::string jjbAccountBalance(platform::ValueRef msg);

// The lottery chances, "%d次", only for a count above 0.
std::optional<std::string> lotteryChancesText(int64_t count);
