/*
 * Builds the page that waits on an unknown cashier outcome. On load it sets the given title and
 * covers itself with a checking view. For payments the view shows only the payment title. For
 * every other way it shows the binding title, its detail and a button that pushes the account
 * centre scene.
 */
#include "Classes/funding/CashierCheckController.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/CashierRoutes.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

CashierCheckController::CashierCheckController(Way way, std::string navigationTitle)
    : way_(way), navigationTitle_(std::move(navigationTitle)) {}

void CashierCheckController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation(navigationTitle_);
    if (way_ == Way::tradeRecords) {
        checking_ = OutcomeCheckView::cover(*this, kPaymentTitle);
        return;
    }
    checking_ = OutcomeCheckView::cover(*this, kBindingTitle,
                                        OutcomeCheckView::Way{kBindingDetail, kAccountCentreTitle,
                                                              [weak = weakSelf<CashierCheckController>()] {
                                                                  if (const auto self = weak.lock())
                                                                      self->openAccountCentre();
                                                              }});
}

void CashierCheckController::openAccountCentre() {
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        platform::Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kAccountScene),
        true);
}
