#include "Classes/net/RequestRoad.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/common/AppNotifications.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/net/UnexpectedFailure.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Speaker.h"

using platform::HttpError;
using platform::HttpResponse;
using Reason = RequestFailure::Reason;

namespace RequestRoad {

namespace {

constexpr int kFirstServerError = 500;
constexpr int kFirstClientError = 400;

Reason reasonOf(HttpError error) {
    switch (error) {
        case HttpError::Timeout:
            return Reason::timeout;
        case HttpError::Connection:
            return Reason::connection;
        case HttpError::Tls:
            return Reason::tls;
        case HttpError::None:
        case HttpError::Other:
            break;
    }
    return Reason::other;
}

// The address without its query, which may hold a token.
std::string pathForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

// Hands the ending to the caller. An exception from the caller's handling of it (a computation
// on the answer that no check foresaw) ends there: the user sees the standard toast and the
// client goes on.
void deliver(const std::string& name, const Completion& completion, const Reply& reply) {
    try {
        completion(reply);
    } catch (const std::exception& error) {
        UnexpectedFailure::report("request " + name, error.what());
    } catch (...) {
        UnexpectedFailure::report("request " + name, "an exception of unknown type");
    }
}

// One request on its way. The transport holds it; whoever ends it first wins, and a transport
// that drops it unended makes its destructor end it as lost.
class Pending {
public:
    Pending(std::string name, Toasts toasts, Stakes stakes, std::optional<std::string> session,
            platform::Speaker speaker, Completion completion)
        : name_(std::move(name)),
          toasts_(toasts),
          stakes_(stakes),
          session_(std::move(session)),
          speaker_(std::move(speaker)),
          completion_(std::move(completion)),
          loop_(platform::RunLoop::mainShared()) {}
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    ~Pending() {
        if (!completion_) return;
        platform::Log::warning("request " + name_ + " was lost by the transport");
        if (auto loop = loop_.lock()) {
            loop->post([name = name_, toasts = toasts_, stakes = stakes_, speaker = speaker_,
                        completion = std::move(completion_)] {
                const platform::Speaking speaking(speaker);
                // Nothing says whether the request left before the transport went.
                Reply reply = stakes == Stakes::money ? Reply::ofUnknownOutcome({Reason::lost})
                                                      : Reply::ofFailure({Reason::lost, false});
                deliver(name, completion,
                        toasts == Toasts::standard ? act(std::move(reply)) : std::move(reply));
            });
        }
    }

