/*
 * Factory functions that let other folders create and recognise the lock screens through this
 * header alone. The verify screen gets its type and, when one is given, its callback before it is
 * returned.
 */
#include "Classes/lock/LockRoutes.h"

#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/VerfiyGestureController.h"

std::shared_ptr<platform::ViewController> makeGestureViewController() {
    return std::make_shared<GestureViewController>();
}

bool isGestureViewController(const std::shared_ptr<platform::ViewController>& screen) {
    // The dynamic cast also accepts subclasses of the unlock screen.
    return std::dynamic_pointer_cast<GestureViewController>(screen) != nullptr;
}

std::shared_ptr<platform::ViewController> makeVerfiyGestureController(int64_t type,
                                                                      std::function<void(bool)> vBlock) {
    auto verify = std::make_shared<VerfiyGestureController>();
    verify->setType(type);
    // With an empty callback, setVBlock is never called.
    if (vBlock) verify->setVBlock(std::move(vBlock));
    return verify;
}
