#pragma once

namespace platform {
class Config;
class HttpClient;
}  // namespace platform

// A tour meets the Sandbox's demo accounts as they start, so that every run shows the same:
// when the configuration's server is a local Sandbox (its API address on 127.0.0.1), it goes back
// to its demo users through its control path (every token, code and change forgotten) before
// the app starts. Any other server is asked nothing. Throws std::runtime_error when a local
// Sandbox does not take it.
void startSandboxAfresh(const platform::Config& config, platform::HttpClient& http);
