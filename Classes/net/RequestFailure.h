#pragma once

// Why a request ended without an answer the caller can read, and whether the user has already
// been told. Part of every request's ending (Reply).
struct RequestFailure {
    enum class Reason {
        timeout,      // the request's time ran out
        connection,   // no route, refused, reset, nothing received; or no network to send on
        tls,          // the handshake failed or the certificate was not trusted
        other,        // the request could not be sent at all
        lost,         // the transport dropped the request without an ending (it went away)
        serverError,  // HTTP status 500 or above, whatever the body says
        unreadable,   // the answer is no JSON object with at least one entry, or holds a
                      // figure beyond what the client computes with (AnswerFigures)
        serverFault,  // the envelope's `success` 5, 7 or 8
        notLoggedIn,  // `success` 6 with `logined` other than 0
        sessionGone,  // `success` 6 with `logined` 0 or missing: the session was cleared
    };

    Reason reason = Reason::other;
    // True when the road has shown a toast for it ("系统忙，请稍后再试", "服务端异常" or
    // "您还未登录"), which replaced any spinner. False when nothing was shown: a lost session
    // (nothing is said), or a request whose caller asked to show its own messages.
    bool toastShown = false;

    // True when the server's answer never arrived (as opposed to an answer that is no use).
    bool noAnswer() const {
        return reason == Reason::timeout || reason == Reason::connection || reason == Reason::tls ||
               reason == Reason::other || reason == Reason::lost;
    }

    bool operator==(const RequestFailure&) const = default;
};

// How a request that moves money ended when the server may have acted and nothing the client
// can read says whether it did: the request went out and then its answer did not come (a
// time-out, the connection lost), came as HTTP 5xx, or could not be read. Neither a success nor
// a failure: nothing was shown, and the screen asks the server how things stand (the balance,
// the order, the records) before anything can be sent again.
struct UnknownOutcome {
    RequestFailure::Reason cause = RequestFailure::Reason::other;  // what became of the answer

    bool operator==(const UnknownOutcome&) const = default;
};
