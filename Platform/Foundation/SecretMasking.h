#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

// Whether a field name holds a secret or personal number that must never reach a log:
// tokens, passwords (login, trade, gesture), SMS codes, the request signature, salts and keys,
// identity and card numbers, a person's legal name. Compared without regard to case.
bool isSecretKey(std::string_view key);

// The text with secrets hidden: the value after a secret field name in "name=value",
// "name: value" or "\"name\":\"value\"" form becomes "***", and any run of 15 or more digits
// (an identity or card number) keeps only its last four digits.
std::string maskSecrets(std::string_view text);

// A copy of a JSON value with every secret field's value replaced by "***" and every text
// passed through maskSecrets().
Value maskSecretFields(const Value& value);

}  // namespace platform
