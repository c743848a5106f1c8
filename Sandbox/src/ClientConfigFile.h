#pragma once

#include <filesystem>
#include <string>

#include "Platform/Foundation/Value.h"

namespace sandbox {

// The client's configuration for this server: the three base addresses, the signing salt and
// the CA file, with the made-up outside-service values of `testValues` (the demo fixture
// "client-config"). Exactly the keys the client reads, nothing else.
platform::Value clientConfigJson(const platform::Value& testValues, const std::string& origin,
                                 const std::string& salt, const std::filesystem::path& caFile);

}  // namespace sandbox
