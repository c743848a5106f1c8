#pragma once

#include <string>
#include <string_view>

#include "Classes/net/RequestFailure.h"
#include "Platform/Foundation/Value.h"

// How one request to the server ended: exactly one of
//   - an answer:  the envelope's `success` reads as the integer 1;
//   - a refusal:  a readable envelope with any other `success` (0, 4, false, missing, ...);
//   - a failure:  no answer the caller can use (see RequestFailure), with whether its toast was
//                 already shown;
//   - an unknown outcome: only for a request that moves money, whose server may have acted
//                 (see UnknownOutcome); failure() then says what became of the answer.
// The envelope of a failure whose answer was readable (5xx with JSON, the codes 5 to 8) is kept
// for the few callers that look at it.
class Reply {
public:
    enum class Ending { answer, refusal, failure, unknownOutcome };

    // Reads an envelope's bytes: an answer or a refusal, or a failure `unreadable` (no JSON
    // object, or a figure beyond what the client computes with: AnswerFigures).
    static Reply ofEnvelope(std::string body);
    static Reply ofFailure(RequestFailure failure, std::string body = {});
    static Reply ofUnknownOutcome(UnknownOutcome outcome, std::string body = {});

    Ending ending() const { return ending_; }
    bool succeeded() const { return ending_ == Ending::answer; }
    bool refused() const { return ending_ == Ending::refusal; }
    bool failed() const { return ending_ == Ending::failure; }
    bool outcomeUnknown() const { return ending_ == Ending::unknownOutcome; }
    // The failure (for an unknown outcome: what became of the answer); a default one when the
    // request did not fail.
    const RequestFailure& failure() const { return failure_; }
    // True when the request failed and the road has shown its toast already.
    bool toastShown() const { return failed() && failure_.toastShown; }

    // The parsed envelope (null when the answer was not readable or held a figure out of range).
    platform::ValueRef envelope() const { return platform::ValueRef(envelope_); }
    platform::ValueRef msg() const { return envelope()["msg"]; }
    // The answer's bytes as received (empty after a transport failure).
    const std::string& body() const { return body_; }
    // What a refusal says: the server's `msg` when it is a true string, else "系统忙，请稍后再试".
    std::string refusalText() const;

    // The same ending marked as a failure (used by the road once it has judged the envelope).
    Reply asFailure(RequestFailure failure) &&;
    Reply withToastShown() &&;

private:
    Ending ending_ = Ending::failure;
    RequestFailure failure_;
    platform::Value envelope_;
    std::string body_;
};
