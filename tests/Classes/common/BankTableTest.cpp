/*
 * Checks that the bank table lists fourteen banks in the picker's order, with fixed names at the
 * first, eighth and last places. It then looks up four entries by exact name and compares each
 * one's logo file and face color. Finally it checks one bank-code-to-image mapping in Tools.
 */
#include "Classes/common/BankTable.h"

#include <gtest/gtest.h>

#include "Classes/common/Tools.h"

TEST(BankTableTest, FourteenBanksInPickerOrderWithTheirLogosAndFaces) {
    const auto banks = BankTable::banks();
    ASSERT_EQ(banks.size(), 14u);
    EXPECT_EQ(banks[0].bankName, "中国工商银行");
    EXPECT_EQ(banks[7].bankName, "中信银行");
    EXPECT_EQ(banks[13].bankName, "中国民生银行");
    const struct {
        const char* name;
        const char* logo;
        platform::Color face;
    } cases[] = {
        {"平安银行", "zhongguopinganyinhang", BankTable::red()},
        {"中国农业银行", "nongyeyinhang", BankTable::green()},
        {"上海浦东发展银行", "pufayinhang", BankTable::blue()},
        {"广东发展银行", "guangfayinhang", BankTable::red()},
    };
    for (const auto& c : cases) {
        // named matches whole names only. A null result stops the test with the missing name in
        // the message, before the logo and color are read.
        const BankEntry* bank = BankTable::named(c.name);
        ASSERT_NE(bank, nullptr) << c.name;
        EXPECT_EQ(bank->logo, c.logo);
        EXPECT_EQ(bank->faceColor, c.face);
    }
    // Only the exact name: the short form the server must not send finds nothing.
    EXPECT_EQ(BankTable::named("工商银行"), nullptr);
    // The code table names its own files.
    EXPECT_EQ(Tools::getImageName("307"), "pinganyinhang.png");
}
