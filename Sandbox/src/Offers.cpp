/*
 * Reads the catalogue's offer figures out of the demo fixtures. section returns a demo section or
 * a shared empty object. yuanOf turns a field into fen, giving 0 when the field is missing or
 * unreadable, and newcomerClaim finds the newcomer line's claim. offerFigures builds on
 * newcomerOffer and firstInvestmentPacket, and yuanText and termText shape amounts and terms the
 * way pages write them.
 */
#include "Sandbox/src/Offers.h"

namespace sandbox {

using platform::Value;

namespace {

const Value& section(const Fixtures& fixtures, const char* demo, const char* key) {
    static const Value kNone = Value::object();
    const Value& data = fixtures.demo(demo);
    // The static empty object lets callers look up keys and get their defaults when a demo or
    // section is absent or is not an object.
    return data.is_object() && data.contains(key) && data[key].is_object() ? data[key] : kNone;
}

Fen yuanOf(const Value& object, const char* key) {
    const Value amount = object.value(key, Value("0"));
    // A non-string field is parsed from its dump(). A negative or three-decimal figure fails
    // parseYuan and counts as 0.
    return parseYuan(amount.is_string() ? amount.get<std::string>() : amount.dump()).value_or(0);
}

const Value* newcomerClaim(const Fixtures& fixtures) {
    const Value& claims = fixtures.demo("claims");
    if (!claims.is_array()) return nullptr;
    for (const auto& claim : claims) {
        // The first claim of the newcomer line wins; any later ones are ignored.
        if (claim.value("titleName", "") == kNewcomerLine) return &claim;
    }
    return nullptr;
}

}  // namespace

std::string yuanText(Fen amount) {
    const std::string shown = formatYuan(amount);
    // Whole yuan lose ".00" and a trailing zero decimal is dropped: 200000 fen reads "2000", 1250
    // reads "12.5", and 1205 stays "12.05".
    if (amount % 100 == 0) return shown.substr(0, shown.size() - 3);
    return amount % 10 == 0 ? shown.substr(0, shown.size() - 1) : shown;
}

std::string termText(int64_t term, bool inDays) {
    return std::to_string(term) + (inDays ? "天" : "个月");
}

NewcomerOffer newcomerOffer(const Fixtures& fixtures) {
    const Value& gift = section(fixtures, "products", "newcomerOffer");
    NewcomerOffer offer;
    offer.experienceMoney = yuanOf(gift, "experienceMoney");
    offer.interestTicket = gift.value("interestTicket", "0");
    // Without a newcomer claim, the product's name, rate, minimum and term stay empty or zero.
    if (const Value* claim = newcomerClaim(fixtures)) {
        offer.productName = claim->value("titleDisName", "");
        offer.yieldRate = claim->value("yieldRate", "0");
        offer.minimum = yuanOf(*claim, "minBidAmount");
        // An expireUnit of 1 writes the term in days; any other unit writes it in months.
        offer.term = termText(claim->value("expires", int64_t(0)), claim->value("expireUnit", 0) == 1);
    }
    return offer;
}

FirstInvestmentPacket firstInvestmentPacket(const Fixtures& fixtures) {
    const Value& packet = section(fixtures, "products", "firstInvestmentPacket");
    return FirstInvestmentPacket{yuanOf(packet, "amount"), yuanOf(packet, "minBidAmount"),
                                 packet.value("days", int64_t(30))};
}

std::vector<std::pair<std::string, std::string>> offerFigures(const Fixtures& fixtures) {
    const NewcomerOffer offer = newcomerOffer(fixtures);
    const FirstInvestmentPacket packet = firstInvestmentPacket(fixtures);
    const Value& jjb = section(fixtures, "products", "jjb");
    const Value& wealthProduct = section(fixtures, "jjb", "product");
    return {{"newcomerGift", yuanText(offer.experienceMoney)},
            {"newcomerTicket", offer.interestTicket},
            {"newcomerProduct", offer.productName},
            {"newcomerRate", offer.yieldRate},
            {"newcomerPayment", yuanText(kNewcomerPayment)},
            {"newcomerTerm", offer.term},
            {"firstInvestmentPacket", yuanText(packet.amount)},
            {"firstInvestmentPacketMinimum", yuanText(packet.minBid)},
            {"jjbRate", jjb.value("yieldRate", "0")},
            {"jjbMinimum", yuanText(yuanOf(wealthProduct, "minBidAmount"))}};
}

}  // namespace sandbox
