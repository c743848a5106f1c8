/*
 * Turns a Spinner's description into a held spinner. `lookOf` maps its status, mask and place onto
 * a HeldSpinner look. The two ShownSpinner constructors pair that look with a speaker: a request's
 * own, or a plain wait's from `waitOf`.
 */
#include "Classes/net/RequestSpinner.h"

#include <utility>

#include "Platform/UIKit/ViewController.h"

namespace {

platform::HeldSpinner::Look lookOf(const Spinner& spinner) {
    return {spinner.status, spinner.mask,
            spinner.place == Spinner::Place::window ? platform::HeldSpinner::Place::window
                                                    : platform::HeldSpinner::Place::progressHUD};
}

platform::Speaker waitOf(const Spinner& spinner) {
    platform::Speaker speaker = platform::speakerOfNewRequest(
        spinner.screen.value_or(std::weak_ptr<const platform::ViewController>()));
    // A request number of 0 marks a wait that belongs to no request. RequestRoad::send treats a
    // current speaker with request 0 as none and picks a new one.
    speaker.request = 0;
    return speaker;
}

}  // namespace

Spinner Spinner::inWindow(std::string status) {
    Spinner spinner(std::move(status));
    spinner.place = Place::window;
    return spinner;
}

Spinner Spinner::of(const platform::ViewController& screen, std::string status) {
    Spinner spinner(std::move(status));
    spinner.screen =
        std::weak_ptr<const platform::ViewController>(screen.sharedSelf<platform::ViewController>());
    return spinner;
}

ShownSpinner::ShownSpinner(const Spinner& spinner) : held_(lookOf(spinner), waitOf(spinner)) {}

ShownSpinner::ShownSpinner(const Spinner& spinner, platform::Speaker speaker)
    : held_(lookOf(spinner), std::move(speaker)) {}
