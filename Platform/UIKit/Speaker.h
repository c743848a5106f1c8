#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

class Responder;
class ViewController;

// Whose words the code that runs now says. A screen's request may end, or a notification reach
// a screen, while the user is on another page: what that code shows (a failure or refusal toast,
// a spinner) is the screen's, and belongs where the screen is, not over the page in front. The
// code that hands a request its ending says whose it is for as long as the ending is handled
// (Speaking); the progress HUD and the spinners held for requests read it.
struct Speaker {
    // The screen. Named but gone: the screen is gone for good, and nothing it says shows.
    std::weak_ptr<ViewController> screen;
    // Whether a screen was named at all: a request sent with no screen (at launch, or with no
    // window) speaks as the screen in front, as any code does.
    bool named = false;
    // The request whose words these are: the spinner its failure may replace is its own, and it
    // never takes another request's place. 0: the screen's own code (its loading and appearing,
    // a notification, the user's tap or typing), whose words show over any spinner.
    uint64_t request = 0;
    // The request moves money: its refusal or failure, heard while its form is covered, is said
    // once the form is in front again.
    bool movesMoney = false;

    // `screen`'s words, for no request.
    static Speaker of(const ViewController& screen);
};

// The words of the screen that `responder` (a view) is part of: the first controller up its
// responder chain; a speaker naming no screen when none is.
Speaker speakerOf(const Responder& responder);

// While it lives, the code that runs speaks as `speaker`; the innermost one counts.
class Speaking {
public:
    explicit Speaking(Speaker speaker);
    ~Speaking();
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// The speaker of the code that runs now, or null outside every Speaking.
const Speaker* currentSpeaker();

// Runs `call` as `screen`'s own code: a callback one screen hands another (a picker's choice, a
// form's "done") is the code of the screen that handed it, whichever screen calls it.
template <class Call>
void speakAs(const ViewController& screen, Call&& call) {
    const Speaking speaking(Speaker::of(screen));
    std::forward<Call>(call)();
}

// Posts `task` to run after `delay` as the code that posts it speaks: the end of a wait that a
// screen's code began (a pull's moment, a pause in typing, a page's marker) is still that screen's
// code, wherever the user has gone meanwhile.
TimerHandle postAfterSpeaking(Duration delay, std::function<void()> task);

// The speaker of a request being sent now, with a number of its own: `named`'s, when a screen is
// named; else the screen of the code that runs now (the ending or the notification it is sent
// from); else the screen in front, which a tap, typing or the screen's own appearance sends it
// from.
Speaker speakerOfNewRequest(const std::weak_ptr<const ViewController>& named = {});

// Whether `screen` is in front: on screen, or the screen in front on the key window (one that is
// being pushed is, from the moment it joins its stack), or a container showing it.
bool isInFront(const ViewController& screen);

// Whether `speaker`'s words may show now: it names no screen, or its screen is in front.
// Words said with no speaker show as the screen in front's.
bool speaksInFront(const Speaker& speaker);

}  // namespace platform
