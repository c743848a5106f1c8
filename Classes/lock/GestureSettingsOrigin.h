#pragma once

// Marks the screen the gesture settings were opened from (the account centre): once a new
// pattern is set, the set screen pops back to the first such screen of its navigation stack.
class GestureSettingsOrigin {
public:
    virtual ~GestureSettingsOrigin() = default;
};
