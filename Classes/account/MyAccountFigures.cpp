/*
 * Turns the asset reply into display texts and ring shares. myAccountTexts copies seven
 * server-formatted fields as they are. myAccountShares parses four of those texts back into exact
 * decimals and gives each its fraction of their sum.
 */
#include "Classes/account/MyAccountFigures.h"

#include <algorithm>
#include <array>

#include "Classes/ui/Palette.h"

using platform::Color;
using platform::Decimal;
using platform::ValueRef;

namespace {

// Six decimals: the arcs' ends lie within a millionth of the ring of their exact places.
constexpr int kSharePlaces = 6;

std::string figureText(ValueRef value) {
    // A nil field becomes an empty string, so the label goes blank rather than showing a
    // placeholder text.
    return value.isNil() ? std::string() : value.stringValue();
}

}  // namespace

MyAccountTexts myAccountTexts(ValueRef msg) {
    return MyAccountTexts{figureText(msg["totalIncomeF"]),
                          figureText(msg["totalAmountF"]),
                          figureText(msg["balanceF"]),
                          figureText(msg["jjbAmountF"]),
                          figureText(msg["p2pAmountF"]),
                          figureText(msg["fpAmountF"]),
                          figureText(msg["claimsTransferAmountF"])};
}

Decimal holdingAmount(const std::string& text) {
    std::string digits = text;
    // Only commas are removed: "10,000.00" becomes "10000.00". Any other character is left for the
    // parser to reject.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    const auto amount = Decimal::parse(digits);
    // An unparsable or negative amount becomes zero, so it adds nothing to the sum.
    return amount && !amount->isNegative() ? *amount : Decimal();
}

std::vector<PiechartModel> myAccountShares(const MyAccountTexts& texts) {
    const std::array<Color, 4> colours = {Palette::kShareJjb, Palette::kShareClaims, Palette::kShareFunds,
                                          Palette::kShareTransfers};
    const std::array<Decimal, 4> amounts = {holdingAmount(texts.jjbAccount), holdingAmount(texts.p2pAccount),
                                            holdingAmount(texts.foundationAccount),
                                            holdingAmount(texts.p2pAssign)};
    Decimal sum;
    for (const Decimal& amount : amounts) sum += amount;
    std::vector<PiechartModel> shares;
    // A zero sum returns no shares, which also means the division below is never attempted with a
    // zero divisor.
    if (sum.isZero()) return shares;
    for (size_t i = 0; i < amounts.size(); ++i) {
        // For amounts 100, 300, 0 and 0 the sum is 400, so the shares are 0.25, 0.75 and two
        // zeros. A failed division also counts as 0.
        const Decimal share = amounts[i].dividedBy(sum, kSharePlaces).value_or(Decimal());
        shares.push_back({colours[i], share.toString()});
    }
    return shares;
}
