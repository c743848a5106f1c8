/*
 * Reads a tour from a JSON file into a TourScript. load reads the file, and parse turns each entry
 * of "steps" into a TourStep through parseStep. It then reads the text-check mode and the accepted
 * text findings, which may only name snapshots the steps take. Each step is recognised by the
 * first action key it holds. Every malformed value throws std::runtime_error naming the step's
 * number and JSON, with the file's path in front when loaded.
 */
#include "App/TourScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using platform::Value;

// Each step already starts once the app is idle (its requests answered), so a text that is
// still missing after this long is not coming.
constexpr double kDefaultExpectWithin = 3;
// Where a scroll step scrolls when it does not say.
constexpr platform::Point kScrollAt{187.5, 400};
// A double tap's two taps are this far apart, as a quick finger taps.
constexpr double kDefaultDoubleTapGap = 0.12;

// Accepts exactly two numbers, so [10, 20] gives the point (10, 20), while [10] or ["a", 2]
// throws.
platform::Point pointOf(const Value& value, const std::string& step) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error("tour step " + step + ": expected a point [x, y]");
    return {value[0].get<double>(), value[1].get<double>()};
}

// The digits of a gesture: points of the 3-by-3 grid, none twice (a finger passing a point
// again does not count it again).
bool isPattern(const std::string& digits) {
    // An empty pattern is refused, since a gesture touches at least one point.
    if (digits.empty()) return false;
    for (size_t i = 0; i < digits.size(); ++i) {
        // find returns the first index of the digit, so a later repeat fails: for "121", at i = 2
        // find('1') gives 0, not 2.
        if (digits[i] < '1' || digits[i] > '9' || digits.find(digits[i]) != i) return false;
    }
    return true;
}

std::string textOf(const Value& value, const std::string& step) {
    if (!value.is_string()) throw std::runtime_error("tour step " + step + ": expected a text");
    return value.get<std::string>();
}

