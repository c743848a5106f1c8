// What the older account table and the account centre show of their answers and the session.
#include <gtest/gtest.h>

#include "Classes/account/AccountCentreTexts.h"
#include "Classes/account/AccountTableTexts.h"

using platform::Value;
using platform::ValueRef;

// The sources are tried in order: a real name wins, and a blank or "(null)" real name falls back
// to the nickname. With neither, the number is masked: "13800000001" keeps 138 and 0001 around
// four stars, while "13" keeps both of its characters and adds the stars.
TEST(AccountTextsTest, TheTableGreetsByRealNameThenNicknameThenTheMaskedNumber) {
    const struct {
        const char* realName;
        const char* loginName;
        const char* mobile;
        const char* shown;
    } cases[] = {
        {"林海燕", "haiyan_demo", "13800000001", "林海燕"},
        {" ", "haiyan_demo", "13800000001", "haiyan_demo"},
        {"(null)", "", "13800000001", "138****0001"},
        {"", "", "13800000001", "138****0001"},
        // Too short to cut: what there is, never past the end.
        {"", "", "1380000", "138****"},
        {"", "", "13800", "138****"},
        {"", "", "13", "13****"},
        {"", "", "", "****"},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the mobile number, because several cases share the same
        // names.
        SCOPED_TRACE(c.mobile);
        EXPECT_EQ(accountTableName(c.realName, c.loginName, c.mobile), c.shown);
    }
}

// The coupon count may come as a string or a number: "3" and 3 both give "3张". "0", a blank and a
// missing value give no coupon text at all.
TEST(AccountTextsTest, TheAssetAnswerShowsTheCouponCountOnlyAboveZero) {
    const struct {
        Value totalCouponF;
        std::optional<std::string> coupons;
    } cases[] = {
        {Value("3"), "3张"},        {Value(3), "3张"},       {Value("0"), std::nullopt},
        {Value(" "), std::nullopt}, {Value(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalCouponF.dump());
        // Only totalCouponF varies between cases. The other figures pass through as written, with
        // eCouponCount gaining the 张 suffix.
        const Value msg{{"eCouponCount", "4"},
                        {"totalAssetF", "105,380.50"},
                        {"remainingF", "52,380.50"},
                        {"totalCouponF", c.totalCouponF}};
        const AssetInfoTexts texts = assetInfoTexts(ValueRef(msg));
        EXPECT_EQ(texts, (AssetInfoTexts{"4张", "105,380.50", "52,380.50", c.coupons}));
    }
    // Figures the answer lacks show blank.
    EXPECT_EQ(assetInfoTexts(ValueRef(Value::object())), (AssetInfoTexts{"张", "", "", std::nullopt}));
}

TEST(AccountTextsTest, AccountBalancesAndLotteryChances) {
    // The has-account flags accept both 1 and "1"; when unset, the balance is ￥0 whatever
    // totalAmountCN says.
    const Value both{{"hasFpAccount", 1},
                     {"totalAmountCN", "30,000.00"},
                     {"hasJjbAccount", "1"},
                     {"jjbTotalAmountCN", "5,000.00"}};
    EXPECT_EQ(fundAccountBalance(ValueRef(both)), "￥30,000.00");
    EXPECT_EQ(jjbAccountBalance(ValueRef(both)), "￥5,000.00");
    const Value none{{"hasFpAccount", 0}, {"totalAmountCN", "0.00"}, {"hasJjbAccount", 0}};
    EXPECT_EQ(fundAccountBalance(ValueRef(none)), "￥0");
    EXPECT_EQ(jjbAccountBalance(ValueRef(none)), "￥0");

    // Only a positive count gives a text; zero and negative counts give nullopt.
    EXPECT_EQ(lotteryChancesText(2), "2次");
    EXPECT_EQ(lotteryChancesText(0), std::nullopt);
    EXPECT_EQ(lotteryChancesText(-1), std::nullopt);
}

TEST(AccountTextsTest, TheAccountCentreReadsItsLabelsFromTheAccountInformation) {
    const Value full{{"loginName", "haiyan_demo"},
                     {"Mobile", "138****0001"},
                     {"bankName", "招商银行"},
                     {"bankMsg", "尾号1234"},
                     {"mail", "haiyan@example.com"},
                     {"isSetLoginPwd", 1},
                     {"hasTradePwd", 1},
                     {"isCert", true}};
    EXPECT_EQ(accountCentreTexts(ValueRef(full)),
              (AccountCentreTexts{"haiyan_demo", "138****0001", "招商银行尾号1234", "haiyan@example.com",
                                  "修改登录密码", "修改交易密码", "已认证", true, true, true}));

    // A null loginName and a missing mail both give nullopt, while missing bank fields join into
    // an empty string. With 0 or absent flags, all three booleans at the end are false.
    const Value bare{{"loginName", nullptr}, {"Mobile", "138****0002"}, {"isCert", 0}, {"hasTradePwd", 0}};
    EXPECT_EQ(accountCentreTexts(ValueRef(bare)),
              (AccountCentreTexts{std::nullopt, "138****0002", "", std::nullopt, "登录密码设置",
                                  "交易密码设置", "未认证", false, false, false}));

    // A card counts as bound from a message of two characters on.
    for (const auto& [bankMsg, bound] : {std::pair{"", false}, {"尾", false}, {"尾号", true}}) {
        SCOPED_TRACE(bankMsg);
        // Only bankMsg is given here, so the card check depends on that message alone.
        EXPECT_EQ(accountCentreTexts(ValueRef(Value{{"bankMsg", bankMsg}})).cardBound, bound);
    }
    // Three rows for true and two for false; the account centre's password section uses the same
    // counts.
    EXPECT_EQ(passwordSectionRows(true), 3);
    EXPECT_EQ(passwordSectionRows(false), 2);
}
