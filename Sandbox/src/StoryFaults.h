#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

// A value of an answer or a record as a text to compare and to quote: a text as it is, anything
// else as its JSON, nothing as the empty text.
inline std::string textOf(const platform::Value& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

// Whether two rate texts ("8.5", "8.50") state the same rate; an unreadable one states none.
inline bool sameRate(const std::string& a, const std::string& b) {
    const auto first = parseRate(a), second = parseRate(b);
    return first && second && *first == *second;
}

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
