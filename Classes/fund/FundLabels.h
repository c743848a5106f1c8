#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/Label.h"

// The plain labels the fund account pages are laid out with.
namespace fundui {

// A label at `frame` with `text` in `color`; `fontSize` when given, else the default font.
std::shared_ptr<platform::Label> label(const platform::Rect& frame, const std::string& text,
                                       const platform::Color& color,
                                       platform::TextAlignment alignment = platform::TextAlignment::Left,
                                       std::optional<double> fontSize = std::nullopt);

}  // namespace fundui
