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
//   {"tap": [187, 400]}              tap a point (window points; a negative coordinate counts
//                                    back from the right or the bottom edge, so [-19, 42] is
//                                    the right bar button on every screen size)
//   {"tap": {"image": "guanbi"}}     tap the front-most visible view showing that bundle image
//                                    (a close button's "×", which shows no text)
//   {"tap": {"switch": "手势密码"}}   tap the switch in the row of the text: in the table cell
//                                    that holds it, or outside a table one level with it; it
//                                    cannot run when that row has no switch
//   {"doubleTap": "实付:500.00元"}   two taps on the same point (found once, as a tap finds
//                                    it) 0.12 s apart, the app and its requests running in
//                                    between without waiting for idle; also [x, y]
//   {"doubleTap": "5元", "gap": 0.3}  ... the second tap 0.3 s after the first
//   {"type": "13800000000"}          type into the focused text field
//   {"type": "123456", "into": "登录密码"}  tap the field showing that text (or placeholder) first
//   {"key": "return" | "backspace"}  a key for the focused text field
//   {"scroll": [0, 300], "at": [187, 400]}  wheel-scroll the scroll view under the point
//                                    (at [187.5, 400] when no "at" is given)
//   {"scrollTo": "立即投资", "at": [187, 400]}  wheel-scroll the scroll view under the point
//                                    until a view showing the text stands whole in view (not at
//                                    all when it already does), as a user looks for it on a
//                                    smaller screen: down first, then back up; it cannot run
//                                    when neither way shows it
//   {"drag": [[187, 500], [187, 200]]}      a finger drag from one point to another; with more
//                                    points, one finger through them in order:
//   {"drag": [[87, 334], [187, 334], [287, 434]]}   down on the first, up on the last
//   {"pattern": "1236"}              draws the pattern on the gesture grid on screen: one finger
//                                    through its points by their digits (1 to 9, row by row),
//                                    wherever the grid stands on the screen's size
//   {"background": true}             the app goes to the background and comes back
//   {"background": 11}               ... after 11 seconds away on the app's clock (the one it
//                                    measures an absence with: the gesture lock's return)
//   {"show": "Identifier", "storyboard": "Main"}  present the storyboard scene
//   {"push": "Identifier", "storyboard": "Main"}  push it onto the navigation stack showing
//   {"snapshot": "01-login"}         paint the window into <out>/01-login.png
//   {"expect": "52,380.50"}          a visible view shows exactly this text (as a tap finds it)
//   {"expect": "收款中", "within": 5}   ... within 5 seconds (default 3); the tour stops
//                                    naming the text when it does not show in time
//   {"expect": "6个月", "legible": true}  ... and it reads whole, as the check of every snapshot
//                                    (below) reads it: the front-most label showing it has no
//                                    fault there, and no text lies over it
//   {"fault": "pay/withdrawToLianLian.htm", "status": 502, "body": "<html>…</html>"}
//                                    the Sandbox answers the path's next request so (its
//                                    control path; "actFirst": true lets the path act first,
//                                    "drop": true closes the connection instead)
// A step that touches the screen (tap, doubleTap, type with "into", scroll, drag, pattern) first lets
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
        ScrollTo,
        Drag,
        Pattern,
        Background,
        Show,
        Push,
        Snapshot,
        Expect,
        Fault
    };

    Kind kind = Kind::WaitIdle;
    std::string text;                      // Tap and DoubleTap (by text), Type, Key, ScrollTo, Show and Push
                                           // (identifier), Snapshot (name), Expect, Fault (the path),
                                           // Pattern (the digits)
    std::string target;                    // Type: the field to tap first; Show and Push: the storyboard
    std::string image;                     // Tap and DoubleTap by the image a view shows
    std::string switchBeside;              // Tap the switch that goes with this text
    std::optional<platform::Point> point;  // Tap and DoubleTap at a point, Scroll and ScrollTo at
    platform::Point vector;                // Scroll by
    std::vector<platform::Point> path;     // Drag through, two points or more
                                           // (points as written: see TourRunner::onScreen)
    double seconds = 0;                    // Wait; Expect: how long the text may take;
                                           // DoubleTap: the gap between the taps;
                                           // Background: the time away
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
