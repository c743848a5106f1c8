// The asset overview's ring: the four holdings' shares of their sum, in their fixed order and
// colours, read exactly from the server's grouped texts.
#include "Classes/account/MyAccountFigures.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Color;
using platform::Value;

namespace {

MyAccountTexts holdings(const char* jjb, const char* p2p, const char* fund, const char* transfer) {
    MyAccountTexts texts;
    texts.jjbAccount = jjb;
    texts.p2pAccount = p2p;
    texts.foundationAccount = fund;
    texts.p2pAssign = transfer;
    return texts;
}

std::vector<std::string> sharesOf(const MyAccountTexts& texts) {
    std::vector<std::string> shares;
    for (const auto& model : myAccountShares(texts)) shares.push_back(model.perStr);
    return shares;
}

}  // namespace

TEST(MyAccountFiguresTest, EachHoldingTakesItsShareOfTheSum) {
    const struct {
        MyAccountTexts texts;
        std::vector<std::string> shares;
    } cases[] = {
        // Typical amounts with separators: 5,000 + 10,000 + 30,000 + 8,000 = 53,000.
        {holdings("5,000.00", "10,000.00", "30,000.00", "8,000.00"),
         {"0.094340", "0.188679", "0.566038", "0.150943"}},
        {holdings("1,000.00", "2,000.00", "1,000.00", "0.00"),
         {"0.250000", "0.500000", "0.250000", "0.000000"}},
        // One part only: the whole ring, in its own place.
        {holdings("0.00", "0.00", "12,345.67", "0.00"), {"0.000000", "0.000000", "1.000000", "0.000000"}},
        // All zero: no arcs at all, the grey ring alone.
        {holdings("0.00", "0.00", "0.00", "0.00"), {}},
        // Not a number, blank and negative texts count 0.
        {holdings("--", "", "-500.00", "1,000,000.50"), {"0.000000", "0.000000", "0.000000", "1.000000"}},
        {holdings("abc", "0", "", "--"), {}},
        // A large sum stays exact: no binary rounding.
        {holdings("999,999,999,999.99", "0.01", "0.00", "0.00"),
         {"1.000000", "0.000000", "0.000000", "0.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.jjbAccount + " " + c.texts.p2pAccount + " " + c.texts.foundationAccount + " " +
                     c.texts.p2pAssign);
        EXPECT_EQ(sharesOf(c.texts), c.shares);
    }
}

TEST(MyAccountFiguresTest, TheArcsKeepTheirColoursInTheGridsOrder) {
    const auto shares = myAccountShares(holdings("1.00", "1.00", "1.00", "1.00"));
    ASSERT_EQ(shares.size(), 4u);
    EXPECT_EQ(shares[0].color, Color::rgba(0.56, 0.81, 0.64));  // 鲸鲸宝
    EXPECT_EQ(shares[1].color, Color::rgba(1.0, 0.58, 0.62));   // claims
    EXPECT_EQ(shares[2].color, Color::rgba(0.6, 0.74, 0.89));   // funds
    EXPECT_EQ(shares[3].color, Color::rgba(0.98, 0.85, 0.55));  // claim transfers
}

TEST(MyAccountFiguresTest, TheTextsComeAsTheServerWroteThemAndMissingOnesAreBlank) {
    const Value msg{{"totalIncomeF", "82.12"},      {"totalAmountF", "105,380.50"}, {"balanceF", "52,380.50"},
                    {"jjbAmountF", "5,000.00"},     {"p2pAmountF", "10,000.00"},    {"fpAmountF", nullptr},
                    {"claimsTransferAmountF", 8000}};
    const MyAccountTexts texts = myAccountTexts(platform::ValueRef(msg));
    EXPECT_EQ(texts.totalIncome, "82.12");
    EXPECT_EQ(texts.totalMoney, "105,380.50");
    EXPECT_EQ(texts.yue, "52,380.50");
    EXPECT_EQ(texts.jjbAccount, "5,000.00");
    EXPECT_EQ(texts.p2pAccount, "10,000.00");
    EXPECT_EQ(texts.foundationAccount, "");
    EXPECT_EQ(texts.p2pAssign, "8000");
    EXPECT_EQ(myAccountTexts(platform::ValueRef(Value("错误"))).totalMoney, "");
}
