#pragma once

#include <memory>
#include <optional>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationBar.h"

// The bar of a screen whose own title is dark, over a stack whose screens may have made their
// bar dark: while the screen shows, the bar is a plain light one (no background image, the
// platform's light bar colour, the screen's tint for its buttons), and the screens behind it get
// their bar back as they left it. The screen calls show() as it appears and restore() as it
// disappears.
class LightNavigationBar {
public:
    // Keeps the bar's looks (once: a second show() keeps the first looks) and makes it light.
    void show(const std::shared_ptr<platform::NavigationBar>& bar, const platform::Color& tint);
    // Gives the bar the looks show() kept; nothing when it kept none or the bar is gone.
    void restore();

private:
    struct Looks {
        std::optional<platform::Color> barTint;
        platform::Image background;
        platform::Color tint;
    };
    std::weak_ptr<platform::NavigationBar> bar_;
    std::optional<Looks> kept_;
};
