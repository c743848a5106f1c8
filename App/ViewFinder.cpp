#include "App/ViewFinder.h"

#include <functional>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/TextField.h"

namespace {

using platform::View;

// The texts a view shows itself.
std::vector<std::string> textsOf(View& view) {
    if (auto* label = dynamic_cast<platform::Label*>(&view)) return {label->text()};
    if (auto* field = dynamic_cast<platform::TextField*>(&view)) return {field->text(), field->placeholder()};
    if (auto* segments = dynamic_cast<platform::SegmentedControl*>(&view)) {
        std::vector<std::string> titles;
        for (size_t i = 0; i < segments->numberOfSegments(); ++i)
            titles.push_back(segments->titleForSegment(i));
        return titles;
    }
    return {};
}

void walkVisible(View& view, const std::function<void(View&)>& visit) {
    if (view.isHidden() || view.alpha() < 0.01) return;
    visit(view);
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) walkVisible(*subview, visit);
}

// A label inside a button stands for the button (the tap goes to the control).
std::shared_ptr<View> tapTarget(View& view) {
    for (auto current = view.sharedSelf<View>(); current; current = current->superview()) {
        if (dynamic_cast<platform::Control*>(current.get())) return current;
    }
    return view.sharedSelf<View>();
}

}  // namespace

std::shared_ptr<View> findViewShowing(View& root, const std::string& text) {
    std::shared_ptr<View> found;
    walkVisible(root, [&](View& view) {
        for (const auto& shown : textsOf(view)) {
            if (!shown.empty() && shown == text) found = tapTarget(view);
        }
    });
    return found;
}

std::vector<std::string> visibleTexts(View& root) {
    std::vector<std::string> texts;
    walkVisible(root, [&](View& view) {
        for (const auto& shown : textsOf(view)) {
            if (!shown.empty()) texts.push_back(shown);
        }
    });
    return texts;
}
