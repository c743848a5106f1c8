/*
 * Each factory builds a new, unconfigured controller on every call, so a caller can open a wealth
 * page without including its header. Nothing is cached or shared between calls.
 */
#include "Classes/wealth/WealthRoutes.h"

#include "Classes/wealth/JJBAcountDetailViewController.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "Classes/wealth/MyJjbRecordController.h"

std::shared_ptr<platform::ViewController> makeJJBDetailViewController() {
    return std::make_shared<JJBDetailViewController>();
}

std::shared_ptr<platform::ViewController> makeMyJjbController() {
    return std::make_shared<MyJjbController>();
}

std::shared_ptr<platform::ViewController> makeJJBAcountDetailViewController() {
    return std::make_shared<JJBAcountDetailViewController>();
}

std::shared_ptr<platform::ViewController> makeMyJjbRecordController() {
    return std::make_shared<MyJjbRecordController>();
}
