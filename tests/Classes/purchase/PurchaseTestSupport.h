#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Net/HttpMessages.h"
// The session support uses text fields without including them.
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewController.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace purchasetest {

using sessiontest::hud;

inline platform::FakeHttpClient::Answer answer(const platform::Value& body) {
    return platform::FakeHttpClient::Answer::ok(body.dump());
}
inline platform::FakeHttpClient::Answer transportFailure() {
    return platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout, "timed out");
}

// A form field of a request as sent ("" when absent).
inline std::string field(const platform::HttpRequest& request, std::string_view name) {
    return request.field(name).value_or("");
}

// A plain screen whose view hosts the view under test, in a phone-sized window.
struct Host : platform::ViewController {};

}  // namespace purchasetest
