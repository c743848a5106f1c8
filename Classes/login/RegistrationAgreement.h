#pragma once

#include <string>

// The platform's service agreement as the registration screens show it in their overlay.
class RegistrationAgreement {
public:
    RegistrationAgreement() = delete;

    static constexpr const char* kTitle = "注册协议";

    static const std::string& text();
};
