#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// What every handler shares: the demo data, the state, the server's addresses and salt, and the
// server's clock.
class Context {
public:
    // Without a clock the server keeps the real time.
    Context(const Fixtures& fixtures, std::string salt, std::function<void(const std::string&)> console,
            std::shared_ptr<const platform::Clock> clock = nullptr);

    const Fixtures& fixtures() const { return fixtures_; }
    State& state() { return state_; }
    const std::string& salt() const { return salt_; }

    void setOrigin(std::string origin) { origin_ = std::move(origin); }
    const std::string& origin() const { return origin_; }  // "https://127.0.0.1:<port>"
    std::string apiBase() const { return origin_ + "/api/"; }
    std::string siteBase() const { return origin_ + "/site/"; }
    std::string pagesBase() const { return origin_ + "/m/"; }

    // The server's time, from its own clock: never the client's, so that a test may hold either
    // without stopping the other.
    int64_t nowMs() const;
    const std::shared_ptr<const platform::Clock>& clock() const { return clock_; }
    // A fixture value with the run-time values and the catalogue's offer figures filled in.
    platform::Value expand(const platform::Value& value) const;

    // A line for whoever runs the server (SMS codes, for instance).
    void say(const std::string& line) const;

    // Handlers that change the state say so, so that it is saved after the request.
    void changed() { changed_ = true; }
    bool takeChanged() {
        bool was = changed_;
        changed_ = false;
        return was;
    }

private:
    const Fixtures& fixtures_;
    std::shared_ptr<const platform::Clock> clock_;
    State state_;
    std::string salt_;
    std::string origin_;
    std::function<void(const std::string&)> console_;
    bool changed_ = false;
};

}  // namespace sandbox