TourStep parseStep(const Value& json, size_t index) {
    // Steps are numbered from one in messages, so the first step reads "#1 {...}".
    const std::string where = "#" + std::to_string(index + 1) + " " + json.dump();
    if (!json.is_object()) throw std::runtime_error("tour step " + where + ": not an object");
    TourStep step;
    // The step's whole JSON names it in skip messages, errors and the result's skipped list.
    step.description = json.dump();
    step.optional = json.value("optional", false);
    using Kind = TourStep::Kind;
    // The action keys are tried in this order and the first one present wins; other action keys in
    // the same object are ignored, so {"tap": ..., "type": ...} is a tap.
    if (json.contains("wait")) {
        const Value& wait = json["wait"];
        if (wait.is_number()) {
            step.kind = Kind::Wait;
            step.seconds = wait.get<double>();
            if (step.seconds < 0) throw std::runtime_error("tour step " + where + ": negative wait");
        } else if (wait == "idle") {
            step.kind = Kind::WaitIdle;
        } else {
            throw std::runtime_error("tour step " + where + ": wait takes \"idle\" or seconds");
        }
    } else if (json.contains("tap") || json.contains("doubleTap")) {
        // When both keys are present, doubleTap wins.
        const bool twice = json.contains("doubleTap");
        step.kind = twice ? Kind::DoubleTap : Kind::Tap;
        const Value& target = json[twice ? "doubleTap" : "tap"];
        // The target is a point, an object holding only "image" or only "switch", or else a text;
        // {"switch": ...} under doubleTap falls through to the error below.
        if (target.is_array()) {
            step.point = pointOf(target, where);
        } else if (target.is_object() && target.size() == 1 && target.contains("image")) {
            step.image = textOf(target["image"], where);
            if (step.image.empty()) throw std::runtime_error("tour step " + where + ": an image has a name");
        } else if (target.is_object() && target.size() == 1 && target.contains("switch") && !twice) {
            step.switchBeside = textOf(target["switch"], where);
            if (step.switchBeside.empty())
                throw std::runtime_error("tour step " + where + ": a switch is found by its text");
        } else if (target.is_object()) {
            throw std::runtime_error("tour step " + where +
                                     ": expected {\"image\": NAME} or {\"switch\": TEXT}");
        } else {
            step.text = textOf(target, where);
        }
        // The gap becomes the wait between the two taps, and zero is allowed.
        if (twice) {
            step.seconds = kDefaultDoubleTapGap;
            if (json.contains("gap")) {
                if (!json["gap"].is_number() || json["gap"].get<double>() < 0)
                    throw std::runtime_error("tour step " + where + ": gap takes seconds");
                step.seconds = json["gap"].get<double>();
            }
        }
    } else if (json.contains("type")) {
        step.kind = Kind::Type;
        step.text = textOf(json["type"], where);
        if (json.contains("into")) step.target = textOf(json["into"], where);
    } else if (json.contains("key")) {
        step.kind = Kind::Key;
        step.text = textOf(json["key"], where);
        if (step.text != "return" && step.text != "backspace")
            throw std::runtime_error("tour step " + where + ": key is \"return\" or \"backspace\"");
    } else if (json.contains("scroll")) {
        step.kind = Kind::Scroll;
        step.vector = pointOf(json["scroll"], where);
        // The scroll value is the wheel vector, not a place; where it lands is "at" or kScrollAt.
        step.point = json.contains("at") ? pointOf(json["at"], where) : kScrollAt;
    } else if (json.contains("scrollTo")) {
        step.kind = Kind::ScrollTo;
        step.text = textOf(json["scrollTo"], where);
        if (step.text.empty()) throw std::runtime_error("tour step " + where + ": scrollTo takes a text");
        step.point = json.contains("at") ? pointOf(json["at"], where) : kScrollAt;
    } else if (json.contains("drag")) {
        step.kind = Kind::Drag;
        const Value& drag = json["drag"];
        if (!drag.is_array() || drag.size() < 2)
            throw std::runtime_error("tour step " + where + ": drag takes two points or more");
        // Each point is checked, so one bad point rejects the whole drag.
        for (const Value& point : drag) step.path.push_back(pointOf(point, where));
    } else if (json.contains("pattern")) {
        step.kind = Kind::Pattern;
        step.text = textOf(json["pattern"], where);
        if (!isPattern(step.text))
            throw std::runtime_error("tour step " + where + ": a pattern is digits 1 to 9, each once");
    } else if (json.contains("background")) {
        step.kind = Kind::Background;
        const Value& away = json["background"];
        if (away.is_number()) {
            step.seconds = away.get<double>();
            if (step.seconds < 0) throw std::runtime_error("tour step " + where + ": negative time away");
        } else if (away != true) {
            throw std::runtime_error("tour step " + where + ": background takes true or seconds");
        }
    } else if (json.contains("show") || json.contains("push")) {
        const bool push = json.contains("push");
        step.kind = push ? Kind::Push : Kind::Show;
        step.text = textOf(json[push ? "push" : "show"], where);
        // A scene without "storyboard" is looked up in "Main".
        step.target = json.contains("storyboard") ? textOf(json["storyboard"], where) : std::string("Main");
    } else if (json.contains("snapshot")) {
        step.kind = Kind::Snapshot;
        step.text = textOf(json["snapshot"], where);
        // The name becomes <out>/<name>.png when the snapshot is saved, so a name with a slash or
        // ".." is refused rather than written elsewhere.
        if (step.text.empty() || step.text.find('/') != std::string::npos ||
            step.text.find("..") != std::string::npos)
            throw std::runtime_error("tour step " + where + ": a snapshot name is a plain file name");
    } else if (json.contains("expect")) {
        step.kind = Kind::Expect;
        step.text = textOf(json["expect"], where);
        if (step.text.empty()) throw std::runtime_error("tour step " + where + ": expect takes a text");
        // Three seconds unless "within" says otherwise; within 0 looks once and fails at once if
        // the text is absent.
        step.seconds = kDefaultExpectWithin;
        if (json.contains("within")) {
            if (!json["within"].is_number() || json["within"].get<double>() < 0)
                throw std::runtime_error("tour step " + where + ": within takes seconds");
            step.seconds = json["within"].get<double>();
        }
        if (json.contains("legible")) {
            if (!json["legible"].is_boolean())
                throw std::runtime_error("tour step " + where + ": legible takes true or false");
            step.legible = json["legible"].get<bool>();
        }
    } else if (json.contains("fault")) {
        step.kind = Kind::Fault;
        step.text = textOf(json["fault"], where);
        // Only the keys given go into the fault object, which setFault sends as form fields beside
        // the path.
        step.fault = Value::object();
        if (json.contains("status")) {
            // An integer is required, so 503 passes but 503.0 or "503" throws.
            if (!json["status"].is_number_integer())
                throw std::runtime_error("tour step " + where + ": status takes an HTTP status");
            step.fault["status"] = json["status"];
        }
        if (json.contains("body")) step.fault["body"] = textOf(json["body"], where);
        // actFirst and drop are copied only when the step names them.
        for (const char* flag : {"actFirst", "drop"}) {
            if (json.contains(flag)) step.fault[flag] = json.value(flag, false);
        }
    } else {
        throw std::runtime_error("tour step " + where + ": no known action");
    }
    return step;
}

