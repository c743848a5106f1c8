#include "Classes/login/LoginRoutes.h"

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"

std::shared_ptr<platform::ViewController> makeLoginProViewController() {
    return std::make_shared<LoginProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterProViewController() {
    return std::make_shared<RegisterProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterViewController() {
    return std::make_shared<RegisterViewController>();
}
