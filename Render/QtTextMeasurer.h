#pragma once

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "Platform/UIKit/TextMeasurer.h"

namespace render {

// Text measuring with the real metrics of the fonts the renderer paints with (see qtFont):
// a text's width is the sum of its characters' advances, a line is the font's ascent plus
// descent high. The programs install it at start, so that layouts measure what gets painted.
class QtTextMeasurer final : public platform::TextMeasurer {
public:
    QtTextMeasurer();

    double textWidth(std::u32string_view text, const platform::Font& font) const override;
    double lineHeight(const platform::Font& font) const override;

private:
    using Advances = std::unordered_map<char32_t, double>;
    Advances& advancesFor(const platform::Font& font) const;

    mutable std::mutex mutex_;
    mutable std::map<std::pair<std::string, double>, Advances> advances_;
};

}  // namespace render
