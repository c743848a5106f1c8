#pragma once

#include <string>

// A request the server refused, or an answer that could not be read: the text to show the user
// in an error toast. Made by JsonParser::parseToErrorCode.
struct ErrorInfo {
    std::string errorInfo;

    bool operator==(const ErrorInfo&) const = default;
};
