#pragma once

#include <string>

namespace platform::services {

// The device's advertising identifier, as the platform's ad-support service gives it: a
// random (version 4) UUID in upper case, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", made once
// for the installation and kept in the sandbox's Library folder (owner-only), so it stays the
// same from run to run. A new sandbox home gets a new one.
class AdvertisingIdentifier {
public:
    AdvertisingIdentifier() = delete;

    static constexpr const char* kFileName = "AdvertisingIdentifier.txt";

    static std::string UUIDString();
};

}  // namespace platform::services
