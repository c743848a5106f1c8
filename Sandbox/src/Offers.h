#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

// What the platform offers, as its catalogue holds it (data/demo/products.json, claims.json and
// jjb.json). The registration's gifts, the pop-up that names them and every page or answer that
// states an offer take their figures from here, so that they tell one story.

// The newcomer line (招财鲸, "zhaocaijing"): the claims a newcomer buys with the experience money.
inline constexpr const char* kNewcomerLine = "zhaocaijing";
// A bid on the newcomer line is paid with the newcomer coupon and this much.
inline constexpr Fen kNewcomerPayment = 100;
// The activity (`activityId`) of the coupons registration gives.
inline constexpr int64_t kRegistrationActivity = 1;

// What a new user is given at registration, and the newcomer product it buys.
struct NewcomerOffer {
    Fen experienceMoney = 0;     // 体验金
    std::string interestTicket;  // the 加息券 given with it, in percent ("1.5")
    // The newcomer product: the claim of the newcomer line in the catalogue.
    std::string productName;
    std::string yieldRate;  // in percent, as the catalogue writes it ("8.5")
    Fen minimum = 0;
    std::string term;  // "30天", "6个月"
};
NewcomerOffer newcomerOffer(const Fixtures& fixtures);

// The cash red packet a user's first investment earns, for a later bid of at least `minBid`,
// usable for `days` days.
struct FirstInvestmentPacket {
    Fen amount = 0;
    Fen minBid = 0;
    int64_t days = 0;
};
FirstInvestmentPacket firstInvestmentPacket(const Fixtures& fixtures);

// The figures that page texts and fixture answers name, by name ("newcomerGift" for
// "${newcomerGift}"): the newcomer offer (newcomerGift, newcomerTicket, newcomerProduct,
// newcomerRate, newcomerTerm, and newcomerPayment, what a newcomer pays for the newcomer product
// beside the gift), the first investment's red packet
// (firstInvestmentPacket, firstInvestmentPacketMinimum) and 鲸鲸宝 (jjbRate, jjbMinimum).
std::vector<std::pair<std::string, std::string>> offerFigures(const Fixtures& fixtures);

// An amount as pages and the pop-up write it: "2000", "12.5".
std::string yuanText(Fen amount);
// A claim's term as its pages write it: "30天", "6个月".
std::string termText(int64_t term, bool inDays);

}  // namespace sandbox
