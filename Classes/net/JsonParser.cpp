/*
 * Turns the bytes of a server answer into a Reply for API callbacks. Each reader parses with
 * AnswerFigures::parse, so reals arrive rounded. It then keeps the whole answer, maps it to one
 * record, or maps its data rows into a list or a RecordPage carrying the page count. Failures take
 * three shapes: an empty Reply, an ErrorInfo that errorFrom builds from the answer's msg or a
 * fixed text, or single rows dropped with a log line; the readers differ in which shape they give
 * for empty bytes, unreadable bytes or a refusal.
 */
#include "Classes/net/JsonParser.h"

#include <optional>
#include <string>

#include "Classes/model/ClaimClockOffset.h"
#include "Classes/net/AnswerFigures.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/SystemBusy.h"
#include "Platform/Foundation/Log.h"

using platform::Value;
using platform::ValueRef;

namespace {

// The record lists answer with rows under `data`; the coupon list nests them in `msg`.
enum class Rows { topLevel, insideMsg };

ValueRef rowsContainer(const Value& answer, Rows rows) {
    return rows == Rows::topLevel ? ValueRef(answer) : ValueRef(answer)["msg"];
}

ErrorInfo errorFrom(const std::optional<Value>& answer) {
    // No JSON at all gives kUnknownError; an answer whose msg is not a true string (missing, or a
    // number) gives kSystemBusy; otherwise the server's own msg text is shown.
    if (!answer) return ErrorInfo{std::string(JsonParser::kUnknownError)};
    const ValueRef msg = ValueRef(*answer)["msg"];
    // A refusal without a readable text still has to tell the user something.
    if (!platform::isTrueString(msg)) return ErrorInfo{std::string(kSystemBusy)};
    return ErrorInfo{msg.text()};
}

// Maps the rows of `data`; rows the mapper refuses are dropped and logged by kind only (rows
// carry personal data).
template <class Record>
std::vector<Record> mapRows(ValueRef data) {
    MappedList<Record> mapped = mapRecords<Record>(data);
    for (const RowFailure& refused : mapped.failures) {
        platform::Log::warning("answer row " + std::to_string(refused.row) +
                               " left out: " + refused.failure.description());
    }
    return std::move(mapped.records);
}

template <class Record>
Reply mapWhole(const Value& answer) {
    // A record that fails to map is logged and turned into an empty Reply, not an ErrorInfo, so
    // the callback sees neither a record nor a text.
    Mapped<Record> mapped = mapRecord<Record>(ValueRef(answer));
    if (Record* record = mapped.record()) return Reply(std::move(*record));
    platform::Log::warning("answer not mapped: " + mapped.failure()->description());
    return {};
}

// The common steps of the list methods: nil for no bytes, the error object when there is no
// `data` (or no JSON), nil when `data` is not an array, else the rows and the answer.
struct ListAnswer {
    std::optional<Reply> early;  // set when the method ends here
    Value answer;
};

ListAnswer readList(std::string_view bytes, Rows rows) {
    // Worked cases: {"msg":"x"} has no data and gives ErrorInfo "x"; {"data":null} is present but
    // no array and gives an empty Reply; {"data":[]} goes on and maps to an empty list.
    if (bytes.empty()) return {Reply(), {}};
    std::optional<Value> answer = AnswerFigures::parse(bytes);
    if (!answer) return {Reply(errorFrom(answer)), {}};
    const ValueRef data = rowsContainer(*answer, rows)["data"];
    if (data.isMissing()) return {Reply(errorFrom(answer)), {}};
    if (!data.isArray()) return {Reply(), {}};
    return {std::nullopt, std::move(*answer)};
}

template <class Record>
Reply parseList(std::string_view bytes) {
    ListAnswer list = readList(bytes, Rows::topLevel);
    if (list.early) return *list.early;
    return Reply(mapRows<Record>(ValueRef(list.answer)["data"]));
}

std::vector<Claim> claimsWithClockOffset(ValueRef data) {
    std::vector<Claim> claims = mapRows<Claim>(data);
    // Each claim that survived mapping gets setClaimTimeCha before the list is handed out; dropped
    // rows never reach it.
    for (Claim& claim : claims) setClaimTimeCha(claim);
    return claims;
}

}  // namespace

