#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace platform {

class PopupView;

// The alerts and action sheets of the app: one shows at a time, on the key window (an action
// sheet on the window it was shown in); the others wait their turn in the order they came.
class PopupQueue {
public:
    PopupQueue() = default;
    PopupQueue(const PopupQueue&) = delete;
    PopupQueue& operator=(const PopupQueue&) = delete;

    // Shows the popup now when nothing shows, else after those already waiting.
    void enqueue(std::shared_ptr<PopupView> popup);
    // Takes the popup away, showing or waiting; the next one waiting shows.
    void remove(const PopupView& popup);

    // Puts the popup showing now on its window, when it had none to show on (no key window yet).
    void showOnHostWindow();

    std::shared_ptr<PopupView> current() const { return current_; }
    std::vector<std::shared_ptr<PopupView>> waiting() const { return {waiting_.begin(), waiting_.end()}; }
    bool isShowing(const PopupView& popup) const { return current_.get() == &popup; }
    bool isWaiting(const PopupView& popup) const;

private:
    void showNext();

    std::shared_ptr<PopupView> current_;
    std::deque<std::shared_ptr<PopupView>> waiting_;
};

}  // namespace platform
