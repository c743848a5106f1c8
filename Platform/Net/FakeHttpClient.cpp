#include "Platform/Net/FakeHttpClient.h"

#include <algorithm>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

namespace {

HttpResponse responseOf(const FakeHttpClient::Answer& answer) {
    // An error other than None wins over status, body and headers. `sent` then picks between a
    // failure that may have reached the server and one known not to have.
    if (answer.error != HttpError::None) {
        return answer.sent ? HttpResponse::failure(answer.error, answer.errorText)
                           : HttpResponse::unsent(answer.error, answer.errorText);
    }
    HttpResponse response = HttpResponse::answer(answer.status, answer.body);
    response.headers = answer.headers;
    return response;
}

}  // namespace

FakeHttpClient::Answer FakeHttpClient::Answer::ok(std::string body, int status) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

FakeHttpClient::Answer FakeHttpClient::Answer::redirect(std::string location, int status) {
    Answer answer = ok({}, status);
    answer.headers.emplace_back("Location", std::move(location));
    return answer;
}

FakeHttpClient::Answer FakeHttpClient::Answer::failure(HttpError error, std::string text) {
    Answer answer;
    answer.status = 0;
    answer.error = error;
    // With no text given, the error's short name stands in, so failure(HttpError::Timeout) carries
    // "timeout".
    answer.errorText = text.empty() ? httpErrorName(error) : std::move(text);
    return answer;
}

FakeHttpClient::Answer FakeHttpClient::Answer::unsent(HttpError error, std::string text) {
    Answer answer = failure(error, std::move(text));
    answer.sent = false;
    return answer;
}

FakeHttpClient::Answer FakeHttpClient::Answer::after(Duration by) const {
    Answer answer = *this;
    answer.delay = by;
    return answer;
}

bool FakeHttpClient::matches(std::string_view pattern, const std::string& url) {
    if (pattern.empty()) return true;
    std::string_view address(url);
    // The address is cut at the first "?" or "#", so a pattern is never matched against query or
    // fragment text.
    address = address.substr(0, address.find_first_of("?#"));
    if (address == pattern) return true;
    // The "/" check before the suffix lets "login.htm" match ".../user/login.htm" but not
    // ".../userlogin.htm".
    return address.size() > pattern.size() && address.ends_with(pattern) &&
           address[address.size() - pattern.size() - 1] == '/';
}

void FakeHttpClient::respond(std::string pattern, Answer answer) {
    respond(std::move(pattern), [answer = std::move(answer)](const HttpRequest&) { return answer; });
}

void FakeHttpClient::respond(std::string pattern, Responder responder) {
    std::lock_guard lock(mutex_);
    rules_.push_back(Rule{std::move(pattern), std::move(responder)});
}

void FakeHttpClient::respondOnce(std::string pattern, Answer answer) {
    std::lock_guard lock(mutex_);
    once_.emplace_back(std::move(pattern), std::move(answer));
}

void FakeHttpClient::setDefaultAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    default_ = std::move(answer);
}

std::vector<HttpRequest> FakeHttpClient::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<HttpRequest> FakeHttpClient::requestsTo(std::string_view pattern) const {
    std::lock_guard lock(mutex_);
    std::vector<HttpRequest> found;
    for (const auto& request : requests_) {
        if (matches(pattern, request.url)) found.push_back(request);
    }
    return found;
}

HttpRequest FakeHttpClient::lastRequest() const {
    std::lock_guard lock(mutex_);
    return requests_.empty() ? HttpRequest{} : requests_.back();
}

size_t FakeHttpClient::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void FakeHttpClient::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

size_t FakeHttpClient::pendingCount() const {
    return *pending_;
}

FakeHttpClient::Answer FakeHttpClient::answerFor(const HttpRequest& request) {
    Responder responder;
    Answer answer;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        bool found = false;
        // One-time answers are searched from the front, so of two for the same request the one
        // given earlier is used first; erase removes only that one.
        for (auto it = once_.begin(); it != once_.end(); ++it) {
            if (matches(it->first, request.url)) {
                answer = std::move(it->second);
                once_.erase(it);
                found = true;
                break;
            }
        }
        if (!found) {
            // Rules are walked from the back so the newest matching rule wins. Only the responder
            // is copied while the lock is held.
            for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
                if (matches(it->pattern, request.url)) {
                    responder = it->responder;
                    break;
                }
            }
            if (!responder) answer = default_;
        }
    }
    // A responder may look at the fake itself, so it runs outside the lock.
    if (responder) answer = responder(request);
    // The fake has no connection to make: a request goes out at once, so an answer time-out
    // counts from the start, as the whole time-out does.
    Duration limit = request.timeout;
    // Example: timeout 10 s, answerTimeout 3 s and a sent answer with delay 5 s give a limit of 3
    // s, so the answer becomes a sent timeout failure delivered after 3 s. An unsent answer is
    // held to `timeout` alone.
    if (answer.sent && request.answerTimeout) limit = std::min(limit, *request.answerTimeout);
    if (answer.delay > limit) answer = Answer::failure(HttpError::Timeout, "timed out").after(limit);
    return answer;
}

void FakeHttpClient::send(HttpRequest request, Completion completion) {
    const Answer answer = answerFor(request);
    // The count rises before the delivery is posted and falls when it runs, even when the
    // completion is empty.
    ++*pending_;
    // The count is shared with the delivery so it stays valid if the fake goes first.
    auto deliver = [completion = std::move(completion), response = responseOf(answer), pending = pending_] {
        --*pending;
        if (completion) completion(response);
    };
    RunLoop& loop = RunLoop::main();
    if (answer.delay > Duration::zero()) {
        loop.postAfter(answer.delay, std::move(deliver));
    } else {
        loop.post(std::move(deliver));
    }
}

HttpResponse FakeHttpClient::sendBlocking(const HttpRequest& request) {
    // Records the request and applies the time limit just as send does, but returns at once
    // without waiting out the delay.
    return responseOf(answerFor(request));
}

}  // namespace platform
