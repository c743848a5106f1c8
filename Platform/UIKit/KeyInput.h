#pragma once

#include <string>

namespace platform {

// A responder that takes keyboard input (text fields and text views): what the desktop
// program and the screen-test driver send to the window's first responder.
//     if (auto input = std::dynamic_pointer_cast<KeyInput>(window->firstResponder())) input->insertText("1");
class KeyInput {
public:
    virtual ~KeyInput() = default;
    // Each returns whether the text changed (the delegate may refuse).
    virtual bool insertText(const std::string& text) = 0;
    virtual bool deleteBackward() = 0;
    // The return key.
    virtual bool pressReturn() = 0;
    virtual bool hasText() const = 0;
};

}  // namespace platform
