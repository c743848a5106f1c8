#include "Classes/wealth/WealthRoutes.h"

#include "Classes/wealth/JJBDetailViewController.h"

std::shared_ptr<platform::ViewController> makeJJBDetailViewController() {
    return std::make_shared<JJBDetailViewController>();
}