ErrorInfo JsonParser::parseToErrorCode(std::string_view bytes) {
    // Empty bytes count as no answer, so they give kUnknownError rather than a parse attempt.
    return errorFrom(bytes.empty() ? std::nullopt : AnswerFigures::parse(bytes));
}

Reply JsonParser::parseToDic(std::string_view bytes) {
    // Empty bytes give the kUnknownError text, yet bytes that are not a JSON container give an
    // empty Reply.
    if (bytes.empty()) return Reply(parseToErrorCode(bytes));
    std::optional<Value> answer = AnswerFigures::parse(bytes);
    if (!answer) return {};
    // Only an answer that plainly says it succeeded counts as one.
    if (!ResponseEnvelope::succeeded(ValueRef(*answer))) return Reply(errorFrom(answer));
    // The whole answer is kept, so the callback reads its fields itself.
    return Reply(std::move(*answer));
}

Reply JsonParser::parseToBuyDic(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::optional<Value> answer = AnswerFigures::parse(bytes);
    if (!answer) return {};
    // No success check here: a refusal that parses is handed back as an answer, and the caller
    // must read success itself.
    return Reply(std::move(*answer));
}

Reply JsonParser::parseToQueryDic(std::string_view bytes) {
    if (bytes.empty()) return Reply(parseToErrorCode(bytes));
    // The same as parseToBuyDic except that empty bytes give an error text instead of an empty
    // Reply.
    return parseToBuyDic(bytes);
}

Reply JsonParser::parseToAssetDetail(std::string_view bytes) {
    std::optional<Value> answer = bytes.empty() ? std::nullopt : AnswerFigures::parse(bytes);
    if (!answer) return Reply(errorFrom(answer));
    return mapWhole<AssetDetail>(*answer);
}

Reply JsonParser::parseToAssetDetailPro(std::string_view bytes) {
    std::optional<Value> answer = bytes.empty() ? std::nullopt : AnswerFigures::parse(bytes);
    // success must read as the integer 1; anything else, a missing key included, becomes an
    // ErrorInfo from the answer's msg.
    if (!answer || ValueRef(*answer)["success"].integerValue() != 1) return Reply(errorFrom(answer));
    return mapWhole<AssetDetail>(*answer);
}

Reply JsonParser::parseToProductDetail(std::string_view bytes) {
    // Empty bytes give an empty Reply, while unreadable bytes give kUnknownError.
    if (bytes.empty()) return {};
    std::optional<Value> answer = AnswerFigures::parse(bytes);
    if (!answer) return Reply(errorFrom(answer));
    return mapWhole<ClaimDetail>(*answer);
}

Reply JsonParser::parseToTradeLogList(std::string_view bytes) {
    return parseList<TradeLog>(bytes);
}

Reply JsonParser::parseToClaimBidLogList(std::string_view bytes) {
    return parseList<ClaimBidLog>(bytes);
}

Reply JsonParser::parseToReceiveList(std::string_view bytes) {
    return parseList<Receive>(bytes);
}

Reply JsonParser::parseToBidLogList(std::string_view bytes) {
    return parseList<BidLog>(bytes);
}

Reply JsonParser::parseToProductList(std::string_view bytes) {
    ListAnswer list = readList(bytes, Rows::topLevel);
    if (list.early) return *list.early;
    return Reply(claimsWithClockOffset(ValueRef(list.answer)["data"]));
}

Reply JsonParser::parseToProductList_withTotalPage(std::string_view bytes) {
    ListAnswer list = readList(bytes, Rows::topLevel);
    if (list.early) return *list.early;
    const ValueRef answer(list.answer);
    // The page count sits at the top level under page.totalPage, beside data.
    return Reply(
        RecordPage<Claim>{claimsWithClockOffset(answer["data"]), answer["page"]["totalPage"].integerValue()});
}

Reply JsonParser::parseToCouponList(std::string_view bytes) {
    ListAnswer list = readList(bytes, Rows::insideMsg);
    if (list.early) return *list.early;
    const ValueRef msg = ValueRef(list.answer)["msg"];
    // Both the rows and the page count are read from inside msg, matching the Rows::insideMsg
    // check readList made.
    return Reply(
        RecordPage<PayCoupon>{mapRows<PayCoupon>(msg["data"]), msg["page"]["totalPage"].integerValue()});
}
