/*
 * Builds the web-page query with one field per key of `order`, in that order, so a key listed
 * twice gives two fields and an absent page field gives an empty value. addSignedWebQuery appends
 * that query only to addresses isPlatformWebPageAddress accepts and returns any other address as
 * it came.
 */
#include "Classes/net/SignedQuery.h"

#include <algorithm>

#include "Classes/common/PlatformHosts.h"
#include "Classes/common/Tools.h"
#include "Classes/session/Session.h"
#include "Platform/Net/FormEncoding.h"

namespace SignedQuery {

platform::FormFields fields(const platform::FormFields& pageFields,
                            std::initializer_list<std::string_view> order) {
    platform::FormFields query;
    for (std::string_view key : order) {
        std::string value;
        if (key == "channel") {
            value = "ios";
        } else if (key == "version") {
            value = "1.0";
        } else if (key == "token") {
            value = Session::token().value_or("");
        } else if (key == "sign") {
            platform::Value signedFields = platform::Value::object();
            // `sign` covers every page field, not just those named in `order`, and none of the
            // session's fields; for a repeated name the last value is the one signed.
            for (const auto& [name, raw] : pageFields) signedFields[name] = raw;
            value = Tools::signPara(signedFields);
        } else {
            // When the page's fields repeat a key, the first field of that key gives the value.
            const auto found = std::find_if(pageFields.begin(), pageFields.end(),
                                            [&](const auto& field) { return field.first == key; });
            if (found != pageFields.end()) value = found->second;
        }
        query.emplace_back(std::string(key), std::move(value));
    }
    return query;
}

}  // namespace SignedQuery

std::string addSignedWebQuery(std::string_view url, const platform::FormFields& extra,
                              std::initializer_list<std::string_view> order) {
    if (!isPlatformWebPageAddress(url)) return std::string(url);
    return platform::appendQuery(url, SignedQuery::fields(extra, order));
}
