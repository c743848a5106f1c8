/*
 * Turns a ServerPost into the HTTP request that goes out and hands it to the request road.
 * request() completes the fields with the common ones and drops `token` when withToken is false.
 * It then either posts everything as form fields with `sign` added, or moves `token`, `channel`
 * and `version` into the query and posts the rest with `sign` last. movesMoney both marks the
 * request sendOnce and sends it with money stakes.
 */
#include "Classes/net/ServerPost.h"

#include <utility>

#include "Classes/common/Tools.h"
#include "Classes/net/RequestParameters.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Net/FormEncoding.h"

using platform::Value;

namespace {

// The signed object holds only the keys in signedKeys, read from the caller's fields rather than
// the completed ones; a key absent there is signed as a null Value, and with no signedKeys the
// object is empty.
std::string signature(const ServerPost& post) {
    if (post.sign == Sign::none) return {};
    Value covered = Value::object();
    const platform::ValueRef fields(post.fields);
    for (const auto& key : post.signedKeys)
        covered[key] = fields[key].isMissing() ? Value() : fields[key].copy();
    return post.sign == Sign::v1_0 ? Tools::signPara(covered) : Tools::signParaPro(covered);
}

}  // namespace

platform::HttpRequest ServerPost::request() const {
    Value complete =
        RequestParameters::complete(path, fields, RequestParameters::Version::callersFromOnePointOne);
    if (!withToken) complete.erase("token");
    const std::string address = RequestParameters::address(path);
    if (!commonFieldsInQuery) {
        Value sent = complete;
        if (sign != Sign::none) sent["sign"] = signature(*this);
        // In this branch the log shows the fields with `sign`; in the query branch below it shows
        // the completed fields without it.
        platform::Log::debugRequest(address, sent);
        platform::HttpRequest request =
            platform::HttpRequest::post(address, RequestParameters::formFields(sent), timeout);
        request.sendOnce = movesMoney;
        return request;
    }
    // token, channel, version in this order, as the server's older endpoints are used to.
    platform::FormFields query, body;
    for (const char* key : {"token", "channel", "version"}) {
        if (complete.contains(key))
            query.emplace_back(key, platform::ValueRef(complete.at(key)).stringValue());
    }
    // Every other completed field goes to the body, in formFields' order; a common field missing
    // from `complete`, such as `token` without withToken, ends up in neither part.
    for (auto& [key, value] : RequestParameters::formFields(complete)) {
        if (key != "token" && key != "channel" && key != "version") body.emplace_back(key, std::move(value));
    }
    if (sign != Sign::none) body.emplace_back("sign", signature(*this));
    platform::Log::debugRequest(address, complete);
    platform::HttpRequest request =
        platform::HttpRequest::post(platform::appendQuery(address, query), std::move(body), timeout);
    request.sendOnce = movesMoney;
    return request;
}

// Returns what scope.start returns; the scope's own `done` becomes the completion of the scopeless
// send, so the request ends through the scope.
bool ServerPost::send(RequestScope& scope, ServerPost post, ReplyCallback completion,
                      std::optional<Spinner> spinner) {
    return scope.start([&post](auto done) { ServerPost::send(std::move(post), std::move(done)); },
                       std::move(completion), std::move(spinner));
}

void ServerPost::send(ServerPost post, ReplyCallback completion) {
    const auto stakes = post.movesMoney ? RequestRoad::Stakes::money : RequestRoad::Stakes::ordinary;
    RequestRoad::send(post.request(), post.toasts, std::move(completion), stakes);
}
