/*
 * Builds one QFont and one QFontMetricsF per font name and point size, and caches them in a map
 * behind a mutex, so repeated lookups share the same objects. Both public functions go through
 * entryFor. It first makes sure a GUI application exists, then creates the entry the first time
 * that key is asked for.
 */
#include "Render/FontMapping.h"

#include <QStringList>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "Render/GuiRuntime.h"

namespace render {

namespace {

using Key = std::pair<std::string, double>;

struct Entry {
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
};

std::map<Key, Entry>& cache() {
    static std::map<Key, Entry> entries;
    return entries;
}

std::mutex& cacheMutex() {
    static std::mutex mutex;
    return mutex;
}

QFont makeFont(const platform::Font& font) {
    QFont q;
    // Emoji come from the colour font before DejaVu, whose few black-and-white faces would win.
    q.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji"),
                   QStringLiteral("DejaVu Sans")});
    // A zero or negative point size falls back to 17 points.
    q.setPointSizeF(font.pointSize() > 0 ? font.pointSize() : 17);
    q.setWeight(font.isBold() ? QFont::Bold : QFont::Normal);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setKerning(false);
    return q;
}

Entry& entryFor(const platform::Font& font) {
    ensureGuiApplication();
    std::lock_guard lock(cacheMutex());
    // try_emplace inserts a default entry only for a new key. std::map never moves its nodes, so
    // references returned earlier stay valid after later insertions.
    auto [it, added] = cache().try_emplace(Key{font.name(), font.pointSize()});
    if (added) {
        it->second.font = makeFont(font);
        // The metrics device is a QImage: QFontMetricsF only reads its resolution.
        it->second.metrics =
            std::make_unique<QFontMetricsF>(it->second.font, const_cast<QPaintDevice*>(&metricsDevice()));
    }
    return it->second;
}

}  // namespace

QFont qtFont(const platform::Font& font) {
    return entryFor(font).font;
}

const QFontMetricsF& fontMetrics(const platform::Font& font) {
    return *entryFor(font).metrics;
}

}  // namespace render
