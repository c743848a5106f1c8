/*
 * Pins how JsonParser turns raw answer bytes into a Reply, for two families of parsers. Envelope
 * parsers (parseToDic, parseToBuyDic, parseToQueryDic) keep or refuse the whole answer. Record
 * parsers map rows, pages or single records through per-type mappers. kindOf collapses each Reply
 * to one word so table cases can compare outcomes and show the bytes on failure. PlatformTestScope
 * supplies the fixed device clock used for clock offsets and captures the log lines that are
 * checked for left-out rows.
 */
#include "Classes/net/JsonParser.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"

using platform::Value;
using platform::testing::PlatformTestScope;

namespace {

// What a result is, in one word, for tables.
std::string kindOf(const Reply& result) {
    // The order matters: nil and errors are judged before any payload, an error's text is kept so
    // tables pin the exact message, and a reply that is no dictionary but still carries one reads
    // as "answer".
    if (result.isNil()) return "nil";
    if (result.isError()) return "error:" + result.error().errorInfo;
    if (result.isDictionary()) return "dictionary";
    if (!result.dictionary().isMissing()) return "answer";
    return "records";
}

}  // namespace

// Only true, 1 and "YES" are accepted. Any other success value, or none at all, is refused with
// msg when it is non-blank text, else with the busy text. Empty bytes get the unknown-error text,
// while "<html>" and null read as nil.
TEST(JsonParserTest, ParseToDicKeepsAcceptedAnswersAndTurnsRefusalsIntoErrors) {
    const struct {
        const char* bytes;
        const char* kind;
    } cases[] = {
        {R"({"success":true,"msg":{"token":"t"}})", "dictionary"},
        {R"({"success":1,"msg":"ok"})", "dictionary"},
        {R"({"success":"YES"})", "dictionary"},
        // Only a plain "it worked" is a success: unknown codes and a missing `success` are refused.
        {R"({"success":3})", "error:系统忙，请稍后再试"},
        {R"({"success":2,"msg":"处理中"})", "error:处理中"},
        {R"({"msg":"no success"})", "error:no success"},
        {R"({"success":false,"msg":"密码错误"})", "error:密码错误"},
        {R"({"success":0,"msg":"验证码错误"})", "error:验证码错误"},
        {R"({"success":4,"msg":"参数错误"})", "error:参数错误"},
        {R"({"success":"no","msg":"x"})", "error:x"},
        {R"({"success":null,"msg":"x"})", "error:x"},
        // A refusal without a text to show still says something.
        {R"({"success":false})", "error:系统忙，请稍后再试"},
        {R"({"success":false,"msg":{"code":1}})", "error:系统忙，请稍后再试"},
        {R"({"success":false,"msg":"  "})", "error:系统忙，请稍后再试"},
        {"", "error:未知错误！"},
        {"<html>", "nil"},
        {"null", "nil"},
        {R"([1,2])", "error:系统忙，请稍后再试"},
    };
    for (const auto& c : cases) EXPECT_EQ(kindOf(JsonParser::parseToDic(c.bytes)), c.kind) << c.bytes;

    // An accepted answer keeps the whole envelope, msg included, and carries no records.
    const Reply accepted = JsonParser::parseToDic(R"({"success":true,"msg":{"token":"t"}})");
    EXPECT_EQ(accepted.dictionary()["msg"]["token"].text(), "t");  // the whole envelope
    EXPECT_EQ(accepted.records<Claim>(), nullptr);
    EXPECT_EQ(JsonParser::parseToErrorCode("not json").errorInfo, "未知错误！");
}

