#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

// Form fields of one request. std::map keeps the keys in ascending byte order, the order the
// signature walks them in.
using Params = std::map<std::string, std::string>;

// The platform's request signature: the values of the parameters (with `token`, `channel`
// "ios" and `version` forced in, `sign` left out) in ascending key order, empty values skipped,
// each followed by "|", then the salt; MD5 as 32 lower-case hex digits.
std::string computeSignature(const Params& businessFields, const std::optional<std::string>& token,
                             const std::string& version, const std::string& salt);

// How the client signs one path: which of the sent fields the signature covers and which
// version it puts into the signed text. Some paths are signed with a version other than the one
// they send, and some cover only the common fields; the server accepts exactly those forms.
struct SignRule {
    // Business fields covered: nothing = every sent field; an empty set = only the common ones.
    std::optional<std::set<std::string>> coveredFields;
    // Versions accepted in the signed text; "sent" stands for the request's own `version`
    // ("1.0" when it has none).
    std::vector<std::string> versions{"sent"};
};

enum class SignCheck { Valid, Missing, Invalid };

// Checks the request's `sign` against the rule.
SignCheck checkSignature(const Params& sentFields, const SignRule& rule, const std::string& salt);

}  // namespace sandbox
