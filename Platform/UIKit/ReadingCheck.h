#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Label;
class Window;

// One text that a user cannot read whole where it shows.
struct ReadingFault {
    std::string text;     // as its label holds it
    std::string message;  // the text quoted, then why
    // The label showing the text, and for two texts that cross (a fault of the text in front:
    // "A lies over B") the label of the text behind, so that both can be told their fault.
    // Weak: a label of a row that its table had not built was made for the check and is gone
    // once it ends.
    std::weak_ptr<const Label> label;
    std::weak_ptr<const Label> under;
};

// The check of a whole screen, as the tour makes it of every snapshot: every text in `window`
// (every label; a button's title and the texts of a web page are labels too), in the installed
// text measurer's metrics, against what the renderer draws.
//
// A text stands still, or moves with the content of a scroll view that the user scrolls
// through. Not with one that pages: a banner's other pictures, or tabs side by side, are read
// when they show, as screens of their own; not with a marquee's passing text; not with one
// whose scrolling is off. A text that stands still is read where it shows now. A text of a
// scroll view's content is read as it stands once scrolled into view, wherever it is now: in
// view, out of it, under a bar that it scrolls out from, or in a row that its table has not
// built (TableContentForReading makes those for the check and leaves the screen as it was); a
// section header held at the top is read at its section. A text is at fault when
// - characters of it do not show: cut to its label (TextFit's cutFault), in a label without
//   room (nothing is drawn), or clipped by a view that clips it, by the end of its scroll view's
//   content or by the screen's edge. What a scroll view (or a marquee) moves out of its bounds,
//   the way it scrolls, is out of view, not cut. What a scroll view holds where its frame reaches
//   below the screen never comes into view, even scrolled to its end: it is read there and at
//   fault (a table made for a whole screen and laid out below a bar hides its last rows so).
//   Lines that stand out of their label (the renderer draws them so) are judged letter by letter
//   in a scroll view's content, where they are at fault when an opaque view of the same content
//   in front of them hides them; elsewhere, by the label's height (TextFit's linesFault), since
//   what is in front of them may be a pop-up laid over the screen;
// - its letters and another text's letters cross, both in the same layer (the screen, or a
//   pop-up over it), unless an opaque view in front of the text behind covers where they cross:
//   two texts of the same scroll view's content as they stand in it, others where they show;
// - its letters lie under the status bar's clock or battery, where they show now.
// What an opaque view in front hides of a text's letters does not show (a band at the status bar
// over the tops of letters scrolled under it). A text that does not show at all (under an opaque
// view, in a scroll view that a screen in front hides) has no fault; nor has a single line taller
// than its label by itself, only when its letters meet another text or what hides them.
// Faults come in the order of the texts, back to front. The check asks a table's data source
// and delegate for the rows and section views out of view, which is why it takes the window.
std::vector<ReadingFault> readingFaultsOnScreen(Window& window);

// The same check's faults of one text, the messages of those above that concern it: the
// front-most showing label in `window` that shows exactly `text` (a button's title included),
// its own faults and those of a text that lies over it. The screen tests and the tour's legible
// expect ask this, so that a text passes there exactly when the whole screen's check passes it.
// "no label shows ..." when no label does.
std::vector<std::string> readingFaultsOfText(Window& window, const std::string& text);

}  // namespace platform
