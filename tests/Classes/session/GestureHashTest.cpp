#include "Classes/session/GestureHash.h"

#include <gtest/gtest.h>

#include <string>

TEST(GestureHashTest, StoredTextHidesThePatternAndVerifiesIt) {
    const std::string stored = GestureHash::make("14789");
    EXPECT_EQ(stored.find("14789"), std::string::npos);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$10000$", 0), 0u) << stored;
    EXPECT_EQ(stored.size(), std::string("pbkdf2-sha256$10000$").size() + 32 + 1 + 64);

    EXPECT_TRUE(GestureHash::matches("14789", stored));
    for (const char* wrong : {"1478", "147896", "98741", "", "14788"}) {
        EXPECT_FALSE(GestureHash::matches(wrong, stored)) << wrong;
    }
}

TEST(GestureHashTest, EveryStoredPatternGetsItsOwnSalt) {
    const std::string first = GestureHash::make("12369");
    const std::string second = GestureHash::make("12369");
    EXPECT_NE(first, second);
    EXPECT_TRUE(GestureHash::matches("12369", first));
    EXPECT_TRUE(GestureHash::matches("12369", second));
}

TEST(GestureHashTest, TextsNotOfTheStoredFormMatchNothing) {
    const std::string good = GestureHash::make("2580");
    const std::string salt = good.substr(20, 32);
    const std::string key = good.substr(53);
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"empty (a forgotten gesture)", ""},
        {"the digits in the clear", "2580"},
        {"other scheme", "pbkdf2-sha1$10000$" + salt + "$" + key},
        {"cost missing", "pbkdf2-sha256$$" + salt + "$" + key},
        {"cost not a number", "pbkdf2-sha256$10k$" + salt + "$" + key},
        {"zero cost", "pbkdf2-sha256$0$" + salt + "$" + key},
        {"cost too high to run", "pbkdf2-sha256$2000000000$" + salt + "$" + key},
        {"short salt", "pbkdf2-sha256$10000$" + salt.substr(2) + "$" + key},
        {"salt not hex", "pbkdf2-sha256$10000$" + std::string(32, 'z') + "$" + key},
        {"short key", "pbkdf2-sha256$10000$" + salt + "$" + key.substr(1)},
        {"extra field", good + "$00"},
        {"other key", "pbkdf2-sha256$10000$" + salt + "$" + std::string(64, '0')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(GestureHash::matches("2580", c.stored)) << c.what;
    }
    EXPECT_TRUE(GestureHash::matches("2580", good));
}
