#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Platform/Net/HttpMessages.h"

// The signed web-page query, by which a platform web page knows the app's session: `channel`
// "ios", `version` "1.0", `token` (the login token, else the default token) and `sign`, the
// Tools::signPara of the page's extra fields (none for most pages).
//
// It is added only to https addresses on the platform's web hosts (the web site and the web
// pages); any other address comes back unchanged, so the token never reaches an outside page.
// Each value is percent-encoded on its own; the query goes after "&" when the address already
// has one, and before any "#fragment".
//
// `order` lists the keys as the page sends them: "channel", "version", "token", "sign" and the
// keys of `extra`.
std::string addSignedWebQuery(std::string_view url, const platform::FormFields& extra = {},
                              std::initializer_list<std::string_view> order = {"channel", "version", "token",
                                                                               "sign"});
