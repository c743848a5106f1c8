#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Geometry.h"

// A scripted walk through the app for the headless tour: a JSON file
//   {"name": "default", "steps": [ step, ... ]}
// where each step is an object with one action:
//   {"wait": "idle"}                 run until nothing is ready and no request is in flight
//   {"wait": 1.5}                    let 1.5 seconds pass (timers fire), then wait for idle
//   {"tap": "登录"}                  tap the front-most visible view showing this text
//   {"tap": [187, 400]}              tap a point (window points)
//   {"doubleTap": "实付:500.00元"}   two taps on the same point (found once, as a tap finds
//                                    it) 0.12 s apart, the app and its requests running in
//                                    between without waiting for idle; also [x, y]
//   {"doubleTap": "5元", "gap": 0.3}  ... the second tap 0.3 s after the first
//   {"type": "13800000000"}          type into the focused text field
//   {"type": "123456", "into": "登录密码"}  tap the field showing that text (or placeholder) first
//   {"key": "return" | "backspace"}  a key for the focused text field
//   {"scroll": [0, 300], "at": [187, 400]}  wheel-scroll the scroll view under the point
//   {"drag": [[187, 500], [187, 200]]}      a finger drag from one point to another
//   {"background": true}             the app goes to the background and comes back
//   {"show": "Identifier", "storyboard": "Main"}  present the storyboard scene
//   {"push": "Identifier", "storyboard": "Main"}  push it onto the navigation stack showing
//   {"snapshot": "01-login"}         paint the window into <out>/01-login.png
//   {"expect": "52,380.50"}          a visible view shows exactly this text (as a tap finds it)
//   {"expect": "收款中", "within": 5}   ... within 5 seconds (default 3); the tour stops
//                                    naming the text when it does not show in time
//   {"expect": "6个月", "legible": true}  ... and it shows whole: not cut to its label, not
//                                    standing out of it, no other text over it
//   {"fault": "pay/withdrawToLianLian.htm", "status": 502, "body": "<html>…</html>"}
//                                    the Sandbox answers the path's next request so (its
//                                    control path; "actFirst": true lets the path act first,
//                                    "drop": true closes the connection instead)
// A step that touches the screen (tap, doubleTap, type with "into", scroll, drag) first lets
// the views that animations move come to rest and a page in transition (an animated push, pop,
// presentation or dismissal) arrive, as a user looks before touching: a moving view takes no
// touch, and neither does a window while a page of it is in transition. Only a double tap's
// second tap comes without waiting.
// Any step may carry "optional": true: when it cannot run (its text is not on screen) the
// tour notes it and goes on instead of stopping. An expect step is a check: keep it
// not optional, so a screen that comes up without its data fails the tour.
//
// Every snapshot's texts are checked as a user reads them (platform::readingFaultsOnScreen);
// what is found goes into <out>/text-findings.txt. Two more members of the tour say what follows:
//   "textCheck": "report"            the tour goes on (the default); "fail": it fails at its end
//                                    when anything was found
//   "acceptedTextFindings": [{"snapshot": "08g0-red-packet-chooser", "text": "¥ 1",
//                             "reason": "..."}]
//                                    findings of that text on that snapshot are accepted, for the
//                                    reason given: a layout that the screen's own design requires
struct TourStep {
    enum class Kind {
        WaitIdle,
        Wait,
        Tap,
        DoubleTap,
        Type,
        Key,
        Scroll,
        Drag,
        Background,
        Show,
        Push,
        Snapshot,
        Expect,
        Fault
    };

    Kind kind = Kind::WaitIdle;
    std::string text;    // Tap and DoubleTap (by text), Type, Key, Show and Push (identifier),
                         // Snapshot (name), Expect, Fault (the path)
    std::string target;  // Type: the field to tap first; Show and Push: the storyboard
    std::optional<platform::Point> point;  // Tap and DoubleTap at a point, Scroll at, Drag from
    platform::Point vector;                // Scroll by, Drag to
    double seconds = 0;                    // Wait; Expect: how long the text may take;
                                           // DoubleTap: the gap between the taps
    platform::Value fault;                 // Fault: the answer the Sandbox is to give
    bool optional = false;
    bool legible = false;     // Expect: the text must also show whole
    std::string description;  // the step as written, for messages
};

// A finding of the text check that a tour accepts, and why.
struct AcceptedTextFinding {
    std::string snapshot;
    std::string text;
    std::string reason;
};

struct TourScript {
    enum class TextCheck { Report, Fail };

    std::string name;
    std::vector<TourStep> steps;
    TextCheck textCheck = TextCheck::Report;
    std::vector<AcceptedTextFinding> acceptedTextFindings;

    // Throws std::runtime_error naming the step that is not understood.
    static TourScript parse(const platform::Value& json);
    static TourScript load(const std::filesystem::path& path);
};
