/*
 * Builds Reply values from response bodies and lets the roads change a built reply's ending or
 * reading. ofEnvelope sorts a body into answer, refusal or unreadable failure; the failure
 * builders keep any readable envelope beside the failure.
 */
#include "Classes/net/Reply.h"

#include <utility>

#include "Classes/net/AnswerFigures.h"
#include "Classes/net/SystemBusy.h"

Reply Reply::ofEnvelope(std::string body) {
    Reply reply;
    // The body is parsed before it is moved into body_, which leaves the local empty.
    auto parsed = AnswerFigures::parse(body);
    reply.body_ = std::move(body);
    // A figure beyond what the client computes with makes the whole answer malformed: no part
    // of it is kept for a later computation to overflow on.
    if (!parsed || !parsed->is_object() || parsed->empty() || !AnswerFigures::withinRange(*parsed)) {
        reply.ending_ = Ending::failure;
        reply.failure_ = {RequestFailure::Reason::unreadable, false};
        return reply;
    }
    reply.envelope_ = std::move(*parsed);
    // Only the integer 1 is a success; "1" and true read as 1 too, 2 or "yes" do not.
    reply.ending_ = reply.envelope()["success"].intValue() == 1 ? Ending::answer : Ending::refusal;
    return reply;
}

Reply Reply::ofFailure(RequestFailure failure, std::string body) {
    Reply reply;
    reply.ending_ = Ending::failure;
    reply.failure_ = failure;
    // An empty object is kept here, unlike in ofEnvelope; a body that does not parse leaves the
    // envelope null.
    if (auto parsed = AnswerFigures::parse(body);
        parsed && parsed->is_object() && AnswerFigures::withinRange(*parsed)) {
        reply.envelope_ = std::move(*parsed);
    }
    reply.body_ = std::move(body);
    return reply;
}

Reply Reply::ofUnknownOutcome(UnknownOutcome outcome, std::string body) {
    Reply reply = ofFailure({outcome.cause, false}, std::move(body));
    // Set after ofFailure, so failed() is false even though the cause and envelope are filled.
    reply.ending_ = Ending::unknownOutcome;
    return reply;
}

std::string Reply::refusalText() const {
    const platform::ValueRef text = msg();
    // A missing or empty `msg` gives kSystemBusy.
    return platform::isTrueString(text) ? text.stringValue() : std::string(kSystemBusy);
}

Reply Reply::asFailure(RequestFailure failure) && {
    ending_ = Ending::failure;
    failure_ = failure;
    return std::move(*this);
}

Reply Reply::withToastShown() && {
    failure_.toastShown = true;
    return std::move(*this);
}

Reply Reply::withReading(Reply reading) && {
    // Only the payload is taken; this reply's ending, failure, envelope and body stay.
    payload_ = std::move(reading.payload_);
    return std::move(*this);
}

const ErrorInfo& Reply::error() const {
    // Static, so the returned reference outlives the call for any non-error reading.
    static const ErrorInfo none;
    const auto* error = std::get_if<ErrorInfo>(&payload_);
    return error ? *error : none;
}

bool Reply::isDictionary() const {
    const auto* answer = std::get_if<platform::Value>(&payload_);
    return answer && answer->is_object();
}

platform::ValueRef Reply::dictionary() const {
    return platform::ValueRef(std::get_if<platform::Value>(&payload_));
}
