/*
 * Turns a navigation bar light and back, holding the bar weakly and its earlier looks until
 * restore.
 */
#include "Classes/ui/LightNavigationBar.h"

using namespace platform;

void LightNavigationBar::show(const std::shared_ptr<NavigationBar>& bar, const Color& tint) {
    if (!bar) return;
    // Looks are taken only when none are kept or the bar changed, so a second show() keeps the
    // first looks.
    if (!kept_ || bar_.lock() != bar) {
        bar_ = bar;
        kept_ = Looks{bar->barTintColor(), bar->backgroundImage(), bar->tintColor()};
    }
    bar->setBackgroundImage(Image::named(""));
    bar->setBarTintColor(std::nullopt);
    bar->setTintColor(tint);
}

void LightNavigationBar::restore() {
    const auto bar = bar_.lock();
    if (!bar || !kept_) return;
    bar->setBarTintColor(kept_->barTint);
    bar->setBackgroundImage(kept_->background);
    bar->setTintColor(kept_->tint);
    kept_.reset();
}