TEST(JsonParserTest, ProductPageMapsClaimsWithTheirClockOffsetAndThePageCount) {
    PlatformTestScope scope;
    const int64_t deviceSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(PlatformTestScope::startTime().time_since_epoch())
            .count();
    // Milliseconds 30 s behind the device clock plus 999 ms. With a device time of 1000 s this is
    // "970999", and timeCha must still be 30, not 29, so the sub-second tail may not shorten the
    // offset.
    const std::string sysDate = std::to_string((deviceSeconds - 30) * 1000 + 999);
    const std::string bytes = R"({"success":true,"page":{"totalPage":3},"data":[)"
                              R"({"id":101,"title":"A","claimSn":"C1","yieldRate":8.5,"sysDate":")" +
                              sysDate + R"("},{"id":102,"title":"B","claimSn":"C2","sysDate":")" + sysDate +
                              R"("}]})";

    const Reply result = JsonParser::parseToProductList_withTotalPage(bytes);
    const RecordPage<Claim>* page = result.page<Claim>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->totalPage, 3);
    ASSERT_EQ(page->productObjArr.size(), 2u);
    EXPECT_EQ(page->productObjArr[0].cId, "101");
    EXPECT_EQ(page->productObjArr[1].claimSn, "C2");
    EXPECT_EQ(page->productObjArr[0].timeCha, 30);
    // The page's records view points at the page's own row vector, not at a second copy.
    EXPECT_EQ(result.records<Claim>(), &page->productObjArr);

    const Reply list = JsonParser::parseToProductList(bytes);
    ASSERT_NE(list.records<Claim>(), nullptr);
    // The plain list parser gives the same rows with the same clock offset, but no page.
    EXPECT_EQ(list.page<Claim>(), nullptr);
    EXPECT_EQ(list.records<Claim>()->at(1).timeCha, 30);
}

TEST(JsonParserTest, PagesWithoutRowsOrPageCountReadEmptyAndZero) {
    const struct {
        const char* bytes;
        size_t rows;
        int64_t totalPage;
    } cases[] = {
        {R"({"success":true,"data":[],"page":{"totalPage":0}})", 0, 0},
        {R"({"success":true,"data":[{"title":"A"}]})", 1, 0},  // no page at all
        {R"({"success":true,"data":[{"title":"A"}],"page":{}})", 1, 0},
        {R"({"success":true,"data":[],"page":{"totalPage":"2"}})", 0, 2},
    };
    for (const auto& c : cases) {
        const Reply result = JsonParser::parseToProductList_withTotalPage(c.bytes);
        ASSERT_NE(result.page<Claim>(), nullptr) << c.bytes;
        EXPECT_EQ(result.page<Claim>()->productObjArr.size(), c.rows) << c.bytes;
        EXPECT_EQ(result.page<Claim>()->totalPage, c.totalPage) << c.bytes;
    }
}

// Every list parser must agree on these cases. Against parseToDic, the empty and "<html>" results
// are swapped: here "<html>" is the unknown-error refusal and "" is nil. A success without data is
// refused with the msg text, while an empty data array is still records.
TEST(JsonParserTest, ListParsersRefuseWithTheServersTextAndNeverPassARefusalAsAnEmptyList) {
    using Parse = Reply (*)(std::string_view);
    const struct {
        const char* name;
        Parse parse;
    } parsers[] = {
        {"tradeLog", JsonParser::parseToTradeLogList},
        {"bidLog", JsonParser::parseToBidLogList},
        {"claimBidLog", JsonParser::parseToClaimBidLogList},
        {"receive", JsonParser::parseToReceiveList},
        {"product", JsonParser::parseToProductList},
        {"productPage", JsonParser::parseToProductList_withTotalPage},
    };
    const struct {
        const char* bytes;
        const char* kind;
    } cases[] = {
        {R"({"success":false,"msg":"请先登录"})", "error:请先登录"},
        {R"({"success":true,"msg":"no rows"})", "error:no rows"},  // no `data`: not a list
        {"<html>", "error:未知错误！"},
        {"", "nil"},
        {R"({"success":true,"data":{"rows":[]}})", "nil"},  // `data` that is no array
        {R"({"success":true,"data":[]})", "records"},
    };
    for (const auto& parser : parsers) {
        for (const auto& c : cases) {
            EXPECT_EQ(kindOf(parser.parse(c.bytes)), c.kind) << parser.name << " " << c.bytes;
        }
    }
}

