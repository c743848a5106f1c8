#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

// The drop-down banner notifications at the top of the screen. One shows at a time; a new one
// replaces it. Each hides itself after a while; tests read current() and history().
class Banner {
public:
    enum class Style { Success, Error, Warning, Message, Comfort };

    struct Item {
        Style style = Style::Message;
        std::string title;
        std::string subtitle;
    };

    static void show(Style style, const std::string& title, const std::string& subtitle);
    static void dismiss();
    static const Item* current();
    static const std::vector<Item>& history();
    // How long a banner stays: a little longer for longer texts, between 2 and 5 seconds.
    static Duration displayDuration(const Item& item);

    static Banner& shared();
    static std::shared_ptr<Banner> sharedPtr();
    // Installing nothing puts a fresh banner slot in place.
    static void install(std::shared_ptr<Banner> banner);

private:
    void present(Item item);
    void hide();

    std::unique_ptr<Item> current_;
    std::vector<Item> history_;
    ScopedTimer hideTimer_;
};

}  // namespace platform
