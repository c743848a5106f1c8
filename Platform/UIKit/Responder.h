#pragma once

#include <memory>
#include <vector>

namespace platform {

class Touch;
class Window;
using Touches = std::vector<Touch>;

// Anything that takes part in event handling: views, and the controllers that manage them.
// Touches not handled by a responder go on to its next responder (a view's controller, else
// its superview). A window keeps at most one first responder (the text input being edited).
//
// Responders are shared objects (std::make_shared); sharedSelf / weakSelf give a pointer to
// this object as any of its classes, also as a delegate interface it implements:
//     field->setDelegate(weakSelf<TextFieldDelegate>());
class Responder : public std::enable_shared_from_this<Responder> {
public:
    virtual ~Responder() = default;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    virtual std::shared_ptr<Responder> nextResponder() const { return nullptr; }
    // The window whose first responder this would be.
    virtual std::shared_ptr<Window> responderWindow() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Takes the window's first responder from the current one (which must agree to resign).
    // False when this responder cannot, has no window, or the current one refused.
    virtual bool becomeFirstResponder();
    // True when this is not (or no longer) the first responder.
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // Called by the platform right after this responder became or stopped being the first
    // responder (also when its window forces it to resign).
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}

    // Touch handling; by default passed on to the next responder.
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);

    template <class T>
    std::shared_ptr<T> sharedSelf() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
    template <class T>
    std::shared_ptr<const T> sharedSelf() const {
        return std::dynamic_pointer_cast<const T>(weak_from_this().lock());
    }
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return sharedSelf<T>();
    }

protected:
    Responder() = default;
};

}  // namespace platform
