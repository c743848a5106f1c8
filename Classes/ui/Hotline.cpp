/*
 * Reads the hotline from the shared configuration, keeps only its ASCII digits, and formats them
 * as three digits, three digits and the rest. The call alert shows the spaced form and dials the
 * bare digits through a tel URL.
 */
#include "Classes/ui/Hotline.h"

#include <algorithm>
#include <memory>

#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Application.h"

namespace Hotline {

namespace {

constexpr size_t kFirstGroup = 3;
constexpr size_t kSecondGroup = 3;
// Grouping starts at seven digits, so each group is non-empty.
constexpr size_t kGroupedFrom = kFirstGroup + kSecondGroup + 1;

std::string onlyDigits(std::string_view text) {
    std::string found;
    std::copy_if(text.begin(), text.end(), std::back_inserter(found),
                 [](char c) { return c >= '0' && c <= '9'; });
    return found;
}

// An empty string when there is no shared configuration.
std::string configured() {
    const auto config = platform::Config::currentShared();
    return config ? config->hotline() : std::string();
}

}  // namespace

std::string grouped(std::string_view number, std::string_view separator) {
    const std::string all = onlyDigits(number);
    // Six digits such as "123456" come back unchanged.
    if (all.size() < kGroupedFrom) return all;
    std::string text = all.substr(0, kFirstGroup);
    text += separator;
    text += all.substr(kFirstGroup, kSecondGroup);
    text += separator;
    // The rest takes every remaining digit: "4000000000" gives "400", "000" and "0000".
    text += all.substr(kFirstGroup + kSecondGroup);
    return text;
}

std::string digits() {
    return onlyDigits(configured());
}

std::string hyphenated() {
    return grouped(configured(), "-");
}

std::string spaced() {
    return grouped(configured(), " ");
}

void showCallAlert() {
    auto alert = std::make_shared<platform::AlertView>("提示", "拨打 " + spaced());
    alert->addButton("取消", platform::AlertActionStyle::Cancel);
    alert->addButton("拨打", platform::AlertActionStyle::Default,
                     [number = digits()] { platform::Application::shared().openURL("tel://" + number); });
    alert->show();
}

}  // namespace Hotline
