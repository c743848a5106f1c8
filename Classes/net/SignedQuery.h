#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Platform/Net/HttpMessages.h"

// The query by which a platform page opened in the web view (the web cashier, the activity and
// agreement pages, a contract) knows the app's session: `token` (the login token, else the
// default token, else ""), `channel` "ios", `version` "1.0" and, where the page checks one,
// `sign`, the Tools::signPara of the page's own fields, computed over their raw values. Each
// value is percent-encoded on its own when the query is written (platform::encodeForm,
// platform::appendQuery), so an "&", "=", "#" or "+" in a value stays inside it. The query
// carries the session token: it is never logged.
namespace SignedQuery {

// The fields in `order`, where "token", "channel", "version" and "sign" stand for the session's
// fields and any other key for the page's field of that key (its raw value; "" when absent).
// Without "sign" in `order` no signature is computed.
platform::FormFields fields(const platform::FormFields& pageFields,
                            std::initializer_list<std::string_view> order);

}  // namespace SignedQuery

// `url` with the signed web-page query added: "channel", "version", "token", "sign" and the keys
// of `extra` in `order`, after "&" when the address already has a query, and before any
// "#fragment". Only https addresses on the platform's web hosts (the web site and the web pages)
// receive it; any other address comes back unchanged, so the token never reaches an outside
// page.
std::string addSignedWebQuery(std::string_view url, const platform::FormFields& extra = {},
                              std::initializer_list<std::string_view> order = {"channel", "version", "token",
                                                                               "sign"});
