/*
 * Builds handler replies as compact JSON or UTF-8 HTML, reads request fields, and makes the two
 * signing rules used by the route tables.
 */
#include "Sandbox/src/Route.h"

namespace sandbox {

Reply Reply::json(const platform::Value& value) {
    Reply reply;
    // Compact output; a byte that is not UTF-8 becomes U+FFFD instead of making the dump throw.
    reply.body = value.dump(-1, ' ', false, platform::Value::error_handler_t::replace);
    return reply;
}

Reply Reply::html(std::string page) {
    Reply reply;
    reply.body = std::move(page);
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

std::string Call::param(const std::string& key) const {
    auto found = params.find(key);
    // A field sent empty and an absent field both give ""; has() tells them apart.
    return found == params.end() ? std::string() : found->second;
}

SignRule signAll(std::vector<std::string> versions) {
    SignRule rule;
    rule.versions = std::move(versions);
    return rule;
}

SignRule signCommonOnly(std::vector<std::string> versions) {
    SignRule rule;
    rule.coveredFields = std::set<std::string>{};
    rule.versions = std::move(versions);
    return rule;
}

}  // namespace sandbox
