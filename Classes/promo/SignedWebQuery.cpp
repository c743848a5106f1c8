/*
 * Builds the signed web-page query. Addresses off the platform's web pages come back as given; on
 * the others, each key in `order` takes its value from a fixed source or from `extra`, and the
 * pairs are appended in that order.
 */
#include "Classes/promo/SignedWebQuery.h"

#include <algorithm>

#include "Classes/common/PlatformHosts.h"
#include "Classes/common/Tools.h"
#include "Classes/session/Session.h"
#include "Platform/Net/FormEncoding.h"

std::string addSignedWebQuery(std::string_view url, const platform::FormFields& extra,
                              std::initializer_list<std::string_view> order) {
    // Any other address is returned untouched, so no token or signature is ever added to it.
    if (!isPlatformWebPageAddress(url)) return std::string(url);
    platform::Value signedFields = platform::Value::object();
    // Only the `extra` fields are signed. With no `extra`, the sign covers an empty object.
    for (const auto& [key, value] : extra) signedFields[key] = value;
    platform::FormFields fields;
    for (std::string_view key : order) {
        std::string value;
        if (key == "channel") {
            value = "ios";
        } else if (key == "version") {
            value = "1.0";
        } else if (key == "token") {
            // With no stored token, the `token` key is still sent, with an empty value.
            value = Session::token().value_or("");
        } else if (key == "sign") {
            value = Tools::signPara(signedFields);
        } else {
            const auto found = std::find_if(extra.begin(), extra.end(),
                                            [&](const auto& field) { return field.first == key; });
            // A key that appears in neither the fixed set nor `extra` is still sent, with an empty
            // value.
            if (found != extra.end()) value = found->second;
        }
        fields.emplace_back(std::string(key), std::move(value));
    }
    return platform::appendQuery(url, fields);
}
