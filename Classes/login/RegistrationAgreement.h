#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/View.h"

// The platform's service agreement as the registration screens show it in their overlay.
class RegistrationAgreement {
public:
    RegistrationAgreement() = delete;

    static constexpr const char* kTitle = "注册协议";

    static const std::string& text();

    // The dimmed overlay the registration screens show the agreement in, hidden at first: the
    // text over its paper background at `textFrame`, and "知道了" at `knownFrame` (the screen
    // gives it its action).
    struct Overlay {
        std::shared_ptr<platform::View> view;
        std::shared_ptr<platform::Button> known;
    };
    static Overlay overlay(const platform::Rect& frame, const platform::Rect& textFrame,
                           const platform::Rect& knownFrame);
};