    void end(const HttpResponse& response) {
        if (!completion_) return;
        Completion completion = std::move(completion_);
        completion_ = nullptr;
        if (!response.answered()) {
            platform::Log::warning("request " + name_ +
                                   " failed: " + platform::httpErrorName(response.error));
        } else if (response.status >= kFirstServerError) {
            platform::Log::warning("request " + name_ + " answered HTTP " + std::to_string(response.status));
        }
        Reply reply = read(response, stakes_);
        if ((reply.failed() || reply.outcomeUnknown()) && reply.failure().reason == Reason::unreadable) {
            platform::Log::warning("request " + name_ + ": the answer (HTTP " +
                                   std::to_string(response.status) +
                                   ") is no JSON object or holds a figure out of range");
        }
        if (reply.outcomeUnknown()) {
            platform::Log::warning("request " + name_ + " moves money and its outcome is unknown");
        }
        forgetEndedSession(reply, session_);
        // What is said while the ending is handled is the words of the request's screen.
        const platform::Speaking speaking(speaker_);
        deliver(name_, completion, toasts_ == Toasts::standard ? act(std::move(reply)) : std::move(reply));
    }

private:
    std::string name_;
    Toasts toasts_;
    Stakes stakes_;
    std::optional<std::string> session_;  // the login token the request carried
    platform::Speaker speaker_;           // whose request it is
    Completion completion_;
    std::weak_ptr<platform::RunLoop> loop_;
};

}  // namespace

void send(platform::HttpRequest request, Toasts toasts, Completion completion, Stakes stakes) {
    // A scope says whose request it starts; a request sent without one is the screen's whose code
    // sends it.
    const platform::Speaker* starting = platform::currentSpeaker();
    platform::Speaker speaker =
        starting && starting->request != 0 ? *starting : platform::speakerOfNewRequest();
    speaker.movesMoney = stakes == Stakes::money;
    auto pending =
        std::make_shared<Pending>(pathForLog(request.url), toasts, stakes, sessionCarriedBy(request),
                                  std::move(speaker), std::move(completion));
    platform::HttpClient::shared().send(std::move(request),
                                        [pending](const HttpResponse& response) { pending->end(response); });
}

Reply read(const HttpResponse& response, Stakes stakes) {
    const bool money = stakes == Stakes::money;
    if (!response.answered()) {
        const Reason reason = reasonOf(response.error);
        // Only what never left is a plain failure for a money action.
        if (money && response.sent) return Reply::ofUnknownOutcome({reason});
        return Reply::ofFailure({reason, false});
    }
    if (response.status >= kFirstServerError) {
        if (money) return Reply::ofUnknownOutcome({Reason::serverError}, response.body);
        return Reply::ofFailure({Reason::serverError, false}, response.body);
    }
    Reply reply = Reply::ofEnvelope(response.body);
    if (reply.failed()) {
        // A page where the envelope should be (a gateway's, say) tells nothing of what the server
        // behind it did; a client error (4xx) means the server took nothing.
        if (money && response.status < kFirstClientError)
            return Reply::ofUnknownOutcome({reply.failure().reason}, response.body);
        return reply;
    }
    const platform::ValueRef envelope = reply.envelope();
    switch (envelope["success"].intValue()) {
        case 5:
        case 7:
        case 8:
            return std::move(reply).asFailure({Reason::serverFault, false});
        case 6:
            return std::move(reply).asFailure(
                {envelope["msg"]["logined"].intValue() == 0 ? Reason::sessionGone : Reason::notLoggedIn,
                 false});
        default:
            return reply;
    }
}

std::optional<std::string> sessionCarriedBy(const platform::HttpRequest& request) {
    const auto stored = Session::loginToken();
    if (!stored) return std::nullopt;
    if (request.field("token") == stored) return stored;
    // The older endpoints carry it in the address's query, encoded.
    const std::string wanted = "token=" + platform::percentEncode(*stored);
    const std::string_view url(request.url);
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return std::nullopt;
    std::string_view pairs = url.substr(query + 1);
    pairs = pairs.substr(0, pairs.find('#'));
    for (size_t start = 0; start <= pairs.size();) {
        const size_t end = std::min(pairs.find('&', start), pairs.size());
        if (pairs.substr(start, end - start) == wanted) return stored;
        start = end + 1;
    }
    return std::nullopt;
}

void forgetEndedSession(const Reply& reply, const std::optional<std::string>& carried) {
    if (!reply.failed()) return;
    const Reason reason = reply.failure().reason;
    if (reason == Reason::sessionGone && carried && Session::loginToken() == carried) {
        Session::clearData();
    } else if (reason != Reason::notLoggedIn || Session::isLoggedIn()) {
        // A late end for a session already answered, or a live session the answer does not
        // touch.
        return;
    }
    // Answered once the request has ended, so that its screen has stopped (and taken down its
    // spinner) before the stacks change under it.
    platform::RunLoop::main().post(
        [] { platform::NotificationCenter::defaultCenter().post(AppNotification::sessionEnded); });
}

Reply act(Reply reply) {
    using platform::ProgressHUD;
    // The screen says what it does next; no failure toast invites the user to send again. Its
    // spinner, if any, is its own to take down (its scope does as the request ends): one that
    // shows now may be another request's.
    if (reply.outcomeUnknown()) return reply;
    if (!reply.failed()) return reply;
    switch (reply.failure().reason) {
        case Reason::sessionGone:
            // Nothing is said (the session was cleared as the answer came).
            return reply;
        case Reason::notLoggedIn:
            ProgressHUD::showErrorWithStatus(std::string(NetConnection::kNotLoggedIn));
            break;
        case Reason::serverFault:
            ProgressHUD::showErrorWithStatus(std::string(NetConnection::kServerFault));
            break;
        default:
            ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
            break;
    }
    return std::move(reply).withToastShown();
}

}  // namespace RequestRoad
