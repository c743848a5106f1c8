#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

// The look shared by the app's dialogs.
namespace DialogStyle {

std::shared_ptr<platform::Label> makeTitleLabel();
std::shared_ptr<platform::Label> makeDetailLabel();
std::shared_ptr<platform::Button> makeButton(const std::string& title, bool filled);

}  // namespace DialogStyle
