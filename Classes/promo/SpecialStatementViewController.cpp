/*
 * Shows the special statement through an InformationTextPage child, which is embedded with the
 * child-controller calls and stretched over this view on every layout.
 */
#include "Classes/promo/SpecialStatementViewController.h"

using namespace platform;

void SpecialStatementViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("特别声明");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    page_ = std::make_shared<InformationTextPage>("特别声明", InformationTexts::kSpecialStatement);
    // Add the child first, then its view, then call didMoveToParentViewController.
    addChildViewController(page_);
    view()->addSubview(page_->view());
    page_->didMoveToParentViewController(this);
}

void SpecialStatementViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    page_->view()->setFrame(view()->bounds());
}
