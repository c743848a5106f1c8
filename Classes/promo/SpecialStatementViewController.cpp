#include "Classes/promo/StatementViewController.h"

using namespace platform;

void StatementViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("特别声明");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    page_ = std::make_shared<InformationTextPage>("特别声明", InformationTexts::kStatement);
    addChildViewController(page_);
    view()->addSubview(page_->view());
    page_->didMoveToParentViewController(this);
}

void StatementViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    page_->view()->setFrame(view()->bounds());
}
