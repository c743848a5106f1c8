#include "Classes/fund/FoundationintrodouceController.h"

#include "Classes/fund/introduceDetailViewController.h"

using namespace platform;

void FoundationintrodouceController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation(kTitle);
    introduceVC = std::make_shared<introduceDetailViewController>();
    introduceVC->view()->setFrame(view()->bounds());
    addChildViewController(introduceVC);
    view()->addSubview(introduceVC->view());
    introduceVC->didMoveToParentViewController(this);
}

void FoundationintrodouceController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (introduceVC) introduceVC->view()->setFrame(view()->bounds());
}
