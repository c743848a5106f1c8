/*
 * Drives a drop-down of suggestions under a text field. attach builds the list and its table,
 * wires the field's begin, change and end editing events to textFieldDidChange and hide, and
 * returns the list for the caller to hold. textFieldDidChange filters the stored suggestions by
 * the field's text into shown_, which the table's row count, cells and selection all read from.
 * place positions the list under the field each time it shows, and choose writes a row back into
 * the field. The field and container are held weakly, so each step that needs them checks that
 * they still exist.
 */
#include "Platform/UIKit/SuggestionList.h"

#include <algorithm>

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

namespace platform {

namespace {

constexpr const char* kCellIdentifier = "SuggestionCell";
constexpr double kFontSize = 14;

}  // namespace

std::shared_ptr<SuggestionList> SuggestionList::attach(const std::shared_ptr<TextField>& field,
                                                       View& container) {
    // The constructor is private, so make_shared can't reach it and plain new is used; the list
    // starts hidden until the field is edited.
    std::shared_ptr<SuggestionList> list(new SuggestionList());
    list->field_ = field;
    // Relies on the container already being owned by a shared_ptr, since only a weak reference to
    // it is kept.
    list->container_ = std::static_pointer_cast<View>(container.shared_from_this());
    list->setHidden(true);
    list->setBackgroundColor(Color::white());
    list->setBorderWidth(0.5);
    list->setBorderColor(Color::rgb255(200, 200, 200));
    list->setClipsToBounds(true);
    list->table_ = std::make_shared<TableView>();
    list->table_->setRowHeight(kRowHeight);
    list->table_->setDataSource(list->weakSelf<TableViewDataSource>());
    list->table_->setDelegate(list->weakSelf<TableViewDelegate>());
    list->table_->setTableFooterView(std::make_shared<View>());
    list->addSubview(list->table_);
    container.addSubview(list);

    // The field's own editing drives the list; the list goes with whoever holds it.
    const std::weak_ptr<SuggestionList> weak = list;
    const ActionKey key{list.get(), "suggestions"};
    field->addAction(
        ControlEvent::EditingDidBegin,
        [weak](Control&) {
            // Locking the weak pointer makes an event that arrives after the list is gone do
            // nothing.
            if (const auto self = weak.lock()) self->textFieldDidChange();
        },
        key);
    field->addAction(
        ControlEvent::EditingChanged,
        [weak](Control&) {
            if (const auto self = weak.lock()) self->textFieldDidChange();
        },
        key);
    field->addAction(
        ControlEvent::EditingDidEnd,
        [weak](Control&) {
            if (const auto self = weak.lock()) self->hide();
        },
        key);
    return list;
}

std::vector<std::string> SuggestionList::matching(const std::vector<std::string>& all,
                                                  std::string_view typed) {
    std::vector<std::string> found;
    // An empty typed text is found in every string, so an empty field matches every suggestion;
    // typing "ab" keeps "xaby" but drops "ba" and "AB".
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), [typed](const std::string& suggestion) {
        return suggestion.find(typed) != std::string::npos;
    });
    return found;
}

void SuggestionList::setSuggestions(std::vector<std::string> suggestions) {
    suggestions_ = std::move(suggestions);
    const auto field = field_.lock();
    // Refilters only when the list is already showing or the field is being edited, so suggestions
    // set beforehand don't pop the list open.
    if (!isHidden() || (field && field->isFirstResponder())) textFieldDidChange();
}

void SuggestionList::textFieldDidChange() {
    const auto field = field_.lock();
    // A field that is gone hides the list instead of leaving stale matches up.
    if (!field) return hide();
    shown_ = matching(suggestions_, field->text());
    if (shown_.empty()) return hide();
    // Placed before reloading, so the frame fits the new number of matches.
    place();
    table_->reloadData();
    setHidden(false);
}

void SuggestionList::hide() {
    setHidden(true);
}

void SuggestionList::choose(size_t index) {
    // An index past the shown matches is ignored, leaving both field and list as they are.
    if (index >= shown_.size()) return;
    // Copied so the text stays valid even if setting it leads to a refilter that replaces shown_.
    const std::string chosen = shown_[index];
    if (const auto field = field_.lock()) field->setText(chosen);
    hide();
}

// Right below the field, as wide as it, in front of the container's other views.
void SuggestionList::place() {
    const auto field = field_.lock();
    const auto container = container_.lock();
    if (!field || !container) return;
    // The field's bounds in container coordinates, so the list lands under the field even when the
    // container is a distant ancestor.
    const Rect below = field->convertRectToView(field->bounds(), container.get());
    // Three matches give 108 points; twelve are capped at five rows, 180 points.
    const double height = kRowHeight * double(std::min(shown_.size(), kMaxVisibleRows));
    setFrame({below.x(), below.maxY(), below.width(), height});
    table_->setFrame({0, 0, below.width(), height});
    // Done on every show so views added to the container later can't cover the list.
    container->bringSubviewToFront(*this);
}

int64_t SuggestionList::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(shown_.size());
}

std::shared_ptr<TableViewCell> SuggestionList::cellForRowAtIndexPath(TableView& tableView,
                                                                     const IndexPath& path) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
    // A new cell is made only when the table has no spare one with this identifier.
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kCellIdentifier);
    const size_t row = size_t(path.row);
    cell->textLabel()->setFont(Font::systemFont(kFontSize));
    // A row past shown_ gets an empty label rather than reading out of range.
    cell->textLabel()->setText(row < shown_.size() ? shown_[row] : std::string());
    return cell;
}

void SuggestionList::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    choose(size_t(path.row));
}

}  // namespace platform
