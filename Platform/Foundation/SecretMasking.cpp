/*
 * Hides secrets before text or JSON reaches a log. isSecretKey judges a field name by its
 * lowercased form. maskSecrets walks the text word by word and, after each secret name followed by
 * '=' or ':', replaces the value with the mask. It then passes the whole result through
 * maskLongNumbers, which shortens every run of 15 or more digits to its last four.
 * maskSecretFields applies the same rules to a JSON value: it recurses through arrays and
 * dictionaries, masks the values under secret keys and runs every string through maskSecrets.
 */
#include "Platform/Foundation/SecretMasking.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

constexpr std::string_view kMask = "***";

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Identity numbers end in a digit or X; card numbers are 15 to 19 digits.
std::string maskLongNumbers(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A digit directly after a letter or underscore is copied as it is and starts no run. Any
        // other digit starts a run that is consumed whole, so a run's own digits never come back
        // here.
        if (!isAsciiDigit(text[i]) || (i > 0 && isWordChar(text[i - 1]) && !isAsciiDigit(text[i - 1]))) {
            result.push_back(text[i++]);
            continue;
        }
        size_t end = i;
        while (end < text.size() && isAsciiDigit(text[end])) ++end;
        // A trailing X or x counts toward the length and is one of the four characters kept. For
        // example, 17 digits and an X make 18 characters and become "***", three digits and the X.
        if (end < text.size() && (text[end] == 'X' || text[end] == 'x')) ++end;
        const size_t length = end - i;
        // For example, a 19-digit card number ending in 0123 becomes "***0123". A 14-digit run is
        // copied unchanged.
        if (length >= 15) {
            result.append(kMask);
            // end - 4 cannot underflow here, because the run has at least 15 characters.
            result.append(text.substr(end - 4, 4));
        } else {
            result.append(text.substr(i, length));
        }
        i = end;
    }
    return result;
}

}  // namespace

bool isSecretKey(std::string_view key) {
    // Lowercasing first lets every test below match whatever the case. For example, "accessToken"
    // becomes "accesstoken" and contains "token".
    const std::string name = lowered(key);
    // The one-time SMS codes travel as "mobileVerifyCode", "verfiyCode" (sic), "validateCode" or
    // "phoneCode"; the identity number also as "identificationNo".
    static constexpr std::array<std::string_view, 24> kParts = {
        "token",        "password",  "passwd",           "pwd",        "gesture",
        "signature",    "salt",      "secret",           "idnum",      "idno",
        "id_no",        "idcard",    "id_card",          "cardno",     "card_no",
        "bankcard",     "cvv",       "cardnum",          "verifycode", "verfiycode",
        "validatecode", "phonecode", "identificationno", "ownername"};
    // "sign" is the request signature; names ending in "key" are the outside services' keys.
    if (name == "sign" || name.ends_with("_sign") || name.ends_with("key")) return true;
    // A person's legal name, also a card owner's ("cardOwnerName"); a bank's or a product's name
    // is no secret.
    if (name == "name" || name.ends_with("realname")) return true;
    // Any name containing one of the parts as a substring matches, so "newPassword", "tradePwd"
    // and "user_idcard" are all secret.
    return std::any_of(kParts.begin(), kParts.end(),
                       [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

std::string maskSecrets(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A word is examined only from its first character. The word loop below consumes the rest
        // of it, so a word can never be tested from its middle.
        if (!isWordChar(text[i]) || (i > 0 && isWordChar(text[i - 1]))) {
            result.push_back(text[i++]);
            continue;
        }
        size_t wordEnd = i;
        while (wordEnd < text.size() && isWordChar(text[wordEnd])) ++wordEnd;
        result.append(text.substr(i, wordEnd - i));
        // The whole word is tested, so an underscored name such as "login_password" counts as one
        // name.
        const bool secret = isSecretKey(text.substr(i, wordEnd - i));
        i = wordEnd;
        if (!secret) continue;
        // Copy the separator: an optional closing quote, blanks, '=' or ':', blanks, an
        // optional opening quote; then hide the value up to its end.
        size_t j = i;
        if (j < text.size() && text[j] == '"') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        // A secret name without '=' or ':' after it is just a word in prose, and nothing is
        // hidden. The characters scanned so far are not appended yet, so the main loop still
        // copies them.
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        const bool quoted = j < text.size() && text[j] == '"';
        if (quoted) ++j;
        // The separator is kept visible. For example, "\"token\": \"abc\"" becomes "\"token\":
        // \"***\"", and the closing quote is copied later by the main loop.
        result.append(text.substr(i, j - i));
        size_t valueEnd = j;
        while (valueEnd < text.size()) {
            const char c = text[valueEnd];
            // A quoted value ends only at its closing quote. An unquoted one ends at the first
            // delimiter of a query string, JSON, a header list or prose.
            if (quoted ? c == '"'
                       : (c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ' ' || c == '\n' ||
                          c == '\t' || c == '"')) {
                break;
            }
            // A backslash takes the next character with it, so an escaped quote does not end a
            // quoted value.
            if (quoted && c == '\\' && valueEnd + 1 < text.size()) ++valueEnd;
            ++valueEnd;
        }
        // An empty value stays empty: "pwd=&x=1" keeps "pwd=" as it is.
        if (valueEnd > j) result.append(kMask);
        i = valueEnd;
    }
    // Long numbers are masked after the field pass, over the whole text, so numbers outside any
    // secret field are hidden too.
    return maskLongNumbers(result);
}

Value maskSecretFields(const Value& value) {
    // A string may hold "name=value" text or an embedded JSON text, so it gets the text masking.
    if (value.is_string()) return maskSecrets(std::string_view(value.get_ref<const std::string&>()));
    if (value.is_array()) {
        Value masked = Value::array();
        for (const auto& element : value) masked.push_back(maskSecretFields(element));
        return masked;
    }
    if (value.is_object()) {
        Value masked = Value::object();
        // Keys themselves are never masked. The insertion order of the ordered dictionary is kept
        // in the copy.
        for (const auto& [key, element] : value.items()) {
            // A null under a secret key stays null, so a missing secret still shows as missing in
            // the log.
            masked[key] = isSecretKey(key) && !element.is_null() ? Value(std::string(kMask))
                                                                 : maskSecretFields(element);
        }
        return masked;
    }
    // Numbers, booleans and binary values are returned unchanged. A card number stored as a JSON
    // number is therefore not shortened.
    return value;
}

}  // namespace platform
