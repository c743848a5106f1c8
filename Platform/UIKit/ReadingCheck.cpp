#include "Platform/UIKit/ReadingCheck.h"

#include <limits>
#include <memory>
#include <optional>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/TextFit.h"
#include "Platform/UIKit/Window.h"

namespace platform {

namespace {

// Less than this of a crossing or of a cut, in points, is antialiasing.
constexpr double kTolerance = 1;
// A view this opaque or more hides what lies behind it.
constexpr double kOpaque = 0.99;
constexpr double kFar = std::numeric_limits<double>::max() / 4;
const Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};

struct Axes {
    bool x = false;
    bool y = false;
};

// The ways a view moves its content past its bounds for the user to see: a scroll view whose
// content (with its insets) is larger than it or that is scrolled, and a marquee's text.
Axes scrollingAxes(const View& view) {
    if (dynamic_cast<const MarqueeLabel*>(&view)) return {true, false};
    const auto* scroll = dynamic_cast<const ScrollView*>(&view);
    if (!scroll) return {};
    const Rect bounds = scroll->bounds();
    const EdgeInsets inset = scroll->contentInset();
    const Size content = scroll->contentSize();
    return {content.width + inset.left + inset.right > bounds.width() + 0.5 || bounds.x() != -inset.left,
            content.height + inset.top + inset.bottom > bounds.height() + 0.5 || bounds.y() != -inset.top};
}

// `rect` cut to `by` along the axes asked for only.
Rect clippedAlong(const Rect& rect, const Rect& by, bool x, bool y) {
    const double left = x ? std::max(rect.minX(), by.minX()) : rect.minX();
    const double right = x ? std::min(rect.maxX(), by.maxX()) : rect.maxX();
    const double top = y ? std::max(rect.minY(), by.minY()) : rect.minY();
    const double bottom = y ? std::min(rect.maxY(), by.maxY()) : rect.maxY();
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool crosses(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width() > kTolerance && both.height() > kTolerance;
}

bool covers(const Rect& cover, const Rect& rect) {
    return cover.insetBy(-kTolerance, -kTolerance).contains(rect);
}

struct ShownText {
    const Label* label = nullptr;
    size_t order = 0;         // in the order views are painted
    size_t layer = 0;         // the window's subview holding it, or the window
    Rect visible;             // what the clipping views let show
    Rect unforgiven;          // the same, less what scrolling forgives
    std::vector<Rect> words;  // where its letters stand
    std::vector<Rect> shown;  // the part of each that shows
    Rect shownUnion;
};

struct OpaqueView {
    size_t order = 0;
    Rect rect;  // the part that shows
};

// Collects the texts and opaque views of a window in painting order, with what clips them.
class ScreenWalk {
public:
    explicit ScreenWalk(const Window& window) {
        const Rect screen = window.bounds();
        const auto& layers = window.subviews();
        // Texts right on the window share the window's layer.
        const size_t windowLayer = layers.size();
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            const bool text = dynamic_cast<const Label*>(layers[layer].get()) != nullptr;
            visit(*layers[layer], text ? windowLayer : layer, screen, screen, 1);
        }
    }

    std::vector<ShownText> texts;
    std::vector<OpaqueView> opaque;

private:
    void visit(const View& view, size_t layer, Rect visible, Rect unforgiven, double opacity) {
        if (view.isHidden() || view.alpha() < 0.01) return;
        opacity *= view.alpha();
        const size_t order = order_++;
        const Rect rect = view.convertRectToView(view.bounds(), nullptr);
        if (opacity >= kOpaque && view.backgroundColor().alpha() >= kOpaque) {
            const Rect shows = rect.intersection(visible);
            if (!shows.isEmpty()) opaque.push_back({order, shows});
        }
        if (const auto* label = dynamic_cast<const Label*>(&view); label && !label->text().empty()) {
            ShownText text{label, order, layer, visible, unforgiven, {}, {}, {}};
            // A label that clips cuts its own letters too: it is clipped before they are drawn.
            if (view.clipsToBounds()) {
                text.visible = visible.intersection(rect);
                text.unforgiven = unforgiven.intersection(rect);
            }
            texts.push_back(std::move(text));
        }
        if (view.subviews().empty()) return;
        // What this view scrolls out of its bounds is out of view; what it or the views around
        // it clip across the way it scrolls is cut.
        const Axes scrolls = scrollingAxes(view);
        unforgiven = clippedAlong(kEverywhere, unforgiven, !scrolls.x, !scrolls.y);
        if (view.clipsToBounds()) {
            visible = visible.intersection(rect);
            unforgiven = clippedAlong(unforgiven, rect, !scrolls.x, !scrolls.y);
        }
        if (visible.isEmpty()) return;
        for (const auto& subview : view.subviews()) visit(*subview, layer, visible, unforgiven, opacity);
    }

    size_t order_ = 0;
};

// Whether an opaque view painted after the text of `order` hides all of `rect`.
bool hiddenBehind(const std::vector<OpaqueView>& opaque, size_t order, const Rect& rect) {
    for (const auto& view : opaque) {
        if (view.order > order && covers(view.rect, rect)) return true;
    }
    return false;
}

// What of `part` shows past the opaque views painted after the text of `order`: none when one
// covers it, less the strip along an edge that one covers end to end (a band over the status
// bar hides the tops of the letters scrolled under it). A view over the middle of it leaves it
// whole, for a part stands for its letters only as one box.
Rect uncoveredPart(const std::vector<OpaqueView>& opaque, size_t order, Rect part) {
    for (bool trimmed = true; trimmed && !part.isEmpty();) {
        trimmed = false;
        for (const auto& view : opaque) {
            if (view.order <= order || !crosses(view.rect, part)) continue;
            if (covers(view.rect, part)) return {};
            const Rect& cover = view.rect;
            const bool acrossX =
                cover.minX() - kTolerance <= part.minX() && cover.maxX() + kTolerance >= part.maxX();
            const bool acrossY =
                cover.minY() - kTolerance <= part.minY() && cover.maxY() + kTolerance >= part.maxY();
            Rect rest;
            if (acrossX && cover.minY() - kTolerance <= part.minY())
                rest = {part.minX(), cover.maxY(), part.width(), part.maxY() - cover.maxY()};
            else if (acrossX && cover.maxY() + kTolerance >= part.maxY())
                rest = {part.minX(), part.minY(), part.width(), cover.minY() - part.minY()};
            else if (acrossY && cover.minX() - kTolerance <= part.minX())
                rest = {cover.maxX(), part.minY(), part.maxX() - cover.maxX(), part.height()};
            else if (acrossY && cover.maxX() + kTolerance >= part.maxX())
                rest = {part.minX(), part.minY(), cover.minX() - part.minX(), part.height()};
            else
                continue;
            part = rest;
            trimmed = true;
        }
    }
    return part;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The sides at which `letters` stand out of `room`, for a message: "right", "top and bottom".
std::string sidesOut(const Rect& letters, const Rect& room) {
    std::vector<const char*> sides;
    if (room.minY() - letters.minY() > kTolerance) sides.push_back("top");
    if (letters.maxY() - room.maxY() > kTolerance) sides.push_back("bottom");
    if (room.minX() - letters.minX() > kTolerance) sides.push_back("left");
    if (letters.maxX() - room.maxX() > kTolerance) sides.push_back("right");
    std::string out;
    for (size_t i = 0; i < sides.size(); ++i)
        out += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + std::string(sides[i]);
    return out;
}

// Characters of the text that a clipping view, or the screen's edge, keeps from showing.
std::optional<std::string> clipFault(const ShownText& text, const Rect& screen) {
    for (const Rect& word : text.words) {
        const std::string sides = sidesOut(word, text.unforgiven);
        if (sides.empty()) continue;
        const std::string offScreen = sidesOut(word, screen);
        return quoted(text.label->text()) + (offScreen.empty()
                                                 ? " is clipped at its " + sides + " by a view that clips it"
                                                 : " runs off the screen at its " + offScreen);
    }
    return std::nullopt;
}

std::vector<std::string> statusBarFaults(const ShownText& text, const Rect& screen) {
    const struct {
        Rect box;
        const char* what;
    } items[] = {
        {statusBarClockBox(screen.width()).offsetBy(screen.minX(), screen.minY()), "clock"},
        {statusBarBatteryBox(screen.width()).offsetBy(screen.minX(), screen.minY()), "battery"},
    };
    std::vector<std::string> faults;
    for (const auto& item : items) {
        for (const Rect& word : text.shown) {
            if (!crosses(word, item.box)) continue;
            faults.push_back(quoted(text.label->text()) + " is drawn under the status bar's " + item.what);
            break;
        }
    }
    return faults;
}

// Whether the letters of `front` meet those of `behind` where nothing opaque between hides them.
bool lettersCross(const ShownText& behind, const ShownText& front, const std::vector<OpaqueView>& opaque) {
    if (!crosses(behind.shownUnion, front.shownUnion)) return false;
    for (const Rect& a : behind.shown) {
        for (const Rect& b : front.shown) {
            if (crosses(a, b) && !hiddenBehind(opaque, behind.order, a.intersection(b))) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ReadingFault> readingFaultsOnScreen(const Window& window) {
    ScreenWalk walk(window);
    const Rect screen = window.bounds();
    std::vector<ShownText> texts;
    for (ShownText& text : walk.texts) {
        if (text.label->bounds().isEmpty()) {
            // The renderer draws nothing of a label without room: none of its characters show.
            const Point origin = text.label->convertRectToView(text.label->bounds(), nullptr).origin;
            if (text.visible.contains(origin)) texts.push_back(std::move(text));
            continue;
        }
        text.words = shownLetterBoxes(*text.label);
        for (const Rect& word : text.words) {
            Rect part = uncoveredPart(walk.opaque, text.order, word.intersection(text.visible));
            if (part.width() <= kTolerance || part.height() <= kTolerance) part = {};
            text.shown.push_back(part);
            text.shownUnion = text.shownUnion.unionWith(part);
        }
        if (!text.shownUnion.isEmpty()) texts.push_back(std::move(text));
    }

    std::vector<ReadingFault> faults;
    const auto add = [&faults](const ShownText& text, std::string message) {
        faults.push_back({text.label->text(), std::move(message)});
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const ShownText& text = texts[i];
        if (text.label->bounds().isEmpty()) {
            const Size size = text.label->bounds().size;
            add(text, quoted(text.label->text()) + " is not drawn: its label is " +
                          std::to_string(int(size.width)) + " × " + std::to_string(int(size.height)) +
                          " points");
            continue;
        }
        // TextFit's judgement of the text in its own label (cut, lines beyond its height): with
        // the label as the layer, no other text is looked at; those are looked at letter by
        // letter below.
        for (std::string& message : readingFaults(*text.label, *text.label)) add(text, std::move(message));
        if (auto message = clipFault(text, screen)) add(text, std::move(*message));
        for (std::string& message : statusBarFaults(text, screen)) add(text, std::move(message));
        for (size_t j = 0; j < i; ++j) {
            const ShownText& behind = texts[j];
            if (behind.layer == text.layer && lettersCross(behind, text, walk.opaque))
                add(text, quoted(text.label->text()) + " lies over " + quoted(behind.label->text()));
        }
    }
    return faults;
}

}  // namespace platform
