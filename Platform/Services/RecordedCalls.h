#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::services {

// The names of the calls a stand-in client received, in order, so a test can check what the
// app asked of an outside service and when. Only names are kept: keys, tokens and payloads
// stay in the client's typed state, never in this list.
class RecordedCalls {
public:
    const std::vector<std::string>& calls() const { return calls_; }

protected:
    void record(std::string name) { calls_.push_back(std::move(name)); }

private:
    std::vector<std::string> calls_;
};

}  // namespace platform::services
