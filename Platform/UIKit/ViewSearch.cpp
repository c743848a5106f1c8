/*
 * Turns a view tree into what a user can see. showingViews walks it depth first, collecting each
 * view that shows along with its subviews and pruning a hidden or transparent branch whole.
 * shownTexts reads a single view's texts by its type.
 */
#include "Platform/UIKit/ViewSearch.h"

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"

namespace platform {

namespace {

bool shows(const View& view) {
    // Alpha below 0.01 counts as transparent.
    return !view.isHidden() && view.alpha() >= 0.01;
}

void collect(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& out) {
    if (!shows(*view)) return;
    out.push_back(view);
    for (const auto& subview : view->subviews()) collect(subview, out);
}

}  // namespace

std::vector<std::shared_ptr<View>> showingViews(const View& root) {
    std::vector<std::shared_ptr<View>> out;
    // The root decides whether anything shows, but it is not in the result itself.
    if (!shows(root)) return out;
    for (const auto& subview : root.subviews()) collect(subview, out);
    return out;
}

std::vector<std::string> shownTexts(const View& view) {
    if (const auto* button = dynamic_cast<const Button*>(&view)) return {button->currentTitle()};
    if (const auto* field = dynamic_cast<const TextField*>(&view)) return {field->text(), field->placeholder()};
    if (const auto* label = dynamic_cast<const Label*>(&view)) {
        const auto parent = std::dynamic_pointer_cast<const Button>(view.superview());
        // Only a label whose text equals the button's current title is dropped.
        if (parent && parent->currentTitle() == label->text()) return {};
        return {label->text()};
    }
    return {};
}

}  // namespace platform
