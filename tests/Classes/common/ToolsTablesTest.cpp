/*
 * Table-driven checks of Tools' fixed lookups and formatters: codes to method texts, bank codes to
 * logo file names, weekday numbers to names, metres to a distance text and seconds to a duration
 * text. The code tables return an empty string for anything outside them. The distance formatter
 * treats non-numeric input as zero metres.
 */
#include <gtest/gtest.h>

#include "Classes/common/Tools.h"

using platform::Value;

TEST(ToolsTablesTest, MethodTextsByCodeAndNothingForOthers) {
    EXPECT_EQ(Tools::getCalcInterestMethod(1), "投标后，次日计息");
    EXPECT_EQ(Tools::getCalcInterestMethod(3), "满标次日计息");
    EXPECT_EQ(Tools::getRepaymentMethod(1), "到期一次性还本付息");
    EXPECT_EQ(Tools::getRepaymentMethod(4), "按日等额本息");
    EXPECT_EQ(Tools::getRepaymentMethod(5), "按月等额本息");
    EXPECT_EQ(Tools::getGuaranteeMethod(1), "提供100%本息担保");
    EXPECT_EQ(Tools::getGuaranteeMethod(2), "提供100%本金担保");
    // Zero, negative and extreme codes all miss each table, just as the first unused code above
    // each range does.
    for (int32_t code : {0, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(Tools::getCalcInterestMethod(code), "") << code;
        EXPECT_EQ(Tools::getRepaymentMethod(code), "") << code;
        EXPECT_EQ(Tools::getGuaranteeMethod(code), "") << code;
    }
    EXPECT_EQ(Tools::getCalcInterestMethod(4), "");
    EXPECT_EQ(Tools::getRepaymentMethod(6), "");
    EXPECT_EQ(Tools::getGuaranteeMethod(3), "");
}

TEST(ToolsTablesTest, BankLogosByExactCode) {
    EXPECT_EQ(Tools::getImageName("308"), "zhaoshangyinhang.png");
    EXPECT_EQ(Tools::getImageName("102"), "gongshangyinhang.png");
    EXPECT_EQ(Tools::getImageName("100"), "youzhengyinhang.png");
    EXPECT_EQ(Tools::getImageName("310"), "pufayinhang.png");
    // Bank codes must match whole and exactly: a leading zero, a trailing space or a prefix finds
    // nothing.
    for (const char* code : {"999", "", "0308", "308 ", "30"}) {
        EXPECT_EQ(Tools::getImageName(code), "") << code;
    }
}

// Numbering starts at 1 for Sunday and ends at 7 for Saturday. Zero, 8 and INT64_MIN fall outside
// and give empty text.
TEST(ToolsTablesTest, WeekdayNamesFromSundayOne) {
    EXPECT_EQ(Tools::weekFromInteger(1), "周日");
    EXPECT_EQ(Tools::weekFromInteger(2), "周一");
    EXPECT_EQ(Tools::weekFromInteger(7), "周六");
    EXPECT_EQ(Tools::weekFromInteger(0), "");
    EXPECT_EQ(Tools::weekFromInteger(8), "");
    EXPECT_EQ(Tools::weekFromInteger(INT64_MIN), "");
}

// Kilometres with one decimal are used once the magnitude reaches 1000, so -1500 gives "-1.5km"
// and 1234.5 gives "1.2km". Below that the metres are rounded, and 999.6 becomes "1000m" because
// rounding happens after the unit is chosen. The text "2500" is parsed, while "abc" and null count
// as 0.
TEST(ToolsTablesTest, DistancesInKilometresFromOneKilometre) {
    const struct {
        Value metres;
        const char* text;
    } cases[] = {
        {850, "850m"},     {0, "0m"},        {1000, "1.0km"}, {1234.5, "1.2km"},
        {"2500", "2.5km"}, {"abc", "0m"},    {nullptr, "0m"}, {-1500, "-1.5km"},
        {999.4, "999m"},   {999.6, "1000m"},  // still under a whole kilometre, shown in metres
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres.dump());
        EXPECT_EQ(Tools::getDistanceWithDistance(c.metres), c.text);
    }
}

// Below 3600 seconds in magnitude only whole minutes show, so 59 gives 0. Otherwise whole hours
// come first: 7322 is 2 hours (7200) plus 122 seconds, shown as 2 minutes. 90061 is 25 hours
// (90000) plus 61 seconds, shown as 1 minute. Negative values keep their sign and truncate toward
// zero.
TEST(ToolsTablesTest, DurationsInMinutesUnderAnHourElseHoursAndMinutes) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "0分钟"},         {59, "0分钟"},      {3599, "59分钟"},       {3600, "1小时0分钟"},
        {7322, "2小时2分钟"}, {-3599, "-59分钟"}, {-3600, "-1小时0分钟"}, {90061, "25小时1分钟"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Tools::getOnlineTiem(c.seconds), c.text);
    }
}
