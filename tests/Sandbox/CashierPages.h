#pragma once

#include <httplib.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace sandbox::testing {

// The web cashier's pages as the client's web view walks them: a signed query opens a ticket
// and redirects to the payment service's page, whose SMS code applies it.
class CashierPages {
public:
    CashierPages(const TestServer& server, const SandboxClient& client) : server_(server), client_(client) {}

    // Opens a cashier page the way the client does: business fields signed with 1.0 plus the
    // common fields, percent-encoded in the query.
    httplib::Result open(const std::string& path, const Params& business) {
        Params query = business;
        query["sign"] = server_.sign(business, client_.token, "1.0");
        query["token"] = client_.token;
        query["channel"] = "ios";
        query["version"] = "1.0";
        return web().Get(("/api/" + path).c_str(), httplib::Params(query.begin(), query.end()),
                         httplib::Headers{});
    }

    // The ticket of the payment service's page a cashier page redirected to ("" when it did not).
    static std::string ticketOf(const httplib::Result& opened) {
        std::smatch ticket;
        const std::string location = opened ? opened->get_header_value("Location") : "";
        if (opened && opened->status == 302 &&
            std::regex_match(location, ticket, std::regex("/llpay/cashier\\.htm\\?ticket=([0-9a-f]+)"))) {
            return ticket[1].str();
        }
        return "";
    }

    httplib::Result confirm(const std::string& ticket, const std::string& code) {
        return web().Post("/llpay/confirm.htm", httplib::Params{{"ticket", ticket}, {"smsCode", code}});
    }

    // Confirms with the code sent to `mobile` and follows the "处理中" page's refresh; the return
    // address it reaches (path and query) and that page.
    std::pair<std::string, std::string> pay(const std::string& ticket, const std::string& mobile) {
        auto confirmed = confirm(ticket, server_.lastSmsCode(mobile));
        if (!confirmed || confirmed->status != 303) return {};
        auto processing = web().Get(confirmed->get_header_value("Location").c_str());
        std::smatch refresh;
        if (!processing ||
            !std::regex_search(processing->body, refresh,
                               std::regex("http-equiv=\"refresh\" content=\"1;url=([^\"]+)\""))) {
            return {};
        }
        const std::string address = refresh[1].str();
        auto result = web().Get(address.c_str());
        return {address, result ? result->body : ""};
    }

    httplib::SSLClient& web() {
        if (!web_) web_ = plainClient(server_);
        return *web_;
    }

private:
    const TestServer& server_;
    const SandboxClient& client_;
    std::unique_ptr<httplib::SSLClient> web_;
};

}  // namespace sandbox::testing
