// The card in use, picked the one way every page picks it.
#include "Classes/model/BankCard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::Value;
using Pick = BankCard::Pick;

namespace {

// Builds one card entry for the tables below. The key "unbindStatus" is written only when the
// given status is not null, so card(Value(), ...) gives an entry that has no status at all.
Value card(const Value& unbindStatus, const std::string& cardNo) {
    Value entry{{"cardNo", cardNo}, {"bankName", "招商银行"}, {"bankCode", "0308"}};
    if (!unbindStatus.is_null()) entry["unbindStatus"] = unbindStatus;
    return entry;
}

}  // namespace

// Each case gives the index expected when the first card in use counts and when the last one does.
// A card is in use when its status reads zero, whether as a number, as text or by being absent.
// Entries that are not dictionaries are passed over, but they keep their place in the count, so
// the fourth element gives 3.
TEST(BankCardTest, TheCardInUseReadsZeroAndThePageSaysWhetherTheFirstOrTheLastCounts) {
    struct Case {
        const char* what;
        Value cards;
        std::optional<size_t> first, last;
    };
    // For example, in "two in use" the statuses read 0, 1, 0, so Pick::first gives 0 and
    // Pick::last gives 2. "none in use" holds only 1 and -1, so both picks give nullopt.
    const std::vector<Case> cases = {
        {"one card in use", Value::array({card(0, "1")}), 0, 0},
        {"an unbound card skipped", Value::array({card(1, "1"), card(0, "2")}), 1, 1},
        {"two in use", Value::array({card(0, "1"), card(1, "2"), card(0, "3")}), 0, 2},
        {"the status as a text", Value::array({card("2", "1"), card("0", "2")}), 1, 1},
        {"a missing status reads 0", Value::array({card(Value(), "1")}), 0, 0},
        {"none in use", Value::array({card(1, "1"), card(-1, "2")}), std::nullopt, std::nullopt},
        {"entries that are no card", Value::array({Value(0), Value("0"), Value::array(), card(0, "4")}), 3,
         3},
        {"an empty list", Value::array(), std::nullopt, std::nullopt},
        {"no list", Value{{"unbindStatus", 0}}, std::nullopt, std::nullopt},
        {"null", Value(), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // indexInUse with no pick must agree with Pick::first.
        EXPECT_EQ(BankCard::indexInUse(c.cards), c.first) << c.what;
        EXPECT_EQ(BankCard::indexInUse(c.cards, Pick::first), c.first) << c.what;
        EXPECT_EQ(BankCard::indexInUse(c.cards, Pick::last), c.last) << c.what;
        // entryInUse gives a missing entry exactly when there is no last index, and inUse holds a
        // card exactly when there is a first index.
        EXPECT_EQ(BankCard::entryInUse(c.cards, Pick::last).isMissing(), !c.last) << c.what;
        EXPECT_EQ(BankCard::inUse(c.cards).has_value(), c.first.has_value()) << c.what;
    }
}

TEST(BankCardTest, ItsTextsAreTheAnswersTextsOrNumbersAndBlankForAnythingElse) {
    const Value cards = Value::array({card(1, "6222000011112222"), Value{{"unbindStatus", 0},
                                                                         {"cardNo", "6225880137706789"},
                                                                         {"bankName", "招商银行"},
                                                                         {"bankCode", "0308"}}});
    // Index 0 reads 1, so the card in use is the second entry, taken field by field.
    EXPECT_EQ(BankCard::inUse(cards), (BankCard{"6225880137706789", "招商银行", "0308"}));
    // Numbers become their decimal text, so the number 308 gives "308". The missing bankName gives
    // an empty text.
    EXPECT_EQ(BankCard::from(Value{{"cardNo", 6225880137706789}, {"bankCode", 308}}),
              (BankCard{"6225880137706789", "", "308"}));
    EXPECT_EQ(BankCard::from(Value{{"cardNo", Value()}, {"bankName", true}, {"bankCode", Value::array()}}),
              BankCard{});
    // A bare text is not a card entry, so every field stays empty.
    EXPECT_EQ(BankCard::from(Value("6225880137706789")), BankCard{});
}
