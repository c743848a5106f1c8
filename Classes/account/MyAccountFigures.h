#pragma once

#include <string>
#include <vector>

#include "Classes/ui/PiechartModel.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// The texts of the asset overview ("账户资产"), as the server formatted them in the `msg` of
// "user/assetInfo.htm"; a field that is missing (or null) is blank.
struct MyAccountTexts {
    std::string totalIncome;        // totalIncomeF
    std::string totalMoney;         // totalAmountF
    std::string yue;                // balanceF
    std::string jjbAccount;         // jjbAmountF
    std::string p2pAccount;         // p2pAmountF
    std::string foundationAccount;  // fpAmountF
    std::string p2pAssign;          // claimsTransferAmountF
};

MyAccountTexts myAccountTexts(platform::ValueRef msg);

// An amount as the overview's texts carry it ("10,000.00"): the thousands separators dropped,
// read exactly. A text that is not an amount, and a negative one, count 0.
platform::Decimal holdingAmount(const std::string& text);

// The ring's four shares (投资组合): the 鲸鲸宝, P2P claim, fund and claim-transfer holdings in
// that order, each over their sum, as a fraction of the ring in text ("0.25"), in their fixed
// colours. A holding of 0 keeps its place with a share of 0. No shares at all when the sum is 0:
// the ring then shows its grey background alone.
std::vector<PiechartModel> myAccountShares(const MyAccountTexts& texts);
