/*
 * Builds and checks request signatures. computeSignature normalises the field map and hashes the
 * joined values with the salt. checkSignature rebuilds the covered fields from a request and tries
 * each version its rule allows until one matches.
 */
#include "Sandbox/src/Signature.h"

#include <openssl/crypto.h>

#include "Platform/Foundation/Md5.h"

namespace sandbox {

namespace {

const std::set<std::string>& commonFields() {
    static const std::set<std::string> fields{"token", "channel", "version", "sign"};
    return fields;
}

}  // namespace

std::string computeSignature(const Params& businessFields, const std::optional<std::string>& token,
                             const std::string& version, const std::string& salt) {
    Params fields = businessFields;
    fields.erase("sign");
    // An absent token is removed even if the caller's fields carried one; a present but empty
    // token stays in the map but is skipped below like any empty value.
    if (token) {
        fields["token"] = *token;
    } else {
        fields.erase("token");
    }
    fields["channel"] = "ios";
    fields["version"] = version;
    std::string text;
    for (const auto& [key, value] : fields) {
        // Example: fields {amount: 100}, token abc, version 2.0 and salt S sort as amount,
        // channel, token, version and give the text 100|ios|abc|2.0|S.
        if (value.empty()) continue;
        text += value;
        text += '|';
    }
    text += salt;
    return platform::md5Hex(text);
}

SignCheck checkSignature(const Params& sentFields, const SignRule& rule, const std::string& salt) {
    const auto sign = sentFields.find("sign");
    if (sign == sentFields.end() || sign->second.empty()) return SignCheck::Missing;

    std::optional<std::string> token;
    if (auto found = sentFields.find("token"); found != sentFields.end()) token = found->second;

    Params covered;
    for (const auto& [key, value] : sentFields) {
        // Common fields are dropped here because computeSignature puts token, channel and version
        // back itself.
        if (commonFields().count(key)) continue;
        if (!rule.coveredFields || rule.coveredFields->count(key)) covered[key] = value;
    }
    // An empty versions list tries nothing and ends as Invalid.
    for (const auto& version : rule.versions) {
        std::string signedVersion = version;
        if (version == "sent") {
            auto sent = sentFields.find("version");
            signedVersion = sent == sentFields.end() ? "1.0" : sent->second;
        }
        const std::string expected = computeSignature(covered, token, signedVersion, salt);
        if (expected.size() == sign->second.size() &&
            CRYPTO_memcmp(expected.data(), sign->second.data(), expected.size()) == 0) {
            return SignCheck::Valid;
        }
    }
    return SignCheck::Invalid;
}

}  // namespace sandbox
