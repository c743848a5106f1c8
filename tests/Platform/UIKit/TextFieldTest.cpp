/*
 * Tests for TextField and TextView editing. Every keyboard edit is offered to the delegate as a
 * UTF-16 range and a replacement before it is applied. The keyboard type then filters what may be
 * typed. Each applied edit fires EditingChanged, while setText bypasses both the delegate and the
 * event. Focus moves through becomeFirstResponder, resignFirstResponder and endEditing, which ask
 * the new field whether to begin and the old one whether to end, and can be refused unless forced.
 * TextFieldFixture puts two tagged fields, the second one secure, in one window with a shared
 * RecordingDelegate whose log the tests compare as whole strings.
 */
#include "Platform/UIKit/TextField.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/TextView.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// A screen-like delegate: records the calls, accepts at most `maxLength` UTF-16 units, and can
// be told to refuse beginning or ending.
struct RecordingDelegate : platform::TextFieldDelegate {
    std::string calls;
    size_t maxLength = 100;
    bool allowBegin = true;
    bool allowEnd = true;
    bool answerReturn = true;
    // Every offered change is kept here, including the ones this delegate refuses.
    std::vector<std::pair<platform::TextRange, std::string>> changes;

    bool textFieldShouldBeginEditing(platform::TextField&) override {
        calls += "shouldBegin ";
        return allowBegin;
    }
    void textFieldDidBeginEditing(platform::TextField& f) override {
        calls += "didBegin(" + std::to_string(f.tag()) + ") ";
    }
    bool textFieldShouldEndEditing(platform::TextField&) override {
        calls += "shouldEnd ";
        return allowEnd;
    }
    void textFieldDidEndEditing(platform::TextField& f) override {
        calls += "didEnd(" + std::to_string(f.tag()) + ") ";
    }
    bool shouldChangeCharactersInRange(platform::TextField& f, platform::TextRange range,
                                       const std::string& replacement) override {
        changes.emplace_back(range, replacement);
        // The length after the change is current minus removed plus inserted, in UTF-16 units; at
        // 11 units, inserting one digit gives 12 > 11, so it is refused.
        return platform::utf16Length(f.text()) - range.length + platform::utf16Length(replacement) <=
               maxLength;
    }
    bool textFieldShouldReturn(platform::TextField& f) override {
        calls += "return ";
        // Resigning here ends editing on return, which is why shouldEnd follows "return" in the
        // log.
        f.resignFirstResponder();
        return answerReturn;
    }
};

struct TextFieldFixture : ::testing::Test {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::TextField> phone =
        std::make_shared<platform::TextField>(platform::Rect{60, 165, 315, 30});
    std::shared_ptr<platform::TextField> password =
        std::make_shared<platform::TextField>(platform::Rect{60, 225, 315, 30});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    TextFieldFixture() {
        // Tags 1 and 2 appear in the didBegin and didEnd log entries.
        phone->setTag(1);
        password->setTag(2);
        password->setSecureTextEntry(true);
        // Both fields share one delegate, so its log interleaves them.
        for (const auto& f : {phone, password}) {
            f->setDelegate(delegate);
            window->addSubview(f);
        }
    }
};

}  // namespace

TEST_F(TextFieldFixture, RefusedChangesLeaveTheTextAsItWasAndAcceptedOnesSendEditingChanged) {
    int changed = 0;
    phone->addAction(platform::ControlEvent::EditingChanged, [&](platform::Control&) { ++changed; });
    delegate->maxLength = 11;
    for (char digit : std::string("138001380001")) phone->insertText(std::string(1, digit));
    EXPECT_EQ(phone->text(), "13800138000") << "the twelfth digit was refused";
    // Only the 11 accepted inserts fire EditingChanged.
    EXPECT_EQ(changed, 11);
    // The refused twelfth digit was still offered, at {11, 0}.
    EXPECT_EQ(delegate->changes.back(), (std::pair<platform::TextRange, std::string>{{11, 0}, "1"}));

    EXPECT_TRUE(phone->deleteBackward());
    // Deleting the last character offers {10, 1} with an empty replacement.
    EXPECT_EQ(delegate->changes.back(), (std::pair<platform::TextRange, std::string>{{10, 1}, ""}));
    EXPECT_EQ(phone->text(), "1380013800");

    EXPECT_FALSE(phone->replace({20, 1}, "x")) << "a range outside the text is not even offered";
    // 12 inserts + 1 delete = 13; the out-of-range replace added none.
    EXPECT_EQ(delegate->changes.size(), 13u);

    phone->setText("set by code");  // no delegate, no event
    // 11 inserts plus the delete make 12; setText adds nothing.
    EXPECT_EQ(changed, 12);
    phone->setEnabled(false);
    // A disabled field refuses keyboard input.
    EXPECT_FALSE(phone->insertText("x"));
    EXPECT_EQ(phone->text(), "set by code");
}

