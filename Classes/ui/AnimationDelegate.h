#pragma once

#include <string>

// What an object that watches a widget's stroke animations is told: when one starts and when
// it stops, with whether it ran to its end (false when a newer animation under the same key
// replaced it). Both members are optional.
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(const std::string& key) { (void)key; }
    virtual void animationDidStop(const std::string& key, bool finished) {
        (void)key;
        (void)finished;
    }
};
