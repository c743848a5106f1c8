/*
 * These tests cover the strict key-table mapper. mapRecord turns one parsed element into a
 * Mapped<Record>, which holds either the record or a MappingFailure. The failure names the record,
 * the key, the expected kind and the kind found. A null or missing key leaves its field empty. A
 * value of the wrong kind fails the whole record, except that numbers are accepted for text ids
 * and booleans for number fields. mapRecords maps a list row by row: it keeps the good rows in
 * order and reports each bad row with its index. JsonNumber keeps the server's digits as decimal
 * text and also gives a truncated integer.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/model/AssetDetail.h"
#include "Classes/model/BidLog.h"
#include "Classes/model/Claim.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/model/TradeLog.h"

using platform::Value;

namespace {

// Gives nullopt when the element maps and a copy of the failure when it doesn't. Its signature
// matches Case::map, so each case can pick its own record type.
template <class Record>
std::optional<MappingFailure> failureOf(const char* json) {
    const Value element = Value::parse(json);
    const Mapped<Record> mapped = mapRecord<Record>(element);
    if (mapped) return std::nullopt;
    return *mapped.failure();
}

// Records a non-fatal failure carrying the mapper's description and returns a default record, so
// the checks after it still run.
template <class Record>
Record mapped(const char* json) {
    const Value element = Value::parse(json);
    Mapped<Record> result = mapRecord<Record>(element);
    if (!result) ADD_FAILURE() << result.failure()->description();
    return result ? *result.record() : Record{};
}

}  // namespace

TEST(KeyPathMapperTest, NullAndMissingKeysLeaveFieldsEmpty) {
    const Claim claim =
        mapped<Claim>(R"({"id": "1", "yieldRate": null, "title": null, "percent": 45, "claimSn": "SN"})");
    EXPECT_TRUE(claim.yieldRate.isEmpty());
    EXPECT_EQ(claim.yieldRate.decimalText(), "");
    EXPECT_EQ(claim.title, "");
    EXPECT_TRUE(claim.effectiveTime.isEmpty());  // missing
    EXPECT_EQ(claim.percent, JsonNumber(45));
    EXPECT_EQ(claim.claimSn, "SN");
    // timeCha is not filled from the element here; it stays 0.
    EXPECT_EQ(claim.timeCha, 0);

    // Keys spelled otherwise than the table fill nothing.
    const TradeLog log =
        mapped<TradeLog>(R"({"amount": 12, "amountF": "12.00", "tradeType": 44, "remaining": 3})");
    // The table's key is "remaniing", so "remaining": 3 reaches no field, and the expected record
    // holds only the three keys that match.
    TradeLog expected;
    expected.amount = JsonNumber(12);
    expected.amountF = "12.00";
    expected.tradeType = JsonNumber(44);
    EXPECT_EQ(log, expected);
    // PayCoupon reads its id from "id" and its long text from "descriptions", so "cId" and
    // "description" fill nothing.
    EXPECT_EQ(mapped<PayCoupon>(R"({"cId": 5, "description": "d"})"), PayCoupon{});
    // These five keys fill nothing even when their values are text.
    EXPECT_EQ(mapped<AssetDetail>(R"({"duePenalty": "1", "incCount": "2", "eCouponCount": "3",
                                      "couponCount": "4", "fpAmount": "5"})"),
              AssetDetail{});
}

// Each expected failure reads record, key, expected kind, kind found. When the element itself is
// not a dictionary, the key is empty. Text is never turned into a number: "8.5" fails yieldRate.
TEST(KeyPathMapperTest, AValueOfTheWrongTypeFailsTheWholeRecord) {
    struct Case {
        const char* json;
        std::optional<MappingFailure> (*map)(const char*);
        MappingFailure expected;
    };
    const Case cases[] = {
        {R"({"id": "1", "investorNum": 12})", &failureOf<Claim>, {"Claim", "investorNum", "text", "number"}},
        {R"({"yieldRate": "8.5"})", &failureOf<Claim>, {"Claim", "yieldRate", "number", "text"}},
        {R"({"id": true})", &failureOf<Claim>, {"Claim", "id", "text", "boolean"}},
        {R"({"id": [1]})", &failureOf<ClaimDetail>, {"ClaimDetail", "id", "text", "list"}},
        {R"({"canBid": "1"})", &failureOf<ClaimDetail>, {"ClaimDetail", "canBid", "number", "text"}},
        {R"({"amount": "100.00", "amountF": "100.00"})",
         &failureOf<TradeLog>,
         {"TradeLog", "amount", "number", "text"}},
        {R"({"detailId": "7"})", &failureOf<Receive>, {"Receive", "detailId", "number", "text"}},
        {R"({"type": 101})", &failureOf<PayCoupon>, {"PayCoupon", "type", "text", "number"}},
        {R"({"bidDate": {"time": 1}})",
         &failureOf<ClaimBidLog>,
         {"ClaimBidLog", "bidDate", "number", "dictionary"}},
        {R"({"totalAsset": 6})", &failureOf<AssetDetail>, {"AssetDetail", "totalAsset", "text", "number"}},
        {R"([{"claimSn": "SN"}])", &failureOf<BidLog>, {"BidLog", "", "dictionary", "list"}},
        {R"("SN")", &failureOf<BidLog>, {"BidLog", "", "dictionary", "text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.map(c.json), c.expected);
    }
}

// The description has the form Record: "key" is a <found>, expected <expected>. The value itself,
// here 13800138000, never appears in it. A failure of the whole element reads "the element is a
// ...", and an empty ValueRef reports "nothing" as found.
TEST(KeyPathMapperTest, FailureTextNamesTheKeyButNeverTheValue) {
    const auto failure = failureOf<ClaimBidLog>(R"({"userName": "u", "mobilePhone": 13800138000})");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description(), R"(ClaimBidLog: "mobilePhone" is a number, expected text)");
    EXPECT_EQ(failureOf<Claim>("[]")->description(), "Claim: the element is a list, expected dictionary");
    EXPECT_EQ(mapRecord<Claim>(platform::ValueRef()).failure()->found, "nothing");
}

// The server sends claim ids as numbers though the field is text; the id is kept as the text the
// detail request sends.
TEST(KeyPathMapperTest, ClaimIdsTakeNumbersAsTheirDecimalText) {
    // A numeric id becomes its decimal text, and the key "description" fills the field
    // descriptions.
    EXPECT_EQ(mapped<Claim>(R"({"id": 123, "description": "d"})").cId, "123");
    EXPECT_EQ(mapped<Claim>(R"({"id": 123, "description": "d"})").descriptions, "d");
    EXPECT_EQ(mapped<Claim>(R"({"id": "123"})").cId, "123");
    // This number is 2^53 + 1, beyond what a double holds exactly, yet every digit survives into
    // the text.
    EXPECT_EQ(mapped<ClaimDetail>(R"({"id": 9007199254740993})").cId, "9007199254740993");
    // PayCoupon keeps its cId as a number.
    EXPECT_EQ(mapped<PayCoupon>(R"({"id": 42})").cId, JsonNumber(42));
}

TEST(KeyPathMapperTest, BooleansAreNumbersForNumberFields) {
    // true and false become 1 and 0 in number fields. A text field such as Claim's id still
    // refuses a boolean.
    const Claim claim = mapped<Claim>(R"({"isGuarantable": true, "isGuaranteedByRiskFund": false})");
    EXPECT_EQ(claim.isGuarantable, JsonNumber(1));
    EXPECT_EQ(claim.isGuaranteedByRiskFund, JsonNumber(0));
}

TEST(KeyPathMapperTest, ListsKeepTheirOrderAndReportTheRowsThatFail) {
    const Value data = Value::parse(R"([
        {"claimSn": "A", "amount": 1},
        {"claimSn": "B", "amount": "2"},
        7,
        {"claimSn": "C", "amount": null}
    ])");
    // Row 1 fails on its text amount and row 2 is not a dictionary. Row 3's null amount just stays
    // empty. Failures carry their index in the input, not among the records.
    const MappedList<BidLog> list = mapRecords<BidLog>(data);
    ASSERT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.records[0].claimSn, "A");
    EXPECT_EQ(list.records[1].claimSn, "C");
    EXPECT_EQ(list.failures, (std::vector<RowFailure>{{1, {"BidLog", "amount", "number", "text"}},
                                                      {2, {"BidLog", "", "dictionary", "number"}}}));

    // Input that is not a list gives neither records nor failures; it is not treated as an error.
    for (const char* notAList : {R"({"claimSn": "A"})", "null", "\"x\""}) {
        const MappedList<BidLog> none = mapRecords<BidLog>(Value::parse(notAList));
        EXPECT_TRUE(none.records.empty() && none.failures.empty()) << notAList;
    }
    EXPECT_TRUE(mapRecords<BidLog>(platform::ValueRef()).records.empty());
}

TEST(KeyPathMapperTest, NumbersKeepTheServersDigits) {
    struct Case {
        const char* json;
        const char* text;
        int64_t integer;
    };
    // decimalText is normalised, so "1000.10" gives "1000.1" and "1.5e3" gives "1500".
    // integerValue truncates toward zero (-7.9 gives -7) and is clamped at INT64_MAX for 2^64 - 1.
    const Case cases[] = {
        {"12", "12", 12},
        {"-3", "-3", -3},
        {"1000.10", "1000.1", 1000},
        {"0.07", "0.07", 0},
        {"-7.9", "-7.9", -7},
        {"99999999999.99", "99999999999.99", 99999999999},
        {"1.5e3", "1500", 1500},
        {"1796090400999", "1796090400999", 1796090400999},
        {"18446744073709551615", "18446744073709551615", INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonNumber number = JsonNumber::fromJson(Value::parse(c.json));
        EXPECT_EQ(number.decimalText(), c.text);
        EXPECT_EQ(number.integerValue(), c.integer);
    }
    // A quoted "12" is text, not a number, so the result is empty. A default JsonNumber reads 0
    // and "".
    EXPECT_TRUE(JsonNumber::fromJson(Value::parse("\"12\"")).isEmpty());
    EXPECT_EQ(JsonNumber().integerValue(), 0);
    EXPECT_EQ(JsonNumber().decimalText(), "");
}
