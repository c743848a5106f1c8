#pragma once

#include <functional>
#include <memory>

#include "Platform/Net/HttpMessages.h"

namespace platform {

// The platform's HTTP client: form POST and GET, asynchronous or blocking, with a timeout per
// request. Asynchronous calls return at once and deliver the response on the main RunLoop as it
// was when the call was made (nothing is delivered when that loop is gone by then). Blocking
// calls hold the calling thread until the response is there.
//
// TLS certificates and host names are always checked; no implementation offers a way to turn
// that off.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void send(HttpRequest request, Completion completion) = 0;
    virtual HttpResponse sendBlocking(const HttpRequest& request) = 0;

    void post(std::string url, FormFields fields, Duration timeout, Completion completion);
    void get(std::string url, Duration timeout, Completion completion);
    HttpResponse postBlocking(std::string url, FormFields fields, Duration timeout);
    HttpResponse getBlocking(std::string url, Duration timeout);

    // The process-wide client, made on first use: a CurlHttpClient trusting the system store
    // plus the CA file of the installed configuration (the system store alone when no
    // configuration is installed yet). Tests get a FakeHttpClient from PlatformTestScope.
    static HttpClient& shared();
    static std::shared_ptr<HttpClient> sharedPtr();
    // Returns the client installed before (null when none was made yet).
    static std::shared_ptr<HttpClient> install(std::shared_ptr<HttpClient> client);
};

}  // namespace platform