TEST(JsonParserTest, RowsTheMapperRefusesAreLeftOutAndLoggedWithoutTheirValues) {
    PlatformTestScope scope;
    const Reply result = JsonParser::parseToTradeLogList(
        R"({"success":true,"data":[{"tradeNo":"T1","amount":12.5},)"
        R"({"tradeNo":"T2","amount":"secret-amount"},"not a row",{"tradeNo":"T3","tradeType":44}]})");
    const auto* logs = result.records<TradeLog>();
    ASSERT_NE(logs, nullptr);
    ASSERT_EQ(logs->size(), 2u);
    EXPECT_EQ(logs->at(0).tradeNo, "T1");
    EXPECT_EQ(logs->at(1).tradeNo, "T3");

    const auto lines = scope.logLines();
    ASSERT_EQ(lines.size(), 2u);
    // The log names each refused row by its zero-based index in data, 1 and 2 here.
    EXPECT_NE(lines[0].find("row 1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("row 2"), std::string::npos) << lines[1];
    // The refused row's value must not reach the log.
    for (const auto& line : lines) EXPECT_EQ(line.find("secret-amount"), std::string::npos) << line;
}

TEST(JsonParserTest, CouponPageReadsRowsAndPageCountInsideMsg) {
    const Reply page = JsonParser::parseToCouponList(
        R"({"success":true,"msg":{"data":[{"id":7,"amount":20,"type":"0"}],"page":{"totalPage":4}}})");
    ASSERT_NE(page.page<PayCoupon>(), nullptr);
    EXPECT_EQ(page.page<PayCoupon>()->totalPage, 4);
    ASSERT_EQ(page.records<PayCoupon>()->size(), 1u);
    EXPECT_EQ(page.records<PayCoupon>()->at(0).type, "0");

    EXPECT_EQ(kindOf(JsonParser::parseToCouponList(R"({"success":false,"msg":"请先登录"})")),
              "error:请先登录");
    // Rows at the top level are not the coupon list's.
    EXPECT_EQ(kindOf(JsonParser::parseToCouponList(R"({"success":true,"msg":{},"data":[]})")),
              "error:系统忙，请稍后再试");
}

TEST(JsonParserTest, SingleRecordsComeFromTheWholeAnswer) {
    const Reply detail = JsonParser::parseToProductDetail(R"({"claimSn":"C9","title":"鲸鲸","canBid":1})");
    ASSERT_NE(detail.record<ClaimDetail>(), nullptr);
    EXPECT_EQ(detail.record<ClaimDetail>()->claimSn, "C9");
    EXPECT_EQ(kindOf(JsonParser::parseToProductDetail("")), "nil");
    EXPECT_EQ(kindOf(JsonParser::parseToProductDetail("oops")), "error:未知错误！");
    // A refusal by the mapper (claimSn as a number) gives nil, not an error.
    EXPECT_EQ(kindOf(JsonParser::parseToProductDetail(R"({"claimSn":12})")), "nil");  // refused by the mapper

    const char* asset = R"({"success":1,"totalAsset":"100.00","remainingF":"1.00"})";
    ASSERT_NE(JsonParser::parseToAssetDetail(asset).record<AssetDetail>(), nullptr);
    EXPECT_EQ(JsonParser::parseToAssetDetailPro(asset).record<AssetDetail>()->totalAsset, "100.00");
    // parseToAssetDetailPro refuses a success of 2 with the msg text.
    EXPECT_EQ(kindOf(JsonParser::parseToAssetDetailPro(R"({"success":2,"msg":"x"})")), "error:x");
    // Unlike parseToProductDetail, empty bytes here give the unknown-error refusal rather than
    // nil.
    EXPECT_EQ(kindOf(JsonParser::parseToAssetDetail("")), "error:未知错误！");
}

TEST(JsonParserTest, BuyAndQueryAnswersPassUnchanged) {
    // A refusal passes through as an ordinary envelope, not as an error, so the caller reads msg
    // itself.
    EXPECT_EQ(JsonParser::parseToBuyDic(R"({"success":false,"msg":"余额不足"})").dictionary()["msg"].text(),
              "余额不足");
    EXPECT_TRUE(JsonParser::parseToBuyDic("").isNil());
    EXPECT_TRUE(JsonParser::parseToBuyDic("x").isNil());
    // The query parser refuses empty bytes, while unparsable bytes read as nil, as they do for the
    // buy parser.
    EXPECT_EQ(kindOf(JsonParser::parseToQueryDic("")), "error:未知错误！");
    EXPECT_TRUE(JsonParser::parseToQueryDic("x").isNil());
}
