#include <gtest/gtest.h>

#include "Classes/common/Tools.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::testing::PlatformTestScope;
namespace dates = platform::dates;

TEST(ToolsIdentityTest, CardNumbersPassTheLuhnCheck) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"4111111111111111", true},
        {"6222021234567890128", true},
        {"79927398713", true},
        {"4111 1111 1111 1111", true},  // blanks as the user groups them
        {" 4111111111111111 ", true},
        {"4111111111111112", false},
        {"6222021234567890123", false},
        {"79927398710", false},
        {"0", true},  // a lone zero has a valid check digit
        {"1", false},
        // not yet filled in
        {"", true},
        {"   ", true},
        // anything but digits and blanks is refused, never read as 0
        {"abc", false},
        {"0000a", false},
        {"4111-1111-1111-1111", false},
        {"４１１１１１１１１１１１１１１１", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::checkCardNo(c.text), c.valid);
    }
}

TEST(ToolsIdentityTest, IdentityNumbersNeedADateAndTheRightCheckCharacter) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"11010519491231002X", true},
        {"440524188001010014", true},
        {"310115199003071239", true},
        {"510108200002294413", true},   // 29 February of a leap year
        {"130503670401001", true},      // the older 15-digit form
        {"11010519491231002x", false},  // the check character is an upper-case X
        {"110105194912310021", false},  // wrong check character
        {"310115199003071238", false},
        {"510108190002294417", false},  // 1900 was no leap year (check
                                        // character right)
        {"11010519901301123X", false},  // month 13 (check character right)
        {"110105194902300020", false},  // 30 February (check character right)
        {"130503671301001", false},     // month 13 in the short form
        {"13050367040100A", false},
        {"1101051949123100X2", false},  // a letter among the first 17
        {"11010519491231002", false},   // lengths
        {"1101051949123100", false},
        {"11010519491231002X1", false},
        {"", false},
        {"110105230012310022", false},  // born in 2300: no day an instant holds
        {"110105999912310025", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::chk18PaperId(c.text), c.valid);
    }
}

TEST(ToolsIdentityTest, ComingOfAgeIsCountedByTheCalendar) {
    PlatformTestScope scope;  // 2026-12-01 10:00 local time
    const struct {
        const char* birthday;
        bool adult;
    } cases[] = {
        {"19900101", true},
        {"20081201", true},  // the 18th birthday is today
        {"20081202", false},
        // Counting 365-day years would call these adults already (four leap days have passed).
        {"20081205", false},
        {"20081206", false},
        {"20260101", false},
        {"2008-12-01", false},
        {"20080230", false},
        {"", false},
        {"22500101", false},  // of age after 2262
        {"99991231", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birthday);
        EXPECT_EQ(Tools::check18Age(c.birthday), c.adult);
    }
}

TEST(ToolsIdentityTest, ALeapDayBirthdayComesOfAgeOnTheFirstOfMarch) {
    PlatformTestScope scope;
    scope.clock().setWallTime(*dates::parse("2026-02-28 23:59:59", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(Tools::check18Age("20080229"));
    scope.clock().setWallTime(*dates::parse("2026-03-01 00:00:01", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(Tools::check18Age("20080229"));
}

TEST(ToolsIdentityTest, AreaCodesAreTheProvincesOfIdentityNumbers) {
    for (const char* code : {"11", "15", "23", "37", "46", "50", "54", "65", "71", "81", "82", "91"}) {
        EXPECT_TRUE(Tools::areaCode(code)) << code;
    }
    for (const char* code : {"10", "16", "24", "40", "55", "66", "72", "83", "90", "1", "110", "", "1a"}) {
        EXPECT_FALSE(Tools::areaCode(code)) << code;
    }
}