TEST_F(TextFieldFixture, APadTakesOnlyWhatItsKeysTypeTypedOrPastedAfterTheDelegateWasAsked) {
    using platform::KeyboardType;
    const struct {
        KeyboardType keyboard;
        std::vector<std::string> changes;  // each typed or pasted as one change
        std::string text;
    } cases[] = {
        {KeyboardType::NumberPad, {"1", "a", "3", "😀", "８", " ", "."}, "13"},
        {KeyboardType::NumberPad, {"13800000001"}, "13800000001"},
        {KeyboardType::NumberPad,
         {"138 0000 0001"},
         ""},  // a paste with one wrong character is refused whole
        {KeyboardType::DecimalPad, {"1", "2", ".", "5", "e", "-"}, "12.5"},
        {KeyboardType::PhonePad, {"+86", "#", "x"}, "+86#"},
        {KeyboardType::NumbersAndPunctuation, {"a", "1", "😀"}, "a1😀"},
        {KeyboardType::Default, {"鲸鲸"}, "鲸鲸"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.keyboard));
        // Reset with setText, so no delegate call is logged before the case starts.
        phone->setText("");
        phone->setKeyboardType(c.keyboard);
        delegate->changes.clear();
        for (const auto& change : c.changes) phone->insertText(change);
        EXPECT_EQ(phone->text(), c.text);
        // The screen heard of every change, also of those the pad then refused.
        EXPECT_EQ(delegate->changes.size(), c.changes.size());
    }
    // Deleting is never refused.
    phone->setKeyboardType(KeyboardType::NumberPad);
    phone->setText("13");
    EXPECT_TRUE(phone->deleteBackward());
    EXPECT_EQ(phone->text(), "1");
    // Code may set any text.
    phone->setText("abc");
    EXPECT_EQ(phone->text(), "abc");
}

TEST_F(TextFieldFixture, RangesCountUtf16UnitsAsThePlatformGivesThem) {
    password->insertText("密码😀");
    // An insert into empty text is offered at {0, 0}.
    EXPECT_EQ(delegate->changes.back().first, (platform::TextRange{0, 0}));
    password->insertText("1");
    // "密码😀" is 4 UTF-16 units: one each for the two Chinese characters and a surrogate pair for
    // the emoji.
    EXPECT_EQ(delegate->changes.back().first, (platform::TextRange{4, 0}));
    password->deleteBackward();
    password->deleteBackward();
    // The first delete removed "1" at {4, 1}; the second removed both units of the emoji at {2,
    // 2}.
    EXPECT_EQ(delegate->changes.back().first, (platform::TextRange{2, 2})) << "the emoji goes as a whole";
    EXPECT_EQ(password->text(), "密码");
    // The secure field shows one bullet per character, not per UTF-16 unit.
    EXPECT_EQ(password->displayedText(), "••");
}

TEST_F(TextFieldFixture, FirstResponderMovesBetweenFieldsWithTheDelegateAskedAndTold) {
    std::string events;
    phone->addAction(platform::ControlEvent::EditingDidBegin,
                     [&](platform::Control&) { events += "begin "; });
    phone->addAction(platform::ControlEvent::EditingDidEnd, [&](platform::Control&) { events += "end "; });

    // (100, 180) lies within the phone field's frame, y 165 to 195.
    window->tap({100, 180});  // on the phone field
    EXPECT_TRUE(phone->isFirstResponder());
    EXPECT_TRUE(phone->isEditing());
    EXPECT_EQ(window->firstResponder(), phone);

    delegate->calls.clear();
    EXPECT_TRUE(password->becomeFirstResponder());
    // The new field is asked to begin first, then the old field is asked to end; the old field's
    // didEnd comes before the new field's didBegin.
    EXPECT_EQ(delegate->calls, "shouldBegin shouldEnd didEnd(1) didBegin(2) ");
    EXPECT_FALSE(phone->isEditing());
    EXPECT_EQ(window->firstResponder(), password);
    // Phone's control events: begin from the tap, end when the password field took over.
    EXPECT_EQ(events, "begin end ");

    // A field that refuses to end keeps the keyboard; the other cannot take it.
    delegate->allowEnd = false;
    delegate->calls.clear();
    // Phone's shouldBegin says yes but password's shouldEnd says no, so the switch fails and
    // password keeps focus.
    EXPECT_FALSE(phone->becomeFirstResponder());
    EXPECT_EQ(window->firstResponder(), password);
    // An unforced end asks the delegate and is refused.
    EXPECT_FALSE(window->endEditing(false));
    EXPECT_TRUE(window->endEditing(true)) << "a forced end does not ask";
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_EQ(delegate->calls, "shouldBegin shouldEnd shouldEnd didEnd(2) ");  // the forced end was not asked

    delegate->allowBegin = false;
    EXPECT_FALSE(phone->becomeFirstResponder());
    // A refused begin leaves the field not editing.
    EXPECT_FALSE(phone->isEditing());
}

