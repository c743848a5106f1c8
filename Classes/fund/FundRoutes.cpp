#include "Classes/fund/FundRoutes.h"

#include "Classes/fund/FoundationViewController.h"

std::shared_ptr<platform::ViewController> makeFoundationViewController() {
    return std::make_shared<FoundationViewController>();
}
