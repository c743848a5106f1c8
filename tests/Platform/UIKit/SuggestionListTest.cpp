/*
 * Tests for SuggestionList, a dropdown attached to a text field within a view. Matching keeps the
 * suggestions that contain the typed text, case-sensitively, and keeps all of them when the text
 * is empty. While the field is being edited, the list shows the matches directly under the field
 * and hides when none match. A tap on a match copies it into the field and hides the list. Ending
 * the edit, here by a tap on empty space, also hides the list, and suggestions set after that stay
 * hidden. ScreenDriver types, taps and looks for shown text on the screen that FieldScreen builds.
 */
#include "Platform/UIKit/SuggestionList.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/ViewController.h"

using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// "Bank" and "bank" each match exactly one of the English names, which shows that matching is
// case-sensitive.
const std::vector<std::string> kBranches = {"招商银行杭州滨江支行", "招商银行杭州西湖支行",
                                            "Bank of Hangzhou", "bank of ningbo"};

// A screen with the field near its top, the list in the screen's view, and a tap on the view
// that ends editing (as the pages that use the list have).
struct FieldScreen {
    // Members initialize in declaration order: controller is declared before app, so it exists
    // when the ScreenDriver receives it.
    explicit FieldScreen(PlatformTestScope& scope)
        : controller(std::make_shared<platform::ViewController>()), app(scope, controller) {
        field = std::make_shared<platform::TextField>(platform::Rect{20, 100, 300, 40});
        field->setPlaceholder("支行");
        auto& view = *controller->view();
        view.addSubview(field);
        view.addSubview(
            std::make_shared<platform::Label>(platform::Rect{20, 150, 300, 40}));  // what the list covers
        auto tap =
            std::make_shared<platform::TapGestureRecognizer>([&view](auto&) { view.endEditing(true); });
        // With cancelling off, the recognizer lets touches through, so a tap on a suggestion row
        // still reaches the row.
        tap->setCancelsTouchesInView(false);
        view.addGestureRecognizer(tap);
        // The list is added to the screen's view rather than to the field, so it can lie over the
        // label below the field.
        list = platform::SuggestionList::attach(field, view);
        list->setSuggestions(kBranches);
    }
    std::shared_ptr<platform::ViewController> controller;
    ScreenDriver app;
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<platform::SuggestionList> list;
};

}  // namespace

TEST(SuggestionListTest, OffersWhatContainsTheTextCaseSensitivelyAndAllForNothing) {
    const struct {
        const char* typed;
        std::vector<std::string> offered;
    } cases[] = {
        {"", kBranches},
        {"杭州", {"招商银行杭州滨江支行", "招商银行杭州西湖支行"}},
        {"西湖", {"招商银行杭州西湖支行"}},
        {"Bank", {"Bank of Hangzhou"}},
        {"bank", {"bank of ningbo"}},
        {"of", {"Bank of Hangzhou", "bank of ningbo"}},
        {"上海", {}},
    };
    for (const auto& c : cases) {
        // Streaming the typed text names the failing case in the output.
        EXPECT_EQ(platform::SuggestionList::matching(kBranches, c.typed), c.offered) << c.typed;
    }
}

TEST(SuggestionListTest, TypingShowsTheMatchesUnderTheFieldAndATapFillsIt) {
    PlatformTestScope scope;
    FieldScreen screen(scope);
    auto& app = screen.app;
    EXPECT_FALSE(app.shows("招商银行杭州西湖支行"));
    // typeInto finds the field by the placeholder "支行" set in FieldScreen; typing an empty string
    // only begins editing.
    ASSERT_TRUE(app.typeInto("支行", ""));
    EXPECT_EQ(screen.list->shownSuggestions(), kBranches);  // all while empty
    ASSERT_TRUE(app.type(*screen.field, "西"));
    EXPECT_TRUE(app.shows("招商银行杭州西湖支行"));
    EXPECT_FALSE(app.shows("招商银行杭州滨江支行"));
    // The list's top edge is the field's bottom edge: 100 + 40 = 140.
    EXPECT_EQ(screen.list->frame().y(), screen.field->frame().maxY());

    ASSERT_TRUE(app.type(*screen.field, "藏"));  // nothing matches: the list goes
    EXPECT_FALSE(app.shows("招商银行杭州西湖支行"));
    // Back at "西", the list shows its one match again, and that match is what the tap picks.
    ASSERT_TRUE(screen.field->deleteBackward());
    ASSERT_TRUE(app.tap("招商银行杭州西湖支行"));
    EXPECT_EQ(screen.field->text(), "招商银行杭州西湖支行");
    EXPECT_TRUE(screen.list->isHidden());
}

TEST(SuggestionListTest, NewSuggestionsReplaceTheOldAndEndingTheEditHidesThem) {
    PlatformTestScope scope;
    FieldScreen screen(scope);
    // Only the two 招商银行 names contain "支行", hence two suggestions are shown.
    ASSERT_TRUE(screen.app.typeInto("支行", "支行"));
    EXPECT_EQ(screen.list->shownSuggestions().size(), 2u);
    screen.list->setSuggestions({"宁波支行"});
    EXPECT_EQ(screen.list->shownSuggestions(), std::vector<std::string>{"宁波支行"});
    EXPECT_TRUE(screen.app.shows("宁波支行"));
    // The tap reaches the view's recognizer, which ends editing; the list hides and the field
    // keeps its text.
    screen.app.tapAt({200, 500});
    EXPECT_TRUE(screen.list->isHidden());
    EXPECT_EQ(screen.field->text(), "支行");
}

TEST(SuggestionListTest, SuggestionsThatArriveWhileTheUserTypesShowAtOnceAndNotAfterTheEdit) {
    PlatformTestScope scope;
    FieldScreen screen(scope);
    // With no suggestions, beginning to type shows nothing.
    screen.list->setSuggestions({});
    ASSERT_TRUE(screen.app.typeInto("支行", "滨江"));
    EXPECT_TRUE(screen.list->isHidden());
    screen.list->setSuggestions(kBranches);  // the branches of the chosen city come in
    EXPECT_TRUE(screen.app.shows("招商银行杭州滨江支行"));
    EXPECT_FALSE(screen.app.shows("招商银行杭州西湖支行"));

    screen.app.tapAt({200, 500});  // the edit ends
    EXPECT_TRUE(screen.list->isHidden());
    // Once editing has ended, new suggestions do not bring the list back.
    screen.list->setSuggestions({"招商银行宁波滨江支行"});
    EXPECT_TRUE(screen.list->isHidden());
    EXPECT_FALSE(screen.app.shows("招商银行宁波滨江支行"));
}