TEST_F(TextFieldFixture, ReturnKeyAsksTheDelegateWhichMayEndEditing) {
    ASSERT_TRUE(phone->becomeFirstResponder());
    // pressReturn gives the delegate's answer; the delegate resigned the field inside
    // textFieldShouldReturn.
    EXPECT_TRUE(phone->pressReturn());
    EXPECT_NE(delegate->calls.find("return shouldEnd didEnd(1)"), std::string::npos);
    EXPECT_FALSE(phone->isFirstResponder());

    // Without a delegate the answer is yes; a field listening to "did end on exit" then resigns.
    auto plain = std::make_shared<platform::TextField>(platform::Rect{0, 0, 100, 30});
    window->addSubview(plain);
    int exits = 0;
    plain->addAction(platform::ControlEvent::EditingDidEndOnExit, [&](platform::Control&) { ++exits; });
    ASSERT_TRUE(plain->becomeFirstResponder());
    // With no delegate, return is accepted, EditingDidEndOnExit fires once and the field resigns.
    EXPECT_TRUE(plain->pressReturn());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(plain->isFirstResponder());
}

TEST_F(TextFieldFixture, AFieldLeavingItsWindowStopsEditingAndOneOutsideCannotStart) {
    ASSERT_TRUE(phone->becomeFirstResponder());
    // Removing the field from its window ends editing and tells the delegate.
    phone->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(phone->isEditing());
    EXPECT_NE(delegate->calls.find("didEnd(1)"), std::string::npos);
    // A field outside any window cannot become first responder.
    EXPECT_FALSE(phone->becomeFirstResponder());

    std::weak_ptr<RecordingDelegate> weak = delegate;
    delegate.reset();
    EXPECT_TRUE(weak.expired()) << "a field does not keep its delegate alive";
    // With the delegate gone, nothing is asked, and the insert goes through.
    EXPECT_TRUE(password->insertText("x"));
}

TEST_F(TextFieldFixture, TextViewTypesThroughItsDelegateAndKeepsItsTouches) {
    struct Notes : platform::TextViewDelegate {
        int changes = 0;
        bool shouldChangeTextInRange(platform::TextView&, platform::TextRange,
                                     const std::string& text) override {
            // Refuses only the exact text "!".
            return text != "!";
        }
        void textViewDidChange(platform::TextView&) override { ++changes; }
    };
    auto notes = std::make_shared<Notes>();
    auto feedback = std::make_shared<platform::TextView>(platform::Rect{10, 300, 355, 100});
    feedback->setDelegate(notes);
    window->addSubview(feedback);
    window->tap({50, 350});
    EXPECT_TRUE(feedback->isFirstResponder());
    // The keyboard types into whatever has the window's first responder.
    const auto keyboard = std::dynamic_pointer_cast<platform::KeyInput>(window->firstResponder());
    ASSERT_TRUE(keyboard);
    keyboard->insertText("好");
    keyboard->insertText("!");
    // In a text view, return inserts a newline.
    keyboard->pressReturn();
    EXPECT_EQ(feedback->text(), "好\n");
    // "好" and the newline were applied; the refused "!" triggered no didChange.
    EXPECT_EQ(notes->changes, 2);
    feedback->setEditable(false);
    // Making the view non-editable resigns it and refuses further input.
    EXPECT_FALSE(feedback->isFirstResponder());
    EXPECT_FALSE(feedback->insertText("x"));
}
