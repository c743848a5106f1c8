/*
 * Searches a window's view tree for what a user would act on. showingTree lists the showing views
 * back to front with the root first, and each search keeps its last match rather than stopping, so
 * the front-most view wins; textsOf decides what a view shows and tapTarget which view receives a
 * tap.
 */
#include "App/ViewFinder.h"

#include "Classes/lock/LockView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/ViewSearch.h"

namespace {

using platform::View;

// The texts a view shows itself; a segmented control shows its segments' titles.
std::vector<std::string> textsOf(const View& view) {
    if (const auto* segments = dynamic_cast<const platform::SegmentedControl*>(&view)) {
        std::vector<std::string> titles;
        for (size_t i = 0; i < segments->numberOfSegments(); ++i)
            titles.push_back(segments->titleForSegment(i));
        return titles;
    }
    return platform::shownTexts(view);
}

// Every showing view of the window's tree, the root first when it shows.
std::vector<std::shared_ptr<View>> showingTree(View& root) {
    auto views = platform::showingViews(root);
    // A root below alpha 0.01 or hidden counts as not showing; inserted first, it is the back-most
    // candidate.
    if (!root.isHidden() && root.alpha() >= 0.01) views.insert(views.begin(), root.sharedSelf<View>());
    return views;
}

// A label inside a button stands for the button (the tap goes to the control).
std::shared_ptr<View> tapTarget(View& view) {
    // Walks from the view itself upwards; the nearest Control, or the view itself when none
    // encloses it, takes the tap.
    for (auto current = view.sharedSelf<View>(); current; current = current->superview()) {
        if (dynamic_cast<platform::Control*>(current.get())) return current;
    }
    return view.sharedSelf<View>();
}

}  // namespace

std::shared_ptr<View> findViewShowing(View& root, const std::string& text) {
    std::shared_ptr<View> found;
    for (const auto& view : showingTree(root)) {
        for (const auto& shown : textsOf(*view)) {
            // A later, more front match overwrites an earlier one. Empty texts never match, so an
            // empty `text` finds nothing.
            if (!shown.empty() && shown == text) found = tapTarget(*view);
        }
    }
    return found;
}

std::shared_ptr<View> findViewShowingImage(View& root, const std::string& name) {
    const auto bare = [](std::string text) {
        // Both the wanted name and each shown name lose a trailing ".png", so "guanbi" and
        // "guanbi.png" match either way round.
        if (text.ends_with(".png")) text.resize(text.size() - 4);
        return text;
    };
    const std::string wanted = bare(name);
    std::shared_ptr<View> found;
    for (const auto& view : showingTree(root)) {
        std::vector<std::string> images;
        if (const auto* picture = dynamic_cast<const platform::ImageView*>(view.get())) {
            images.push_back(picture->currentImage().name());
        } else if (const auto* button = dynamic_cast<const platform::Button*>(view.get())) {
            images.push_back(button->currentImage().name());
            images.push_back(button->currentBackgroundImage().name());
        }
        for (const auto& image : images) {
            if (!image.empty() && bare(image) == wanted) found = tapTarget(*view);
        }
    }
    return found;
}

std::shared_ptr<View> findSwitchBeside(View& root, const std::string& text) {
    std::shared_ptr<View> caption;
    for (const auto& view : showingTree(root)) {
        for (const auto& shown : textsOf(*view)) {
            // The caption stays the view showing the text, not its tap target, so the row is
            // measured around the text itself.
            if (!shown.empty() && shown == text) caption = view;
        }
    }
    if (!caption) return nullptr;
    // The front-most showing switch inside `container` that `belongs` takes.
    const auto switchIn = [](View& container, const auto& belongs) {
        std::shared_ptr<View> found;
        for (const auto& view : showingTree(container)) {
            if (dynamic_cast<const platform::Switch*>(view.get()) && belongs(*view)) found = view;
        }
        return found;
    };
    // A table's row is its cell, whose switch may stand anywhere in it (its accessory view).
    for (auto around = caption->superview(); around; around = around->superview()) {
        // The innermost cell decides alone: its switch, or null when it has none; the level search
        // below is not tried then.
        if (dynamic_cast<const platform::TableViewCell*>(around.get()))
            return switchIn(*around, [](const View&) { return true; });
    }
    // Elsewhere a row is what stands level with its caption: a switch of the next row down,
    // which the same container may hold, is not this row's.
    const platform::Rect captionFrame = caption->convertRectToView(caption->bounds(), nullptr);
    const auto level = [&captionFrame](const View& view) {
        const platform::Rect frame = view.convertRectToView(view.bounds(), nullptr);
        // Strict comparisons: a caption spanning y 100 to 144 is level with a switch at 106 to
        // 137, but not with one at 144 to 188 that only touches its bottom edge.
        return frame.minY() < captionFrame.maxY() && captionFrame.minY() < frame.maxY();
    };
    for (auto around = caption->superview(); around; around = around->superview()) {
        if (auto found = switchIn(*around, level)) return found;
        // The climb stops at the root, so superviews above it are never searched.
        if (around.get() == &root) break;
    }
    return nullptr;
}

std::vector<platform::Point> patternPath(View& root, const std::string& digits) {
    std::shared_ptr<LockView> grid;
    for (const auto& view : showingTree(root)) {
        if (auto found = std::dynamic_pointer_cast<LockView>(view)) grid = std::move(found);
    }
    if (!grid) return {};
    std::vector<platform::Point> path;
    for (const char digit : digits) {
        std::shared_ptr<platform::Button> point;
        for (const auto& button : grid->btns()) {
            // The character c matches a button tagged c minus '0'; the last such button is used,
            // and a character with no button empties the whole path.
            if (button->tag() == digit - '0') point = button;
        }
        if (!point) return {};
        // Each point is the button's centre converted into the root's coordinates, so the path
        // follows the grid wherever it stands.
        path.push_back(point->convertPointToView(point->bounds().center(), &root));
    }
    return path;
}

std::vector<std::string> visibleTexts(View& root) {
    std::vector<std::string> texts;
    for (const auto& view : showingTree(root)) {
        for (const auto& shown : textsOf(*view)) {
            // Duplicates are kept and empty texts dropped.
            if (!shown.empty()) texts.push_back(shown);
        }
    }
    return texts;
}
