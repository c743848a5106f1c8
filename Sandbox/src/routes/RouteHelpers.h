#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Envelope.h"
#include "Sandbox/src/Route.h"

namespace sandbox {

// Shorthands for the route tables.
inline RouteSpec api(std::string path, Access access, std::optional<SignRule> sign = std::nullopt) {
    return RouteSpec{Area::Api, std::move(path), access, std::move(sign)};
}
inline Reply ok(platform::Value msg = "") {
    return Reply::json(envelope::ok(std::move(msg)));
}
inline Reply refused(const std::string& text) {
    return Reply::json(envelope::refused(text));
}

// A mainland mobile number: 11 digits starting with 1.
bool isMobileNumber(const std::string& text);
// An 18-character identity-card number whose check character is right.
bool isIdentityNumber(const std::string& text);
// Six digits.
bool isTradePassword(const std::string& text);
// "138****0001".
std::string maskMobile(const std::string& mobile);
// "尾号0001" of a card number.
std::string cardTail(const std::string& cardNo);

}  // namespace sandbox
