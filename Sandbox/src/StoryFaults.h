#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sandbox {

// The story checks' faults of one subject, each text prefixed with it ("13800000001: ...").
class Faults {
public:
    Faults(std::vector<std::string>& list, std::string subject) : list_(list), subject_(std::move(subject)) {}
    void add(const std::string& text) { list_.push_back(subject_ + ": " + text); }

private:
    std::vector<std::string>& list_;
    std::string subject_;
};

}  // namespace sandbox
