/*
 * Reads a result's payload variant: each accessor looks for its own alternative, and when the
 * payload holds another it answers a shared empty default or a reference built from a null pointer
 * instead of failing.
 */
#include "Classes/net/ApiResult.h"

const ErrorInfo& ApiResult::error() const {
    // A function-local static outlives every result, so the reference handed back stays valid
    // after the result is gone.
    static const ErrorInfo none;
    const auto* error = std::get_if<ErrorInfo>(&payload_);
    return error ? *error : none;
}

bool ApiResult::isDictionary() const {
    const auto* answer = std::get_if<platform::Value>(&payload_);
    return answer && answer->is_object();
}

platform::ValueRef ApiResult::dictionary() const {
    return platform::ValueRef(std::get_if<platform::Value>(&payload_));
}

const RequestFailure& ApiResult::failure() const {
    static const RequestFailure none;
    const auto* failure = std::get_if<RequestFailure>(&payload_);
    return failure ? *failure : none;
}
