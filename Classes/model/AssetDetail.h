#pragma once

#include <string>

#include "Classes/model/KeyPathMapper.h"

// The user's asset summary, mapped from the whole asset answer. Amounts are texts as the server
// sends them; the F fields are their display texts. `duePenalty`, `incCount`, `eCouponCount`,
// `couponCount` and `fpAmount` are not in the table and always stay empty.
struct AssetDetail {
    std::string dueCapital;
    std::string dueIncome;
    std::string duePenalty;
    std::string freeze;
    std::string totalIncome;
    std::string totalAsset;
    std::string remaining;
    std::string dueCapitalF;
    std::string dueIncomeF;
    std::string freezeF;
    std::string totalIncomeF;
    std::string totalAssetF;
    std::string remainingF;
    std::string incCount;
    std::string eCouponCount;
    std::string totalCoupon;
    std::string couponCount;
    std::string fpAmount;
    std::string totalCouponF;

    static const KeyPathTable<AssetDetail>& keyPaths();
    bool operator==(const AssetDetail&) const = default;
};
