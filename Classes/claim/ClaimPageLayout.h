#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TextView.h"

// The pieces the claim's pages (its detail table, background and risk pages) are laid out with.
namespace claimpage {

// A white cell of a static table with the section's title at its top.
std::shared_ptr<platform::TableViewCell> makeSectionCell(const std::string& title);
std::shared_ptr<platform::Label> makeLabel(const platform::Rect& frame, double fontSize,
                                           const platform::Color& color,
                                           platform::TextAlignment alignment = platform::TextAlignment::Left,
                                           const std::string& text = "");
// A text view that shows text (no editing, no scrolling of its own).
std::shared_ptr<platform::TextView> makeTextView(const platform::Rect& frame);

// The height the text view's text needs at its width in its font, wrapped at words, at most
// 1000 points.
double textHeight(const platform::TextView& view);
// Makes the text view tall enough for `height` of text.
void fitTextView(platform::TextView& view, double height);

// Where attachment picture `index` goes in its holder: 200 points high, one every 205 points.
platform::Rect attachmentFrame(const platform::View& holder, size_t index);
// The attachment row: `base` plus 200 points a picture, and never shorter than its pictures
// reach (which they do from nine pictures on one page, five on the other).
double attachmentRowHeight(double base, size_t count);

}  // namespace claimpage