TourScript::TextCheck parseTextCheck(const Value& json) {
    // A tour without "textCheck" gets Report.
    if (!json.contains("textCheck")) return TourScript::TextCheck::Report;
    if (json["textCheck"] == "report") return TourScript::TextCheck::Report;
    if (json["textCheck"] == "fail") return TourScript::TextCheck::Fail;
    // Any other value, including one that is not a string, throws.
    throw std::runtime_error("textCheck is \"report\" or \"fail\"");
}

// Each names a snapshot of the tour, a text and a reason: an acceptance nobody can trace back
// to a screen, or without its reason, would hide findings for good.
std::vector<AcceptedTextFinding> parseAccepted(const Value& json, const std::vector<TourStep>& steps) {
    std::vector<AcceptedTextFinding> accepted;
    if (!json.contains("acceptedTextFindings")) return accepted;
    const Value& list = json["acceptedTextFindings"];
    if (!list.is_array()) throw std::runtime_error("acceptedTextFindings is a list");
    for (const Value& entry : list) {
        const std::string where = "accepted text finding " + entry.dump();
        // Each of the three keys must hold a non-empty string; an entry that is not an object
        // fails on its first key.
        const auto field = [&](const char* key) {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string() ||
                entry[key].get<std::string>().empty())
                throw std::runtime_error(where + ": needs \"" + key + "\"");
            return entry[key].get<std::string>();
        };
        AcceptedTextFinding finding{field("snapshot"), field("text"), field("reason")};
        // The snapshot must be one the steps take, matched by exact name.
        const bool known = std::any_of(steps.begin(), steps.end(), [&](const TourStep& step) {
            return step.kind == TourStep::Kind::Snapshot && step.text == finding.snapshot;
        });
        if (!known)
            throw std::runtime_error(where + ": the tour takes no snapshot \"" + finding.snapshot + "\"");
        accepted.push_back(std::move(finding));
    }
    return accepted;
}

}  // namespace

TourScript TourScript::parse(const Value& json) {
    if (!json.is_object() || !json.contains("steps") || !json["steps"].is_array())
        throw std::runtime_error("a tour is an object with a \"steps\" array");
    TourScript script;
    // A tour without "name" is called "tour".
    script.name = json.value("name", std::string("tour"));
    // Steps are parsed in order, and the first bad one stops the parse.
    for (size_t i = 0; i < json["steps"].size(); ++i) script.steps.push_back(parseStep(json["steps"][i], i));
    script.textCheck = parseTextCheck(json);
    // Accepted findings are read after the steps because they are checked against the steps'
    // snapshot names.
    script.acceptedTextFindings = parseAccepted(json, script.steps);
    return script;
}

TourScript TourScript::load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the tour " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    // A file that does not parse gives no detail beyond naming the path.
    const auto json = platform::parseJsonContainer(text.str());
    if (!json) throw std::runtime_error("the tour " + path.string() + " is not JSON");
    try {
        return parse(*json);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}
