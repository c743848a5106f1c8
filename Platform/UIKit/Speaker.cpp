#include "Platform/UIKit/Speaker.h"

#include <atomic>
#include <utility>
#include <vector>

#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/Responder.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

namespace {

// The speakers of the code that runs, innermost last. Screens live on the main thread; another
// thread's code speaks for no screen.
std::vector<Speaker>& speakers() {
    thread_local std::vector<Speaker> stack;
    return stack;
}

uint64_t nextRequestNumber() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

Speaker Speaker::of(const ViewController& screen) {
    Speaker speaker;
    // Held weakly and only read: the speaker never changes its screen.
    speaker.screen = std::const_pointer_cast<ViewController>(screen.sharedSelf<ViewController>());
    speaker.named = true;
    return speaker;
}

Speaker speakerOf(const Responder& responder) {
    const Responder* current = &responder;
    std::shared_ptr<Responder> next;  // keeps the one looked at alive
    while (current) {
        if (const auto* screen = dynamic_cast<const ViewController*>(current)) return Speaker::of(*screen);
        next = current->nextResponder();
        current = next.get();
    }
    return {};
}

Speaking::Speaking(Speaker speaker) {
    speakers().push_back(std::move(speaker));
}

Speaking::~Speaking() {
    speakers().pop_back();
}

const Speaker* currentSpeaker() {
    const auto& stack = speakers();
    return stack.empty() ? nullptr : &stack.back();
}

TimerHandle postAfterSpeaking(Duration delay, std::function<void()> task) {
    const Speaker* now = currentSpeaker();
    if (!now) return RunLoop::main().postAfter(delay, std::move(task));
    // The screen's own code by then, no longer the ending of a request it was posted from.
    Speaker later = *now;
    later.request = 0;
    later.movesMoney = false;
    return RunLoop::main().postAfter(delay, [speaker = std::move(later), task = std::move(task)] {
        const Speaking speaking(speaker);
        task();
    });
}

Speaker speakerOfNewRequest(const std::weak_ptr<const ViewController>& named) {
    Speaker speaker;
    if (const auto screen = named.lock()) {
        speaker = Speaker::of(*screen);
    } else if (const Speaker* current = currentSpeaker(); current && current->named) {
        speaker.screen = current->screen;
        speaker.named = true;
    } else if (const auto front = detail::frontScreen().lock()) {
        speaker = Speaker::of(*front);
    }
    speaker.request = nextRequestNumber();
    return speaker;
}

bool isInFront(const ViewController& screen) {
    return screen.isOnScreen() || detail::isShownBy(detail::frontScreen(), screen);
}

bool speaksInFront(const Speaker& speaker) {
    if (!speaker.named) return true;
    const auto screen = speaker.screen.lock();
    return screen && isInFront(*screen);
}

}  // namespace platform
