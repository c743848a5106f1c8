#include "Classes/purchase/PayModel.h"

#include "Platform/UIKit/Application.h"

std::shared_ptr<PayModel> PayModel::sharedPayModel() {
    // Bound to the application it was made for, so that it goes with it.
    static std::weak_ptr<platform::Application> owner;
    static std::shared_ptr<PayModel> shared;
    const std::shared_ptr<platform::Application> application = platform::Application::sharedPtr();
    if (!shared || owner.lock() != application) {
        shared = std::make_shared<PayModel>();
        owner = application;
    }
    return shared;
}
