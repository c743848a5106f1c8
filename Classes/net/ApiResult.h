#pragma once

#include <cstdint>
#include <functional>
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

// What an API operation hands to its screen: the answer (usually the envelope dictionary), a
// list of records, a page of records, a single record, an ErrorInfo, nothing (nil), or the
// request's failure (RequestFailure: no usable answer; its toast may have been shown), or for an
// operation that moves money an unknown outcome (UnknownOutcome). A screen tests for those and
// the error first, then reads the kind its operation gives:
//
//   [this](const ApiResult& result) {
//       if (result.failed()) return;  // the road showed "系统忙，请稍后再试" (or said nothing)
//       if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
//       const std::string token = result.dictionary()["msg"]["token"].text();
//       ...
//   }
//
// Asking for a kind the result does not hold never throws: dictionary() reads as missing, the
// record accessors give nullptr.
class ApiResult {
public:
    using Payload = std::variant<std::monostate, ErrorInfo, RequestFailure, UnknownOutcome, platform::Value,
                                 std::vector<Claim>, std::vector<ClaimBidLog>, std::vector<BidLog>,
                                 std::vector<Receive>, std::vector<TradeLog>, RecordPage<Claim>,
                                 RecordPage<PayCoupon>, ClaimDetail, AssetDetail>;

    ApiResult() = default;  // nil
    template <class Kind>
    requires std::is_constructible_v<Payload, Kind&&> ApiResult(Kind&& payload)
        : payload_(std::forward<Kind>(payload)) {}  // NOLINT: implicit by design

    bool isNil() const { return std::holds_alternative<std::monostate>(payload_); }
    bool isError() const { return std::holds_alternative<ErrorInfo>(payload_); }
    // The error; an empty one when the result is not an error.
    const ErrorInfo& error() const;
    // True when the request got no usable answer; failure() says why and whether its toast
    // was shown (a default failure when the result is not one).
    bool failed() const { return std::holds_alternative<RequestFailure>(payload_); }
    const RequestFailure& failure() const;
    // True when the request failed and the road has already shown its toast.
    bool toastShown() const { return failed() && failure().toastShown; }
    // True when a request that moves money went out and nothing says whether the server acted
    // (see UnknownOutcome): neither failed() nor an answer. Nothing was shown.
    bool outcomeUnknown() const { return std::holds_alternative<UnknownOutcome>(payload_); }

    // True when the result is a parsed answer that is a JSON object.
    bool isDictionary() const;
    // The parsed answer as it came (a dictionary, or for the few operations that hand on the
    // answer unchanged, whatever JSON container it was); missing for every other kind.
    platform::ValueRef dictionary() const;

    // The records of a list or of a page of `Record`; nullptr for any other kind.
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
    // A page of `Record` (rows and page count); nullptr for any other kind.
    template <class Record>
    const RecordPage<Record>* page() const {
        return std::get_if<RecordPage<Record>>(&payload_);
    }
    // A single record; nullptr for any other kind.
    template <class Record>
    const Record* record() const {
        return std::get_if<Record>(&payload_);
    }

    const Payload& payload() const { return payload_; }
    bool operator==(const ApiResult&) const = default;

private:
    template <class Kind, class Variant>
    struct IsKind;
    template <class Kind, class... Kinds>
    struct IsKind<Kind, std::variant<Kinds...>> : std::bool_constant<(std::is_same_v<Kind, Kinds> || ...)> {};
    template <class Kind>
    static constexpr bool holds = IsKind<Kind, Payload>::value;

    Payload payload_;
};

// The completion of every API operation, called exactly once on the main RunLoop (a few
// operations kept only for the interface say that they never call it).
using ApiCallback = std::function<void(const ApiResult&)>;
