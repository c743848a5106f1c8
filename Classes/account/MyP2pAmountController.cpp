/*
 * Builds the "债权资产" page. viewDidLoad adds the header view, sets up the tabs and their column
 * headings, sends the assets request, and calls updateSilder with index 0, in that order.
 * setUpTabs takes the frames of the tab bar, the pager and the first page. makePage creates each
 * tab's list controller from its index and keeps it in a member. The assets reply goes through
 * didGetAssets into the header's setTexts, unless the session has ended or the request failed.
 */
#include "Classes/account/MyP2pAmountController.h"

#include <array>
#include <string>

#include "Classes/account/MyP2pAmountView.h"
#include "Classes/account/MyP2pListController.h"
#include "Classes/account/MyP2pTexts.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The tab bar starts at 190 and is 40 tall, so it ends at 230, which is kPagerTop: the pager
// begins where the tabs end.
constexpr double kTabTop = 190;
constexpr double kTabHeight = 40;
constexpr double kPagerTop = 230;
constexpr double kPagerShorterBy = 140;
constexpr double kHeadingHeight = 40;
// A list sits under its page's headings.
constexpr double kListTop = 41;
// On a 568-point-tall screen, a list gets 568 - 334 = 234 points of height, and the pager gets 568
// - 140 = 428.
constexpr double kListShorterBy = 334;
constexpr double kHeadingFontSize = 12;

// The column headings of 收款中, 已收完 and 订单记录, three to a page.
constexpr std::array<const char*, 9> kHeadings = {
    "产品/收款日期", "投资金额/下次收款金额", "状态",  //
    "产品/投资时间", "投资金额/总收益",       "状态",  //
    "投资标的",      "投资金额/时间",         "状态",
};

}  // namespace

void MyP2pAmountController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("债权资产");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    p2pView = MyP2pAmountView::initMyP2pView();
    view()->addSubview(p2pView);
    setbackview();
    setData();
    updateSilder(0);
}

void MyP2pAmountController::setbackview() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    Layout layout;
    layout.titles = {"收款中", "已收完", "订单记录"};
    layout.tabBar = {0, kTabTop, W, kTabHeight};
    layout.overlap = 1;
    layout.titleColor = Color::black();
    layout.selectedTitleColor = Color::orange();
    layout.borderColor = Palette::kButtonBorder;
    layout.pager = {0, kPagerTop, W, H - kPagerShorterBy};
    layout.firstPage = {0, kListTop, W, H - kListShorterBy};
    setUpTabs(std::move(layout));

    // Heading k sits at x = k·W/3 in the scroll view, so each group of three lands on its own page
    // width. On a 320-wide screen, heading 4 ("投资金额/总收益") starts at 426.67 and is 106.67 wide.
    for (size_t k = 0; k < kHeadings.size(); ++k) {
        auto label = std::make_shared<Label>(Rect{double(k) * W / 3, 0, W / 3, kHeadingHeight});
        label->setText(kHeadings[k]);
        label->setTextColor(Color::gray());
        label->setBackgroundColor(Color::white());
        label->setFont(Font::systemFont(kHeadingFontSize));
        label->setTextAlignment(TextAlignment::Center);
        // A third of a narrow screen is too little for "投资金额/下次收款金额" at its font.
        keepNameWhole(*label);
        scrollView->addSubview(label);
    }
}

void MyP2pAmountController::setData() {
    // Signed over token, channel and version, the only fields sent.
    ServerPost post{kAssetsPath, Value{{"version", "1.0"}}};
    post.sign = Sign::v1_0;
    post.toasts = RequestRoad::Toasts::none;  // the page says every failure itself
    // The request goes through assets_, which is declared with the oneAtATime policy. The reply is
    // handed to didGetAssets.
    ServerPost::send(assets_, std::move(post), [this](const Reply& reply) { didGetAssets(reply); });
}

void MyP2pAmountController::didGetAssets(const Reply& reply) {
    // This logs before any check, so a logged-out or failed reply is logged too. It records only
    // the path and the ending, never the figures.
    Log::info(std::string(kAssetsPath) + " success " + myP2pEnding(reply));
    // When the reply reports a logged-out session, nothing more happens here and the header values
    // stay empty.
    if (answeredLoggedOut(reply)) return;
    if (!reply.succeeded())
        return ProgressHUD::showErrorWithStatus(loadFailureText(reply), HUDMaskType::Black);
    // Only a successful reply reaches this line; its msg is turned into the three header texts.
    p2pView->setTexts(myP2pHeaderTexts(reply.msg()));
}

// Indexes 0 to 2 follow the order of the tab titles. Each call stores the new page in its member,
// replacing any earlier one. Any other index yields null.
std::shared_ptr<ViewController> MyP2pAmountController::makePage(size_t index) {
    switch (index) {
        case 0:
            return collectioningVC = std::make_shared<MyP2pCollectioningController>();
        case 1:
            return collectionedVC = std::make_shared<MyP2pCollectionedController>();
        case 2:
            return recordVC = std::make_shared<MyP2pRecordController>();
        default:
            return nullptr;
    }
}
