#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/HttpClient.h"

namespace platform {

// A scripted HttpClient for tests: records every request and answers from a script.
// Asynchronous answers arrive on the main RunLoop after their delay on the process clock (the
// manual clock in tests), so a test moves time to let them come. Blocking calls answer at once.
//
// A pattern names the requests an answer is for: a request matches when its address, without
// query and fragment, equals the pattern or ends with "/" followed by it ("user/login.htm"
// matches "https://host/api/user/login.htm"). The empty pattern matches every request.
class FakeHttpClient final : public HttpClient {
public:
    struct Answer {
        int status = 200;
        std::string body;
        HttpError error = HttpError::None;
        std::string errorText;
        // How long the server takes. Longer than the request's timeout (or, for an answer
        // that went out, its answer time-out): the request fails with HttpError::Timeout once
        // that has passed.
        Duration delay{};
        HttpHeaders headers;
        // For a failure: whether the request went out before it (see HttpResponse::sent). A
        // time-out of a late answer went out.
        bool sent = true;

        // A redirect to `location` (a followed one is not played: the web view follows
        // redirects itself).
        static Answer redirect(std::string location, int status = 302);

        static Answer ok(std::string body, int status = 200);
        static Answer failure(HttpError error, std::string text = {});
        // A failure before anything of the request went out (a refused connection, say).
        static Answer unsent(HttpError error, std::string text = {});
        Answer after(Duration by) const;
    };
    using Responder = std::function<Answer(const HttpRequest&)>;

    // Answers every matching request from now on; a later rule for an overlapping pattern
    // takes precedence.
    void respond(std::string pattern, Answer answer);
    void respond(std::string pattern, Responder responder);
    // Answers the next matching request only. One-time answers come before the rules, in the
    // order they were given.
    void respondOnce(std::string pattern, Answer answer);
    // The answer for a request nothing matches; by default a connection error before anything
    // was sent, as if the server were unreachable.
    void setDefaultAnswer(Answer answer);

    std::vector<HttpRequest> requests() const;
    std::vector<HttpRequest> requestsTo(std::string_view pattern) const;
    // The latest request; a default request when there was none.
    HttpRequest lastRequest() const;
    size_t requestCount() const;
    void clearRequests();
    // Asynchronous answers not yet delivered.
    size_t pendingCount() const;

    void send(HttpRequest request, Completion completion) override;
    HttpResponse sendBlocking(const HttpRequest& request) override;

    static bool matches(std::string_view pattern, const std::string& url);

private:
    struct Rule {
        std::string pattern;
        Responder responder;
    };

    // Records the request and picks its answer, with the timeout applied.
    Answer answerFor(const HttpRequest& request);

    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::deque<std::pair<std::string, Answer>> once_;
    std::vector<Rule> rules_;
    Answer default_ = Answer::unsent(HttpError::Connection, "no scripted answer");
    std::shared_ptr<std::atomic<size_t>> pending_ = std::make_shared<std::atomic<size_t>>(0);
};

}  // namespace platform
