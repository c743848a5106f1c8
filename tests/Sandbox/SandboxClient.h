#pragma once

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/TestServer.h"

namespace sandbox::testing {

// A plain HTTPS client for the sandbox's API, certificate checks on, that adds the common
// fields and signs the way the phone client does.
class SandboxClient {
public:
    // Far above an answer's time, for failure only: a busy machine (and a sanitized build) may
    // take seconds over one.
    static constexpr int kAmpleReadTimeoutMs = 30000;

    explicit SandboxClient(const TestServer& server, int readTimeoutMs = kAmpleReadTimeoutMs)
        : server_(server), http_("127.0.0.1", server.port()) {
        http_.set_ca_cert_path(server.caFile().c_str());
        http_.enable_server_certificate_verification(true);
        setReadTimeout(readTimeoutMs);
    }

    // How long a request waits for its answer from now on.
    void setReadTimeout(int readTimeoutMs) {
        http_.set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
    }

    // The default token, as the client fetches it at start.
    std::string fetchDefaultToken() {
        auto result = http_.Get("/api/token/get.htm?channel=ios&version=1.0");
        if (!result) return "";
        token = platform::Value::parse(result->body)["msg"].get<std::string>();
        return token;
    }

    // Posts the fields with token, channel and version; signs them unless `signVersion` is
    // empty. Nothing when the transfer failed.
    std::optional<platform::Value> post(const std::string& path, Params fields,
                                        const std::string& signVersion = "",
                                        const std::string& sentVersion = "1.0") {
        if (!signVersion.empty()) {
            fields["sign"] =
                server_.sign(fields, token.empty() ? std::nullopt : std::optional(token), signVersion);
        }
        if (!token.empty()) fields["token"] = token;
        fields["channel"] = "ios";
        fields["version"] = sentVersion;
        return postRaw(path, fields);
    }

    // Posts exactly these fields.
    std::optional<platform::Value> postRaw(const std::string& path, const Params& fields) {
        httplib::Params form(fields.begin(), fields.end());
        auto result = http_.Post(("/api/" + path).c_str(), form);
        lastError = result ? httplib::Error::Success : result.error();
        if (!result) return std::nullopt;
        lastStatus = result->status;
        auto parsed = platform::Value::parse(result->body, nullptr, false);
        if (parsed.is_discarded()) return platform::Value(result->body);
        return parsed;
    }

    httplib::Result get(const std::string& target) { return http_.Get(target.c_str()); }
    httplib::Result postForm(const std::string& target, const httplib::Params& form) {
        return http_.Post(target.c_str(), form);
    }

    // Logs in and keeps the login token.
    platform::Value login(const std::string& mobile, const std::string& password) {
        auto answer = post("enter/login.htm", {{"account", mobile}, {"pwd", password}}, "1.0");
        if (answer && (*answer)["success"] == 1) token = (*answer)["msg"]["token"].get<std::string>();
        return answer.value_or(platform::Value());
    }

    std::string token;
    httplib::Error lastError = httplib::Error::Success;
    int lastStatus = 0;

private:
    const TestServer& server_;
    httplib::SSLClient http_;
};

// A plain HTTPS client of the server (pages, forms, the control path as it is), certificate
// checks on, that waits for an answer as long as SandboxClient does.
inline std::unique_ptr<httplib::SSLClient> plainClient(const TestServer& server) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->set_ca_cert_path(server.caFile().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(SandboxClient::kAmpleReadTimeoutMs / 1000, 0);
    return client;
}

}  // namespace sandbox::testing
