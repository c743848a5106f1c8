/*
 * Tests the plain checks behind the trade-password and identity forms, and the formatting of one
 * balance-log row, with no screen involved. Each TradePasswordCheck function takes the typed
 * values as strings and returns the message to show, and an empty string means the input passes.
 * When several fields are wrong, the message for the field checked first is the one returned.
 * balanceLogRowTexts reads one log entry and returns the row's texts. A missing key gives a blank
 * text, never an error.
 */
#include "Classes/funding/TradePasswordChecks.h"

#include <gtest/gtest.h>

#include "Classes/funding/BalanceLogFormat.h"

using platform::Value;

// The mask keeps the first three characters, replaces the next four with asterisks and keeps the
// rest. "13800000001" becomes "138****0001". Seven characters is the shortest input that can be
// masked, and six or fewer give "". Full-width digits are not plain digits, so they also give "".
TEST(TradePasswordChecksTest, TheNumberIsShownWithItsFourthToSeventhCharactersHidden) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"13800000001", "138****0001"},
        {"1380000", "138****"},  // the shortest that can be masked
        {"138000", ""},          // too short to hide four characters
        {"", ""},
        {"138０００００００１", ""},  // not a plain number
    };
    for (const auto& c : cases) EXPECT_EQ(TradePasswordCheck::maskedMobile(c.stored), c.shown) << c.stored;
}

// The mobile is checked first, then the code, then the password, then the confirmation. An empty
// mobile reports the mobile error even when everything else is valid. The mobile passed in is the
// masked form shown on screen: the 11-character "138****0001" passes and the 10-character
// "138****000" fails.
TEST(TradePasswordChecksTest, SetAndChangeCheckTheFormInOrder) {
    const struct {
        const char* mobile;
        const char* code;
        const char* newPwd;
        const char* confirm;
        const char* set;
        const char* change;
    } cases[] = {
        {"", "1234", "123456", "123456", "手机号码有误！", "手机号码有误！"},
        {"138****000", "1234", "123456", "123456", "手机号码有误！", "手机号码有误！"},
        {"138****0001", "123", "123456", "123456", "验证码有误！", "验证码有误！"},
        {"138****0001", "1234", "12345", "12345", "请输入六位纯数字密码", "请输入六位纯数字密码"},
        {"138****0001", "1234", "1234567", "1234567", "请输入六位纯数字密码", "请输入六位纯数字密码"},
        {"138****0001", "1234", "12345a", "12345a", "请输入六位纯数字密码", "请输入六位纯数字密码"},
        {"138****0001", "1234", "１２３４５６", "１２３４５６", "请输入六位纯数字密码",
         "请输入六位纯数字密码"},
        // Only the set screen holds the confirmation to six digits.
        {"138****0001", "1234", "123456", "12345", "请输入六位纯数字密码", "两次密码不一致！"},
        {"138****0001", "1234", "123456", "654321", "两次密码不一致！", "两次密码不一致！"},
        {"138****0001", "1234", "123456", "123456", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mobile) + " " + c.code + " " + c.newPwd + " " + c.confirm);
        EXPECT_EQ(TradePasswordCheck::setProblem(c.mobile, c.code, c.newPwd, c.confirm), c.set);
        EXPECT_EQ(TradePasswordCheck::changeProblem(c.mobile, c.code, c.newPwd, c.confirm), c.change);
    }
    // A code request checks only the mobile. Its message is the mobile message without the
    // trailing exclamation mark.
    EXPECT_EQ(TradePasswordCheck::codeRequestProblem(""), "手机号码有误");
    EXPECT_EQ(TradePasswordCheck::codeRequestProblem("138****0001"), "");
}

TEST(TradePasswordChecksTest, TheForgottenPasswordStepsCheckTheirFields) {
    // A 10-digit mobile is refused. An 11-digit mobile with a 3-digit code fails on the code
    // instead.
    EXPECT_EQ(TradePasswordCheck::mobileStepProblem("1380000000", "1234"), "手机号码有误！");
    EXPECT_EQ(TradePasswordCheck::mobileStepProblem("13800000001", "123"), "验证码有误！");
    EXPECT_EQ(TradePasswordCheck::mobileStepProblem("13800000001", "1234"), "");

    // An empty name is reported before the id is looked at. The id needs at least 14 characters:
    // 13 fails and 14 passes.
    EXPECT_EQ(TradePasswordCheck::identityProblem("", "44030119920315002"), "请输入姓名！");
    EXPECT_EQ(TradePasswordCheck::identityProblem("林海燕", "4403011992031"), "身份证号码有误！");  // 13
    EXPECT_EQ(TradePasswordCheck::identityProblem("林海燕", "44030119920315"), "");                 // 14

    // Both entries must be six plain digits. A 5-digit confirmation fails even when the first
    // entry is valid.
    EXPECT_EQ(TradePasswordCheck::newPasswordProblem("123456", "12345"), "请输入六位纯数字密码");
    EXPECT_EQ(TradePasswordCheck::newPasswordProblem("12345a", "123456"), "请输入六位纯数字密码");
    // Unlike entries are the server's to refuse.
    EXPECT_EQ(TradePasswordCheck::newPasswordProblem("123456", "654321"), "");
}

// A plus sign is added only when amount is above zero, whether amount is a number or numeric text.
// The digits themselves always come from amountF. So 0.5 with "0.50" shows "+0.50", while 0 and -5
// keep amountF unchanged. A missing or non-numeric amount leaves amountF as it is.
TEST(BalanceLogFormatTest, AGainAboveZeroGetsAPlusWhateverItsIntegerPart) {
    const struct {
        Value amount;
        const char* amountF;
        const char* shown;
    } cases[] = {
        {Value(0.5), "0.50", "+0.50"},  {Value("0.50"), "0.50", "+0.50"},
        {Value(1), "1.00", "+1.00"},    {Value(-5), "-5.00", "-5.00"},
        {Value(0), "0.00", "0.00"},     {Value(), "1.00", "1.00"},  // no amount: no sign invented
        {Value("abc"), "1.00", "1.00"},
    };
    for (const auto& c : cases) {
        const Value entry{{"amount", c.amount}, {"amountF", c.amountF}};
        EXPECT_EQ(balanceLogRowTexts(platform::ValueRef(entry)).amount, c.shown) << c.amount.dump();
    }
}

// The kind and the description are joined by a colon, and the balance gets a fixed prefix. An
// empty entry therefore still yields ":" and the bare prefix, with blank amount and time.
TEST(BalanceLogFormatTest, TheRowShowsKindDescriptionTimeAndBalanceAndBlankForWhatIsMissing) {
    const Value entry{{"tradeTypeCn", "充值"},
                      {"desc", "网银充值"},
                      {"amountF", "20,000.00"},
                      {"amount", 20000},
                      {"createTime", "2026-11-28 14:02:41"},
                      {"remainingF", "62,380.50"}};
    EXPECT_EQ(balanceLogRowTexts(platform::ValueRef(entry)),
              (BalanceLogRowTexts{"充值:网银充值", "+20,000.00", "2026-11-28 14:02:41", "余额：62,380.50"}));
    const Value empty = Value::object();
    EXPECT_EQ(balanceLogRowTexts(platform::ValueRef(empty)), (BalanceLogRowTexts{":", "", "", "余额："}));
}
