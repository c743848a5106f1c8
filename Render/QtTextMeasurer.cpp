/*
 * Measures text by summing per-character advances, cached per font name and point size and filled
 * from the Qt font metrics the first time a character is met; a line's height comes straight from
 * those metrics.
 */
#include "Render/QtTextMeasurer.h"

#include <QString>

#include "Render/FontMapping.h"
#include "Render/GuiRuntime.h"

namespace render {

QtTextMeasurer::QtTextMeasurer() {
    ensureGuiApplication();
}

QtTextMeasurer::Advances& QtTextMeasurer::advancesFor(const platform::Font& font) const {
    // operator[] creates an empty table for a font seen the first time; the caller must hold
    // mutex_.
    return advances_[{font.name(), font.pointSize()}];
}

double QtTextMeasurer::textWidth(std::u32string_view text, const platform::Font& font) const {
    std::lock_guard lock(mutex_);
    Advances& advances = advancesFor(font);
    const QFontMetricsF* metrics = nullptr;
    double width = 0;
    for (char32_t c : text) {
        // Line breaks add no width.
        if (c == U'\n' || c == U'\r') continue;
        auto found = advances.find(c);
        if (found == advances.end()) {
            // The metrics are looked up at most once per call, and only when a character is
            // missing from the cache.
            if (!metrics) metrics = &fontMetrics(font);
            const char32_t one[1] = {c};
            found = advances.emplace(c, metrics->horizontalAdvance(QString::fromUcs4(one, 1))).first;
        }
        width += found->second;
    }
    return width;
}

double QtTextMeasurer::lineHeight(const platform::Font& font) const {
    return fontMetrics(font).height();
}

}  // namespace render
