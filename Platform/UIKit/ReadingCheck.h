#pragma once

#include <string>
#include <vector>

namespace platform {

class Window;

// One text that a user cannot read whole where it shows.
struct ReadingFault {
    std::string text;     // as its label holds it
    std::string message;  // the text quoted, then why
};

// The check of a whole screen, as the tour makes it of every snapshot: every text showing in
// `window` (every label; a button's title and the texts of a web page are labels too), in the
// installed text measurer's metrics, against what the renderer draws. A text is at fault when
// - characters of it do not show: cut to its label (TextFit's readingFaults of the label on its
//   own), in a label without room (nothing is drawn), or clipped by a view that clips it or by
//   the screen's edge. What a scroll view (or a marquee) moves out of its bounds, the way it
//   scrolls, is out of view, not cut;
// - its letters and another text's letters cross, both in the same layer (the screen, or a
//   pop-up over it), unless an opaque view in front of the text behind covers where they cross;
// - its letters lie under the status bar's clock or battery.
// What an opaque view in front hides of a text's letters does not show (a band at the status bar
// over the tops of letters scrolled under it). A text that does not show at all (scrolled away,
// under an opaque view) has no fault, and a single line taller than its label is none by
// itself: only when its letters meet another text.
// Faults come in the order of the texts, back to front.
std::vector<ReadingFault> readingFaultsOnScreen(const Window& window);

}  // namespace platform
