#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

namespace platform {

// A list of suggestions that drops down under a text field while the user types in it: the
// suggestions that contain the typed text (case-sensitively, as typed), all of them while the
// field is empty. Tapping one puts it into the field; the field takes free text too.
//
//   branchList = SuggestionList::attach(branchField, *view());
//   branchList->setSuggestions({"招商银行杭州滨江支行", "招商银行杭州西湖支行"});
//
// The list lives in `container` (the field or one of its ancestors), placed right below the
// field and in front of the container's other subviews each time it shows. It listens to the
// field's editing itself: beginning or changing the text shows the matches, ending the edit
// hides the list, and so does a text that matches nothing.
class SuggestionList : public View, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr double kRowHeight = 36;
    static constexpr size_t kMaxVisibleRows = 5;

    // A list for `field`, shown inside `container`; hidden until the field is edited.
    static std::shared_ptr<SuggestionList> attach(const std::shared_ptr<TextField>& field, View& container);

    // The suggestions `all` offers for `typed`, in their order: those containing it, every one
    // for an empty text.
    static std::vector<std::string> matching(const std::vector<std::string>& all, std::string_view typed);

    // Replaces the suggestions; a showing list, or a field being edited, shows the new matches
    // (suggestions that arrive after the user began typing show without another keystroke).
    void setSuggestions(std::vector<std::string> suggestions);
    const std::vector<std::string>& suggestions() const { return suggestions_; }
    // What the list offers now.
    const std::vector<std::string>& shownSuggestions() const { return shown_; }

    // Shows the matches of the field's text under it, or hides the list when there are none.
    void textFieldDidChange();
    void hide();
    // Puts the shown suggestion at `index` into the field and hides the list.
    void choose(size_t index);

    int64_t numberOfRowsInSection(TableView& tableView, int64_t section) override;
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                         const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) override;

private:
    SuggestionList() = default;
    void place();

    std::weak_ptr<TextField> field_;
    std::weak_ptr<View> container_;
    std::shared_ptr<TableView> table_;
    std::vector<std::string> suggestions_;
    std::vector<std::string> shown_;
};

}  // namespace platform
