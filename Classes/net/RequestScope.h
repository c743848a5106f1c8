#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Classes/net/RequestSpinner.h"
#include "Platform/UIKit/Speaker.h"

// The requests a screen has on their way. A screen keeps one scope per kind of request as a
// member; when the screen goes, the scope goes and the completions of its pending requests never
// run, so a completion may use the screen (`this`) freely and needs no weak-pointer check.
//
//   RequestScope floors_{RequestScope::Policy::newestWins};
//   floors_.start([&](auto done) { APISDK::getAllProductsPageNum("1", "10", done); },
//                 [this](const Reply& result) { didGetPage(result); });
//
// `start` hands `send` a completion bound to the scope; `send` passes it to the request (an
// APISDK operation, ServerPost::send, RequestRoad::send). The policy decides what happens when
// requests overlap:
//   - together:   every request ends on its own;
//   - newestWins: once a newer request started, an older one's completion never runs (a refresh
//                 made stale by a newer one);
//   - oneAtATime: a start while a request is in flight is refused: nothing is sent and start
//                 returns false (an action that moves money or must not be sent twice).
// The request roads end every request exactly once, so a scope is never left "in flight" by a
// request that got lost.
//
// A request belongs to the screen whose code starts it (platform::speakerOfNewRequest: the
// screen a Spinner names, else the one whose answer or notification is handled, else the one in
// front), and so do its words: its spinner, and the toasts said as it ends (RequestRoad).
//
// A request started with a Spinner owns it: the scope holds it as the request starts and takes
// it down when the request ends (before its completion runs), when the scope cancels it and when
// the scope goes, but only while it is still what the HUD shows: a toast the road or another
// screen showed since stays its time. While the request is out, the spinner turns whenever its
// screen is in front (platform::HeldSpinner).
//
//   order_.start(send, [this](const Reply& reply) { didRequestOrder(reply); }, Spinner{"正在生成订单"});
class RequestScope {
public:
    enum class Policy { together, newestWins, oneAtATime };

    explicit RequestScope(Policy policy = Policy::together) : state_(std::make_shared<State>(policy)) {}
    // Dropping the state cancels what is pending and takes down its spinners.
    ~RequestScope() = default;
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

    // Starts a request: shows `spinner`, if any, and calls `send` with the completion to pass
    // on, which runs `completion` once, with whatever the request ends with, unless the scope
    // dropped it meanwhile. False, with nothing shown and `send` not called, when the policy
    // refuses the start.
    template <class Send, class Completion>
    bool start(Send&& send, Completion completion, std::optional<Spinner> spinner = std::nullopt) {
        if (state_->policy == Policy::oneAtATime && state_->inFlight > 0) return false;
        ++state_->inFlight;
        const uint64_t number = ++state_->newest;
        platform::Speaker speaker = platform::speakerOfNewRequest(
            spinner && spinner->screen ? *spinner->screen : std::weak_ptr<const platform::ViewController>());
        if (spinner) state_->spinners.try_emplace(number, *spinner, speaker);
        auto ticket = std::make_shared<Ticket>(state_, number);
        // The road records whose request it sends (platform::currentSpeaker).
        const platform::Speaking sending(std::move(speaker));
        std::forward<Send>(send)([ticket, completion = std::move(completion)](auto&&... ending) {
            if (ticket->close()) completion(std::forward<decltype(ending)>(ending)...);
        });
        return true;
    }

    // True while a request started here has not ended (and was not cancelled).
    bool inFlight() const { return state_->inFlight > 0; }
    // Drops every pending request: their completions never run, their spinners go. The scope
    // can start again.
    void cancel() { state_ = std::make_shared<State>(state_->policy); }

private:
    struct State {
        explicit State(Policy policy) : policy(policy) {}
        const Policy policy;
        uint64_t newest = 0;  // the number of the latest start
        int inFlight = 0;
        // The spinners of the pending requests that showed one, by the number of their start.
        std::map<uint64_t, ShownSpinner> spinners;
    };
    // One started request. Its completion may be called by a road only once; a second call is
    // ignored.
    class Ticket {
    public:
        Ticket(const std::shared_ptr<State>& state, uint64_t number) : state_(state), number_(number) {}
        // Ends the request and takes down its spinner: true when its completion is to run (the
        // scope lives, did not cancel it, and no newer request displaced it under newestWins).
        bool close() {
            if (ended_) return false;
            ended_ = true;
            const auto state = state_.lock();
            if (!state) return false;
            --state->inFlight;
            state->spinners.erase(number_);
            return state->policy != Policy::newestWins || number_ == state->newest;
        }

    private:
        std::weak_ptr<State> state_;
        uint64_t number_;
        bool ended_ = false;
    };

    std::shared_ptr<State> state_;
};
