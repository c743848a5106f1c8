/*
 * Sets up the agreement screen as three tabs over a pager. The Layout places a tab bar across the
 * top, a marker one third wide under the chosen title, and a pager filling the rest. makePage then
 * supplies each tab's page from the fixed agreement texts, in the order of the titles.
 */
#include "Classes/promo/AgreementViewController.h"

#include "Classes/promo/InformationTextPage.h"
#include "Classes/ui/Palette.h"

using namespace platform;

void AgreementViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("合同协议");
    const Rect bounds = view()->bounds();
    const double W = bounds.width(), H = bounds.height();
    Layout layout;
    layout.titles = {"注册协议", "借款协议", "隐私政策"};
    layout.tabBar = {0, 0, W, kTabHeight};
    layout.titleColor = Color::gray();
    layout.selectedTitleColor = Palette::kBrandBlue;
    // The marker is one tab wide, a third of the view: about 106.7 on a view 320 wide. It sits on
    // the tab bar's bottom edge.
    layout.marker = Rect{0, kTabHeight - kMarkerHeight, W / 3, kMarkerHeight};
    layout.markerColor = Palette::kBrandBlue;
    layout.pager = {0, kTabHeight, W, H - kTabHeight};
    layout.firstPage = {0, 0, W, H - kTabHeight};
    // The three texts are laid out side by side from the start.
    layout.makeAllPages = true;
    setUpTabs(std::move(layout));
    updateSilder(0);
}

std::shared_ptr<ViewController> AgreementViewController::makePage(size_t index) {
    switch (index) {
        case 0:
            return std::make_shared<InformationTextPage>("注册协议",
                                                         InformationTexts::kRegistrationAgreement);
        case 1:
            return std::make_shared<InformationTextPage>("借款协议", InformationTexts::kLendingAgreement);
        case 2:
            return std::make_shared<InformationTextPage>("隐私政策", InformationTexts::kPrivacyPolicy);
        // An index past the three titles gives no page.
        default:
            return nullptr;
    }
}
