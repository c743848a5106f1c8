#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Classes/model/AssetDetail.h"
#include "Classes/model/BidLog.h"
#include "Classes/model/Claim.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/model/TradeLog.h"
#include "Classes/net/ErrorInfo.h"
#include "Classes/net/RequestFailure.h"
#include "Platform/Foundation/Value.h"

// One page of a paged list: the rows in the server's order and the page count.
template <class Record>
struct RecordPage {
    std::vector<Record> productObjArr;
    int64_t totalPage = 0;

    bool operator==(const RecordPage&) const = default;
};

// How one request to the server ended, and what its answer reads as. Both roads hand it to
// their screens: an API operation (APISDK) and a direct post (ServerPost).
//
// The ending is exactly one of
//   - an answer:  the envelope's `success` reads as the integer 1;
//   - a refusal:  a readable envelope with any other `success` (0, 4, false, missing, ...);
//   - a failure:  no answer the caller can use (see RequestFailure), with whether its toast was
//                 already shown;
//   - an unknown outcome: only for a request that moves money, whose server may have acted
//                 (see UnknownOutcome); failure() then says what became of the answer.
// The envelope of a failure whose answer was readable (5xx with JSON, the codes 5 to 8) is kept
// for the few callers that look at it.
//
// An API operation also reads the answer of an answer or a refusal with its parser (JsonParser):
// the envelope dictionary, a list or a page of records, a single record, an ErrorInfo, or
// nothing (nil). A screen tests for the failure and the error first, then reads the kind its
// operation gives:
//
//   [this](const Reply& reply) {
//       if (reply.failed()) return;  // the road showed "系统忙，请稍后再试" (or said nothing)
//       if (reply.isError()) return ProgressHUD::showErrorWithStatus(reply.error().errorInfo);
//       const std::string token = reply.dictionary()["msg"]["token"].text();
//       ...
//   }
//
// A direct post reads the envelope itself (succeeded(), msg(), refusalText()). Asking for what
// the reply does not hold never throws: the values read as missing, the records as nullptr.
class Reply {
public:
    enum class Ending { answer, refusal, failure, unknownOutcome };
    using Payload =
        std::variant<std::monostate, ErrorInfo, platform::Value, std::vector<Claim>, std::vector<ClaimBidLog>,
                     std::vector<BidLog>, std::vector<Receive>, std::vector<TradeLog>, RecordPage<Claim>,
                     RecordPage<PayCoupon>, ClaimDetail, AssetDetail>;

    // An answer read as nothing (nil).
    Reply() = default;
    // An answer read as `payload` alone: a parser's reading of the bytes (which the road then
    // puts beside how the request ended, withReading()), or a test's stand-in.
    template <class Kind>
    requires std::is_constructible_v<Payload, Kind&&>
    explicit Reply(Kind&& payload) : payload_(std::forward<Kind>(payload)) {}

    // Reads an envelope's bytes, its real numbers rounded to the decimals a figure keeps: an
    // answer or a refusal, or a failure `unreadable` (no JSON object, or a figure beyond what
    // the client computes with: AnswerFigures).
    static Reply ofEnvelope(std::string body);
    static Reply ofFailure(RequestFailure failure, std::string body = {});
    static Reply ofUnknownOutcome(UnknownOutcome outcome, std::string body = {});

    // --- How the request ended ---
    Ending ending() const { return ending_; }
    bool succeeded() const { return ending_ == Ending::answer; }
    bool refused() const { return ending_ == Ending::refusal; }
    bool failed() const { return ending_ == Ending::failure; }
    // True when a request that moves money went out and nothing says whether the server acted:
    // neither failed() nor an answer. Nothing was shown.
    bool outcomeUnknown() const { return ending_ == Ending::unknownOutcome; }
    // The failure (for an unknown outcome: what became of the answer); a default one when the
    // request did not fail.
    const RequestFailure& failure() const { return failure_; }
    // True when the request failed and the road has shown its toast already.
    bool toastShown() const { return failed() && failure_.toastShown; }
    // True when the server answered that the session has ended (code 6 with `logined` 0); the
    // road has cleared the session the request carried.
    bool sessionGone() const { return failed() && failure_.reason == RequestFailure::Reason::sessionGone; }

    // --- The envelope as it came ---
    // The parsed envelope (null when the answer was not readable or held a figure out of range).
    platform::ValueRef envelope() const { return platform::ValueRef(envelope_); }
    platform::ValueRef msg() const { return envelope()["msg"]; }
    // The answer's bytes as received (empty after a transport failure).
    const std::string& body() const { return body_; }
    // What a refusal says: the server's `msg` when it is a true string, else "系统忙，请稍后再试".
    std::string refusalText() const;

    // --- What an API operation's parser read the answer as ---
    bool isNil() const { return std::holds_alternative<std::monostate>(payload_); }
    bool isError() const { return std::holds_alternative<ErrorInfo>(payload_); }
    // The error; an empty one when the reading is not an error.
    const ErrorInfo& error() const;
    // True when the reading is a parsed answer that is a JSON object.
    bool isDictionary() const;
    // The parsed answer as the parser handed it on (a dictionary, or for the few operations
    // that hand on the answer unchanged, whatever JSON container it was); missing for every
    // other reading.
    platform::ValueRef dictionary() const;
    // The records of a list or of a page of `Record`; nullptr for any other reading.
    template <class Record>
    const std::vector<Record>* records() const {
        static_assert(holds<std::vector<Record>> || holds<RecordPage<Record>>, "no list of this record");
        if constexpr (holds<std::vector<Record>>) {
            if (const auto* list = std::get_if<std::vector<Record>>(&payload_)) return list;
        }
        if constexpr (holds<RecordPage<Record>>) {
            if (const auto* page = std::get_if<RecordPage<Record>>(&payload_)) return &page->productObjArr;
        }
        return nullptr;
    }
    // A page of `Record` (rows and page count); nullptr for any other reading.
    template <class Record>
    const RecordPage<Record>* page() const {
        return std::get_if<RecordPage<Record>>(&payload_);
    }
    // A single record; nullptr for any other reading.
    template <class Record>
    const Record* record() const {
        return std::get_if<Record>(&payload_);
    }

    // --- For the roads ---
    // The same ending marked as a failure (once the road has judged the envelope).
    Reply asFailure(RequestFailure failure) &&;
    Reply withToastShown() &&;
    // The same ending with what `reading` read the answer as.
    Reply withReading(Reply reading) &&;

private:
    template <class Kind, class Variant>
    struct IsKind;
    template <class Kind, class... Kinds>
    struct IsKind<Kind, std::variant<Kinds...>> : std::bool_constant<(std::is_same_v<Kind, Kinds> || ...)> {};
    template <class Kind>
    static constexpr bool holds = IsKind<Kind, Payload>::value;

    Ending ending_ = Ending::answer;
    RequestFailure failure_;
    platform::Value envelope_;
    std::string body_;
    Payload payload_;
};

// How a request's ending reaches its caller: exactly once, on the main RunLoop.
using ReplyCallback = std::function<void(const Reply&)>;
