#include "Classes/claim/ClaimIntrdouceController.h"

#include <cmath>

#include "Classes/claim/InvestorViewController.h"
#include "Classes/claim/ViewBackGroundController.h"
#include "Classes/claim/ViewRiskController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

const Color kOrange = Color::rgb255(236, 106, 0);

}  // namespace

std::shared_ptr<Button> ClaimIntrdouceController::makeTab(const std::string& title, int64_t tag,
                                                          double width) {
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame({width * double(tag), 0, width, kTabHeight - 2});
    button->setBackgroundColor(Color::white());
    button->setTitle(title);
    button->setTitleColor(Color::darkGray());
    button->setTitleColor(kOrange, ControlState::Selected);
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setTag(tag);
    button->addTarget(sharedSelf<ClaimIntrdouceController>(), &ClaimIntrdouceController::btnClick,
                      ControlEvent::TouchUpInside);
    view()->addSubview(button);
    return button;
}

void ClaimIntrdouceController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("项目介绍");
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    const double tabWidth = W / 3;
    btn1 = makeTab("项目背景", 0, tabWidth);
    btn2 = makeTab("风控审核", 1, tabWidth);
    btn3 = makeTab("投资记录", 2, tabWidth);
    sliderLB = std::make_shared<Label>(Rect{0, kTabHeight - 2, tabWidth, 2});
    sliderLB->setBackgroundColor(kOrange);
    view()->addSubview(sliderLB);

    btn1->setSelected(true);
    scrollView = std::make_shared<ScrollView>(Rect{0, kTabHeight, W, H - 114});
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setDelegate(weakSelf<ScrollViewDelegate>());
    scrollView->setContentSize({3 * W, scrollView->bounds().height() - 50});
    view()->addSubview(scrollView);
    updateSilder(0);
}

void ClaimIntrdouceController::btnClick(Control& sender) {
    updateSilder(size_t(sender.tag()));
}

template <class Page>
void ClaimIntrdouceController::showPage(std::shared_ptr<Page>& page, const char* scene, size_t index) {
    if (page) return;
    const Rect screen = Screen::main().bounds();
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    page = board->instantiate<Page>(scene);
    page->claimSn = claimSn;
    page->view()->setFrame({screen.width() * double(index), 0, screen.width(), screen.height() - 114});
    scrollView->addSubview(page->view());
    addChildViewController(page);
    page->didMoveToParentViewController(this);
}

void ClaimIntrdouceController::updateSilder(size_t index) {
    for (const auto& button : {btn1, btn2, btn3}) button->setSelected(false);
    switch (index) {
        case 0:
            btn1->setSelected(true);
            showPage(viewVC, "ViewBackGroundController", 0);
            break;
        case 1:
            btn2->setSelected(true);
            showPage(riskVC, "ViewRiskController", 1);
            break;
        case 2:
            btn3->setSelected(true);
            showPage(investorVC, "InvestorViewController", 2);
            break;
        default:
            break;
    }
    scrollView->setContentOffset({double(index) * scrollView->bounds().width(), 0}, false);
    View::animate(0.3, [this, index] {
        Rect frame = sliderLB->frame();
        frame.origin.x = double(index) * frame.width();
        sliderLB->setFrame(frame);
    });
}

void ClaimIntrdouceController::scrollViewDidEndDecelerating(ScrollView& pager) {
    const double width = pager.bounds().width();
    if (width <= 0) return;
    const double page = std::floor(pager.contentOffset().x / width);
    updateSilder(page < 0 ? 0 : size_t(page));
}
