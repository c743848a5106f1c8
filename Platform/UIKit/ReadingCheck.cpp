#include "Platform/UIKit/ReadingCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "Platform/UIKit/HeightBands.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/TableContentForReading.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextFit.h"
#include "Platform/UIKit/ViewSearch.h"
#include "Platform/UIKit/Window.h"

namespace platform {

namespace {

// Less than this of a crossing, of a cut or of what a view hides, in points, is antialiasing.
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

// A scroll view that the user drags through its content. Not one that pages: its pages (a
// banner's pictures, tabs side by side) are each read when they show, as screens of their own;
// and not one whose scrolling is off.
const ScrollView* draggedThrough(const View& view) {
    const auto* scroll = dynamic_cast<const ScrollView*>(&view);
    if (!scroll || scroll->isPagingEnabled() || !scroll->isScrollEnabled()) return nullptr;
    return scroll;
}

// How far a scroll view's frame (`rect`, in window points) reaches below the screen's bottom
// (`screenEdges`, opened along the axes an outer scroll view moves it), or 0.
double reachBelowScreen(const Rect& rect, const Rect& screenEdges) {
    const double below = rect.maxY() - screenEdges.maxY();
    return below > kTolerance ? below : 0;
}

// What a scroll view brings into view of its content, in window points: from its least offset
// to its greatest plus its size, and wherever it stands now (past an edge, or set so in code).
Rect scrollRange(const ScrollView& scroll) {
    const Rect bounds = scroll.bounds();
    const Point low = scroll.minimumContentOffset(), high = scroll.maximumContentOffset();
    const double left = std::min(low.x, bounds.minX()), top = std::min(low.y, bounds.minY());
    const double right = std::max(high.x, bounds.minX()) + bounds.width();
    const double bottom = std::max(high.y, bounds.minY()) + bounds.height();
    return scroll.convertRectToView({left, top, right - left, bottom - top}, nullptr);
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

// `rect` whose extent along the axes asked for is `from`'s instead.
Rect extentAlong(const Rect& rect, const Rect& from, bool x, bool y) {
    const double left = x ? from.minX() : rect.minX();
    const double right = x ? from.maxX() : rect.maxX();
    const double top = y ? from.minY() : rect.minY();
    const double bottom = y ? from.maxY() : rect.maxY();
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

// Where a view stands, in two readings of the screen: as it shows now, and as it reads once
// the scroll views holding it are scrolled to it.
struct Place {
    Rect visible;     // what the clipping views let show now
    Rect unforgiven;  // the same, less what scrolling forgives (up to a scroll view's content ends)
    Rect reachable;   // what shows once scrolled to: the scroll views' content ends along the
                      // axes they scroll, what clips otherwise
    // The innermost scroll view scrolled through that holds it; none for what stands still.
    const View* home = nullptr;
    // The screen's edges where they clip it: the screen, opened along the axes of the scroll
    // views scrolled through that hold it.
    Rect screenEdges;
    // What of the scroll views' content that hold it ever comes into view: up to their
    // content's ends, less what stays below the screen, scrolled to the end, of one whose frame
    // reaches below the screen; everywhere for what stands still.
    Rect comesIntoView;
    // How far the scroll view holding it reaches below the screen (0 when it does not).
    double belowScreen = 0;
    size_t layer = 0;  // the window's subview holding it, or the window
    double opacity = 1;
    bool drawnNow = true;    // drawn now (else made for the reading only)
    bool atItsPlace = true;  // where it reads once scrolled to (a header held at the top is not)
};

struct ShownText {
    const Label* label = nullptr;
    size_t order = 0;  // in the order views are painted
    Place place;
    std::vector<Rect> words;     // where its letters stand
    std::vector<Rect> shown;     // the part of each that shows now
    std::vector<Rect> readable;  // the part of each that shows once scrolled to
    Rect shownUnion;
    Rect readableUnion;
    bool read = false;  // read as it stands once scrolled to (its own faults are judged)
};

struct OpaqueView {
    size_t order = 0;
    size_t layer = 0;
    const View* home = nullptr;
    Rect shows;  // the part that shows now
    Rect reads;  // the part that shows once scrolled to
};

// A scroll view scrolled through, and what of it the user can see.
struct Home {
    size_t end = 0;  // the painting order after all it holds
    Rect shows;      // the part of it that shows now
    Rect reaches;    // the part that an outer scroll view brings into view
};

// Collects the texts and opaque views of a window in painting order, with what clips them. A
// table scrolled through gives all its rows and section views (TableContentForReading), which
// live as long as the walk.
class ScreenWalk {
public:
    explicit ScreenWalk(Window& window) {
        const Rect screen = window.bounds();
        const auto& layers = window.subviews();
        // Texts right on the window share the window's layer.
        const size_t windowLayer = layers.size();
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            const bool text = dynamic_cast<const Label*>(layers[layer].get()) != nullptr;
            Place place{screen, screen, screen, nullptr, screen, kEverywhere, 0, text ? windowLayer : layer,
                        1,      true,   true};
            visit(*layers[layer], place);
        }
    }

    // Whether what `home` holds can be read at all: it shows, or an outer scroll view brings it
    // into view, and no view in front of it hides all of it (a screen under another).
    bool homeIsSeen(const View* home) {
        if (!home) return true;
        const auto known = seen_.find(home);
        if (known != seen_.end()) return known->second;
        const Home& h = homes_.at(home);
        bool seen = !h.shows.isEmpty() || !h.reaches.isEmpty();
        if (!h.shows.isEmpty()) {
            for (const auto& view : opaque) {
                if (view.order >= h.end && covers(view.shows, h.shows)) seen = false;
            }
        }
        return seen_[home] = seen;
    }

    std::vector<ShownText> texts;
    std::vector<OpaqueView> opaque;

private:
    void visit(View& view, Place place) {
        if (view.isHidden() || view.alpha() < 0.01) return;
        place.opacity *= view.alpha();
        const size_t order = order_++;
        const Rect rect = view.convertRectToView(view.bounds(), nullptr);
        if (place.opacity >= kOpaque && view.backgroundColor().alpha() >= kOpaque) {
            OpaqueView shown{order, place.layer, place.home, {}, {}};
            if (place.drawnNow) shown.shows = rect.intersection(place.visible);
            if (place.atItsPlace) shown.reads = rect.intersection(place.reachable);
            if (!shown.shows.isEmpty() || !shown.reads.isEmpty()) opaque.push_back(shown);
        }
        if (const auto* label = dynamic_cast<const Label*>(&view); label && !label->text().empty()) {
            ShownText text{label, order, place, {}, {}, {}, {}, {}, false};
            // A label that clips cuts its own letters too: it is clipped before they are drawn.
            if (view.clipsToBounds()) {
                text.place.visible = place.visible.intersection(rect);
                text.place.unforgiven = place.unforgiven.intersection(rect);
                text.place.reachable = place.reachable.intersection(rect);
            }
            texts.push_back(std::move(text));
        }
        // A scroll view is scrolled through when its content is larger than it (or it is
        // scrolled), so that what it holds out of view is read as it stands once scrolled to;
        // and also, down its height, when it reaches below the screen: what it holds there
        // is read too, and never comes into view.
        Axes scrolls = scrollingAxes(view);
        const ScrollView* dragged = draggedThrough(view);
        const double below = dragged ? reachBelowScreen(rect, place.screenEdges) : 0;
        if (below > 0) scrolls.y = true;
        const ScrollView* through = dragged && (scrolls.x || scrolls.y) ? dragged : nullptr;
        // A table builds no rows out of view: it may have none to show, and yet rows to read.
        if (view.subviews().empty() && !through) return;

        // What this view scrolls out of its bounds is out of view; what it or the views around
        // it clip across the way it scrolls is cut. What a scroll view scrolled through holds
        // is read up to its content's ends, where it is cut too.
        const bool clips = view.clipsToBounds();
        Place inner = place;
        inner.unforgiven = clippedAlong(kEverywhere, place.unforgiven, !scrolls.x, !scrolls.y);
        if (clips) {
            inner.visible = place.visible.intersection(rect);
            inner.unforgiven = clippedAlong(inner.unforgiven, rect, !scrolls.x, !scrolls.y);
            inner.reachable =
                clippedAlong(place.reachable, rect, !through || !scrolls.x, !through || !scrolls.y);
        }
        if (through) {
            const Rect range = scrollRange(*through);
            inner.unforgiven = extentAlong(inner.unforgiven, range, scrolls.x, scrolls.y);
            const bool reached = !rect.intersection(place.reachable).isEmpty();
            inner.reachable = reached ? extentAlong(inner.reachable, range, scrolls.x, scrolls.y) : Rect{};
            inner.home = &view;
            inner.screenEdges = extentAlong(inner.screenEdges, kEverywhere, scrolls.x, scrolls.y);
            // Scrolled to its end, the content's last `below` points stand below the screen.
            const Rect comes{range.minX(), range.minY(), range.width(),
                             std::max(0.0, range.height() - below)};
            inner.comesIntoView = extentAlong(place.comesIntoView, comes, scrolls.x, scrolls.y);
            if (scrolls.y) inner.belowScreen = below;
        }
        if (inner.visible.isEmpty() && inner.reachable.isEmpty()) return;

        auto* table = through ? dynamic_cast<TableView*>(&view) : nullptr;
        std::vector<const View*> onTheirOwn;
        if (table) {
            tables_.push_back(std::make_unique<TableContentForReading>(*table));
            for (const auto& part : tables_.back()->parts()) {
                Place partPlace = inner;
                partPlace.drawnNow = place.drawnNow && part.shownNow;
                if (!partPlace.drawnNow) partPlace.visible = {};
                if (part.stands == TableContentForReading::Stands::HeldInView) partPlace.atItsPlace = false;
                if (part.stands == TableContentForReading::Stands::OnItsOwn) {
                    partPlace.home = part.view.get();
                    onTheirOwn.push_back(part.view.get());
                }
                visit(*part.view, partPlace);
            }
        } else {
            // A copy: laying out a table inside for the reading may move the views around it.
            const auto subviews = view.subviews();
            for (const auto& subview : subviews) visit(*subview, inner);
        }
        if (through) {
            const Home home{order_, rect.intersection(place.visible), rect.intersection(place.reachable)};
            homes_[&view] = home;
            // What moves on its own in a table is seen as the table is.
            for (const View* own : onTheirOwn) homes_[own] = home;
        }
    }

    size_t order_ = 0;
    std::map<const View*, Home> homes_;
    std::map<const View*, bool> seen_;
    std::vector<std::unique_ptr<TableContentForReading>> tables_;
};

// The opaque views of the screen, found by where they show now or where they stand once
// scrolled to.
class OpaqueViews {
public:
    explicit OpaqueViews(const std::vector<OpaqueView>& views) : views_(views) {
        for (size_t i = 0; i < views.size(); ++i) {
            now_.add(i, views[i].shows);
            scrolled_.add(i, views[i].reads);
        }
    }

    // Those painted after the text of `order` that may meet `rect` where they show now (or,
    // `scrolled`, where they stand once scrolled to), in painting order.
    std::vector<const OpaqueView*> inFront(size_t order, const Rect& rect, bool scrolled) const {
        std::vector<const OpaqueView*> found;
        for (const size_t i : (scrolled ? scrolled_ : now_).near(rect)) {
            if (views_[i].order > order) found.push_back(&views_[i]);
        }
        return found;
    }

private:
    const std::vector<OpaqueView>& views_;
    detail::HeightBands now_;
    detail::HeightBands scrolled_;
};

// What of `part` shows past the opaque views `inFront` of its text, each by the rectangle
// `area` gives: none when one covers it, less the strip along an edge that one covers end to
// end (a band at the status bar hides the tops of the letters scrolled under it). A view over
// the middle of it leaves it whole, for a part stands for its letters only as one box.
template <class Area>
Rect uncoveredPart(const std::vector<const OpaqueView*>& inFront, Rect part, Area area) {
    for (bool trimmed = true; trimmed && !part.isEmpty();) {
        trimmed = false;
        for (const OpaqueView* view : inFront) {
            const Rect cover = area(*view);
            if (!crosses(cover, part)) continue;
            if (covers(cover, part)) return {};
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

struct Sides {
    bool top = false, bottom = false, left = false, right = false;

    bool any() const { return top || bottom || left || right; }
    Sides& operator|=(const Sides& other) {
        top |= other.top, bottom |= other.bottom, left |= other.left, right |= other.right;
        return *this;
    }
    // "right", "top and bottom", for a message.
    std::string named() const {
        std::vector<const char*> sides;
        if (top) sides.push_back("top");
        if (bottom) sides.push_back("bottom");
        if (left) sides.push_back("left");
        if (right) sides.push_back("right");
        std::string out;
        for (size_t i = 0; i < sides.size(); ++i)
            out += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + std::string(sides[i]);
        return out;
    }
};

// The sides at which `letters` stand out of `room`.
Sides sidesOut(const Rect& letters, const Rect& room) {
    return {room.minY() - letters.minY() > kTolerance, letters.maxY() - room.maxY() > kTolerance,
            room.minX() - letters.minX() > kTolerance, letters.maxX() - room.maxX() > kTolerance};
}

// Characters of the text that a clipping view, the end of its scroll view's content, or the
// screen's edge keep from showing.
std::optional<std::string> clipFault(const ShownText& text) {
    for (const Rect& word : text.words) {
        const Sides sides = sidesOut(word, text.place.unforgiven);
        if (!sides.any()) continue;
        Sides offScreen = sidesOut(word, text.place.screenEdges);
        offScreen.top &= sides.top, offScreen.bottom &= sides.bottom;
        offScreen.left &= sides.left, offScreen.right &= sides.right;
        return quoted(text.label->text()) +
               (offScreen.any() ? " runs off the screen at its " + offScreen.named()
                                : " is clipped at its " + sides.named() + " by a view that clips it");
    }
    return std::nullopt;
}

// Letters of a text of a scroll view's content that never come into view: its scroll view reaches
// below the screen, and scrolled to its end still holds them there.
std::optional<std::string> belowScreenFault(const ShownText& text) {
    for (const Rect& word : text.words) {
        const Rect full = word.intersection(text.place.reachable);
        if (full.isEmpty() || !sidesOut(full, text.place.comesIntoView).bottom) continue;
        return quoted(text.label->text()) + " never comes into view: its scroll view reaches " +
               std::to_string(int(std::lround(text.place.belowScreen))) + " points below the screen";
    }
    return std::nullopt;
}

// Letters of a text of a scroll view's content that a view in front of them in the same content
// keeps from showing wherever it is scrolled to.
std::optional<std::string> hiddenFault(const ShownText& text) {
    Sides hidden;
    bool whole = false;
    for (size_t i = 0; i < text.words.size(); ++i) {
        const Rect full = text.words[i].intersection(text.place.reachable);
        if (full.width() <= kTolerance || full.height() <= kTolerance) continue;
        const Rect& rest = text.readable[i];
        if (rest.isEmpty()) {
            whole = true;
            continue;
        }
        hidden |= sidesOut(full, rest);
    }
    if (hidden.any())
        return quoted(text.label->text()) + " is hidden at its " + hidden.named() +
               " by a view in front of it";
    if (whole) return quoted(text.label->text()) + " is hidden in part by a view in front of it";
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

// Whether the letters of `front` meet those of `behind`, each by its parts that show now (or,
// `scrolled`, once scrolled to), where no opaque view painted between, as `area` gives it, hides
// them.
template <class Area>
bool lettersCross(const ShownText& behind, const ShownText& front, bool scrolled, const OpaqueViews& opaque,
                  Area area) {
    const auto& behindParts = scrolled ? behind.readable : behind.shown;
    const auto& frontParts = scrolled ? front.readable : front.shown;
    if (!crosses(scrolled ? behind.readableUnion : behind.shownUnion,
                 scrolled ? front.readableUnion : front.shownUnion))
        return false;
    for (const Rect& a : behindParts) {
        for (const Rect& b : frontParts) {
            if (!crosses(a, b)) continue;
            const Rect both = a.intersection(b);
            const auto inFront = opaque.inFront(behind.order, both, scrolled);
            const bool hidden = std::ranges::any_of(
                inFront, [&](const OpaqueView* view) { return covers(area(*view), both); });
            if (!hidden) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ReadingFault> readingFaultsOnScreen(Window& window) {
    ScreenWalk walk(window);
    const OpaqueViews opaque(walk.opaque);
    const Rect screen = window.bounds();
    const auto now = [](const OpaqueView& view) { return view.shows; };
    // What stays over a text of a scroll view's content wherever it is scrolled to: a view of the
    // same content at its place there.
    const auto staysOver = [](const ShownText& text) {
        return [&text](const OpaqueView& view) {
            return view.home == text.place.home && view.layer == text.place.layer ? view.reads : Rect{};
        };
    };

    std::vector<ShownText> texts;
    for (ShownText& text : walk.texts) {
        // A text that stands still is read where it shows now; one in a scroll view's content,
        // at its place there, wherever it is scrolled to.
        const bool moves = text.place.home != nullptr;
        const bool seen = moves && text.place.atItsPlace && walk.homeIsSeen(text.place.home);
        if (text.label->bounds().isEmpty()) {
            // The renderer draws nothing of a label without room: none of its characters show.
            const Point origin = text.label->convertRectToView(text.label->bounds(), nullptr).origin;
            const bool showsNow = text.place.drawnNow && text.place.visible.contains(origin);
            text.read = moves ? seen && text.place.reachable.contains(origin) : showsNow;
            if (text.read || showsNow) texts.push_back(std::move(text));
            continue;
        }
        text.words = shownLetterBoxes(*text.label);
        for (const Rect& word : text.words) {
            const Rect visible = word.intersection(text.place.visible);
            Rect part = text.place.drawnNow
                            ? uncoveredPart(opaque.inFront(text.order, visible, false), visible, now)
                            : Rect{};
            if (part.width() <= kTolerance || part.height() <= kTolerance) part = {};
            text.shown.push_back(part);
            text.shownUnion = text.shownUnion.unionWith(part);
            if (!seen) continue;
            const Rect reachable = word.intersection(text.place.reachable);
            Rect readable =
                uncoveredPart(opaque.inFront(text.order, reachable, true), reachable, staysOver(text));
            if (readable.width() <= kTolerance || readable.height() <= kTolerance) readable = {};
            text.readable.push_back(readable);
            text.readableUnion = text.readableUnion.unionWith(readable);
        }
        text.read = moves ? !text.readableUnion.isEmpty() : !text.shownUnion.isEmpty();
        if (text.read || !text.shownUnion.isEmpty()) texts.push_back(std::move(text));
    }

    // The texts by where they stand, to find those that may cross each.
    detail::HeightBands near;
    for (size_t i = 0; i < texts.size(); ++i)
        near.add(i, texts[i].shownUnion.unionWith(texts[i].readableUnion));

    std::vector<ReadingFault> faults;
    const auto add = [&faults](const ShownText& text, std::string message, const Label* under = nullptr) {
        faults.push_back({text.label->text(), std::move(message), text.label->sharedSelf<Label>(),
                          under ? under->sharedSelf<Label>() : nullptr});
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
        const bool moves = text.place.home != nullptr;
        if (text.read) {
            if (auto message = cutFault(*text.label)) add(text, std::move(*message));
            // Lines that stand out of a label that stands still are judged by its height: what
            // is in front of them may be a pop-up laid over the screen. In a scroll view's
            // content, what stays over them is known: their letters are judged.
            if (!moves) {
                if (auto message = linesFault(*text.label)) add(text, std::move(*message));
            }
            if (auto message = clipFault(text)) {
                add(text, std::move(*message));
            } else if (auto below = belowScreenFault(text)) {
                add(text, std::move(*below));
            }
            if (moves) {
                if (auto message = hiddenFault(text)) add(text, std::move(*message));
            }
        }
        for (std::string& message : statusBarFaults(text, screen)) add(text, std::move(message));
        for (const size_t j : near.near(text.shownUnion.unionWith(text.readableUnion))) {
            if (j >= i) break;
            const ShownText& behind = texts[j];
            if (behind.place.layer != text.place.layer) continue;
            const bool scrolled = moves && behind.read && text.read && behind.place.home == text.place.home;
            const bool cross = scrolled ? lettersCross(behind, text, true, opaque, staysOver(behind))
                                        : lettersCross(behind, text, false, opaque, now);
            if (cross)
                add(text, quoted(text.label->text()) + " lies over " + quoted(behind.label->text()),
                    behind.label);
        }
    }
    return faults;
}

std::vector<std::string> readingFaultsOfText(Window& window, const std::string& text) {
    std::shared_ptr<const Label> label;
    for (const auto& view : showingViews(window)) {
        auto candidate = std::dynamic_pointer_cast<const Label>(view);
        if (candidate && candidate->text() == text) label = std::move(candidate);
    }
    if (!label) return {"no label shows " + quoted(text)};
    std::vector<std::string> messages;
    for (ReadingFault& fault : readingFaultsOnScreen(window)) {
        if (fault.label.lock() == label || fault.under.lock() == label)
            messages.push_back(std::move(fault.message));
    }
    return messages;
}

}  // namespace platform
