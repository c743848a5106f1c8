/*
 * Builds a fresh label on each call with its text, colour and alignment set, and with a system
 * font only when a size is passed.
 */
#include "Classes/fund/FundLabels.h"

using namespace platform;

namespace fundui {

std::shared_ptr<Label> label(const Rect& frame, const std::string& text, const Color& color,
                             TextAlignment alignment, std::optional<double> fontSize) {
    auto made = std::make_shared<Label>(frame);
    made->setText(text);
    made->setTextColor(color);
    made->setTextAlignment(alignment);
    if (fontSize) made->setFont(Font::systemFont(*fontSize));
    return made;
}

}  // namespace fundui
