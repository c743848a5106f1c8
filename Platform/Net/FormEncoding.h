#pragma once

#include <string>
#include <string_view>

#include "Platform/Net/HttpMessages.h"

namespace platform {

// Percent-encodes every byte of `text` except the unreserved letters, digits and "-._~", so
// "&", "=", "+", "#", "/" and spaces inside a value can never change the form or query.
std::string percentEncode(std::string_view text);

// "key=value&key=value" with keys and values each percent-encoded, in the fields' order.
std::string encodeForm(const FormFields& fields);

// Adds the encoded fields to the address's query: after "?" when the address has none yet,
// after "&" when it has one, and always before a "#fragment". No fields: the address as is.
std::string appendQuery(std::string_view url, const FormFields& fields);

}  // namespace platform
