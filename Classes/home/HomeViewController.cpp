#include "Classes/home/HomeViewController.h"

#include "Classes/common/DarkNavigationBar.h"
#include "Classes/common/Tools.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/MasterViewController.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/shell/RegisterProViewController.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/shell/ViewControllerAdditions.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

const Color kPageTitleColor = Color::rgba(0.6, 0.6, 0.6);
const Color kPageTitleSelectedColor = Color::rgba(0.19, 0.49, 0.79);

Size screenSize() {
    return Screen::main().bounds().size;
}

bool hasLoginToken() {
    return UserDefaults::standard().objectForKey(SessionKey::loginToken).has_value();
}

// A value of the activity answer as a format's %@ prints it; blank when the answer does not
// give it.
std::string shown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

}  // namespace

void HomeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    getActivity();
    useDarkNavigationBar(*this);
    NotificationCenter::defaultCenter().addObserver<HomeViewController>(
        sharedSelf<HomeViewController>(), std::string(SessionNotification::k_NOTIFY_PUSH_RECORD),
        [](HomeViewController& home, const Notification&) { home.recordAction(); });
    createUI();
    if (isLogin) groupButtonAction();
    if (isRegister) registerpop();
    if (isLaunch) launchpop();
}

void HomeViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>("", BarButtonItem::Style::Done));
    placeThirdPage();
}

StatusBarStyle HomeViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void HomeViewController::createUI() {
    const double W = screenSize().width, H = screenSize().height;
    mainScrollView = std::make_shared<ScrollView>(Rect{0, 0, W, H - 128});
    mainScrollView->setDelegate(weakSelf<ScrollViewDelegate>());
    mainScrollView->setBounces(false);
    mainScrollView->setScrollEnabled(false);
    mainScrollView->setPagingEnabled(true);
    mainScrollView->setContentSize({3 * W, H - 128});
    mainScrollView->setShowsHorizontalScrollIndicator(false);
    mainScrollView->setShowsVerticalScrollIndicator(false);
    mainScrollView->setScrollsToTop(false);
    mainScrollView->setBackgroundColor(Color::groupTableViewBackground());
    view()->addSubview(mainScrollView);

    threeButtonView = std::make_shared<View>(Rect{0, H - 128, W, 64});
    threeButtonView->setBackgroundColor(Color::white());
    auto separator = std::make_shared<View>(Rect{0, 0, W, 1});
    separator->setBackgroundColor(Color::groupTableViewBackground());
    threeButtonView->addSubview(separator);
    view()->addSubview(threeButtonView);

    const double gap = (W - 75) / 6;
    groupButton = pageButton("首页", "sy_2", "sy", gap, &HomeViewController::groupButtonAction);
    personButton = pageButton("理财", "lc_2", "lc", gap * 3 + 25, &HomeViewController::personButtonAction);
    manitoButton = pageButton("我的", "wd_2", "wd", gap * 5 + 50, &HomeViewController::manitoButtonAction);
    groupButton->setSelected(true);

    auto home = std::make_shared<HomeListController>();
    home->view()->setBackgroundColor(Color::rgb255(242, 242, 242));
    home->view()->setFrame({0, 0, W, H - 118});
    mainScrollView->addSubview(home->view());
    addChildViewController(home);
    home->didMoveToParentViewController(this);

    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    auto master = storyboard->instantiate<MasterViewController>("MasterViewController");
    master->view()->setFrame({W, 0, W, H - 64});
    mainScrollView->addSubview(master->view());
    addChildViewController(master);
    master->didMoveToParentViewController(this);

    mainScrollView->setContentOffset({0, 0});
    setTitleForNavigation(*this, "首页");
}

std::shared_ptr<Button> HomeViewController::pageButton(const std::string& title, const std::string& image,
                                                       const std::string& selectedImage, double x,
                                                       void (HomeViewController::*action)()) {
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame({x, 10, 25, 50});
    button->setBackgroundColor(Color::clear());
    button->setImage(Image::named(image), ControlState::Normal);
    button->setImage(Image::named(selectedImage), ControlState::Selected);
    button->setTitle(title, ControlState::Normal);
    button->setTitleColor(kPageTitleColor, ControlState::Normal);
    button->setTitleColor(kPageTitleSelectedColor, ControlState::Selected);
    button->titleLabel()->setFont(Font::systemFont(12));
    // The title under the image.
    button->setTitleEdgeInsets({25, -25, 0, 0});
    button->setImageEdgeInsets({0, 0, 25, 0});
    button->addTarget(sharedSelf<HomeViewController>(), action, ControlEvent::TouchUpInside);
    threeButtonView->addSubview(button);
    return button;
}

void HomeViewController::placeThirdPage() {
    if (!mainScrollView) return;
    const double W = screenSize().width, H = screenSize().height;
    // The page of an earlier appearance goes: only the newest is shown.
    if (thirdPage_) {
        if (auto old = thirdPage_->viewIfLoaded()) old->removeFromSuperview();
        thirdPage_->removeFromParentViewController();
    }
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    const bool loggedIn = hasLoginToken();
    thirdPage_ = storyboard->instantiateViewControllerWithIdentifier(loggedIn ? "PersonalViewController"
                                                                              : "HoldLoginController");
    thirdPage_->view()->setFrame({2 * W, 0, W, loggedIn ? H - 64 : H - 128});
    mainScrollView->addSubview(thirdPage_->view());
    addChildViewController(thirdPage_);
    thirdPage_->didMoveToParentViewController(this);
}

void HomeViewController::choosePage(int page, const std::string& title) {
    setTitleForNavigation(*this, title);
    groupButton->setSelected(page == 0);
    personButton->setSelected(page == 1);
    manitoButton->setSelected(page == 2);
    const double offset = page * screenSize().width;
    View::animate(0.2, [this, offset] { mainScrollView->setContentOffset({offset, 0}); });
}

void HomeViewController::groupButtonAction() {
    choosePage(0, "首页");
    if (hasLoginToken()) {
        NotificationCenter::defaultCenter().post(SessionNotification::refPerNotfiy);
    } else {
        Log::info("未登录");
    }
}

void HomeViewController::personButtonAction() {
    choosePage(1, "理财");
    navigationItem().setRightBarButtonItem(nullptr);
    NotificationCenter::defaultCenter().post(SessionNotification::refRecNotfiy);
}

void HomeViewController::manitoButtonAction() {
    choosePage(2, "我的");
    NotificationCenter::defaultCenter().post(SessionNotification::refListNotfiy);
    NetConnection::checkNetWorkConnectnet();
}

void HomeViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    const double width = scrollView.bounds().size.width;
    currentPage = width > 0 ? int32_t(scrollView.contentOffset().x / width) : 0;
    btnActionShow();
}

void HomeViewController::btnActionShow() {
    switch (currentPage) {
        case 0:
            return groupButtonAction();
        case 1:
            return personButtonAction();
        case 2:
            return manitoButtonAction();
        default:
            return;
    }
}

void HomeViewController::getActivity() {
    // Posted directly, signed over the common fields.
    Value params = RequestParameters::complete(kActivityPath, Value::object(),
                                               RequestParameters::Version::alwaysOnePointZero);
    params["sign"] = Tools::signPara(params);
    HttpClient::shared().post(
        RequestParameters::address(kActivityPath), RequestParameters::formFields(params),
        NetConnection::kPostTimeout, [self = weakSelf<HomeViewController>()](const HttpResponse& response) {
            auto home = self.lock();
            if (!home) return;
            if (!response.answered()) {
                Log::info(std::string("首页弹窗Error: ") + httpErrorName(response.error));
                return;
            }
            home->didGetActivity(parseJsonContainer(response.body));
        });
}

void HomeViewController::didGetActivity(const std::optional<Value>& answer) {
    if (!answer || ValueRef(*answer)["success"].integerValue() != 1) {
        Log::info("首页弹窗msg == (no reward)");
        if (answer) Log::debugAnswer(kActivityPath, *answer);
        return;
    }
    popDic = ValueRef(*answer)["msg"].copy();
    showRewardTexts();
}

void HomeViewController::showRewardTexts() {
    const std::string money = shown(ValueRef(popDic)["payCouponValue"]);
    const std::string interest = shown(ValueRef(popDic)["incInterestValue"]);
    if (label1) label1->setText(money + "元体验金＋" + interest + "％加息券");
    if (label2) label2->setText(money + "元体验金和" + interest + "％加息券，已领取并放入您的账户中！");
}

bool HomeViewController::buildPopupBase() {
    getActivity();
    if (ValueRef(popDic)["isOver"].integerValue() != 0) return false;
    const double W = screenSize().width, H = screenSize().height;
    const double S = W - 40, T = (H - S) / 2;
    backView = std::make_shared<View>(view()->frame());
    backView->setBackgroundColor(Color::black().withAlpha(0.4));
    view()->addSubview(backView);

    auto picture = std::make_shared<ImageView>(Rect{20, T - 64, S, S});
    picture->setImage(Image::named("sytc"));
    backView->addSubview(picture);

    auto close = std::make_shared<Button>(ButtonType::Custom);
    close->setFrame({W - 50, T - 84, 20, 20});
    close->setBackgroundImage(Image::named("guanbi"));
    close->addTarget(sharedSelf<HomeViewController>(), &HomeViewController::backBtnClick,
                     ControlEvent::TouchUpInside);
    backView->addSubview(close);
    return true;
}

std::shared_ptr<Button> HomeViewController::popupButton(const std::string& title,
                                                        void (HomeViewController::*action)()) {
    const double W = screenSize().width, H = screenSize().height;
    const double T = (H - (W - 40)) / 2;
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame({40, T + W - 84, W - 80, 40});
    button->setCornerRadius(20);
    button->setBackgroundColor(Color::orange());
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->addTarget(sharedSelf<HomeViewController>(), action, ControlEvent::TouchUpInside);
    return button;
}

void HomeViewController::registerpop() {
    if (!buildPopupBase()) return;
    const double W = screenSize().width, H = screenSize().height;
    const double T = (H - (W - 40)) / 2;
    auto done = std::make_shared<Label>(Rect{0, T + W - 174, W, 20});
    done->setText("注册成功");
    done->setTextAlignment(TextAlignment::Center);
    done->setFont(Font::systemFont(18));
    done->setTextColor(Color::red());
    backView->addSubview(done);

    label2 = std::make_shared<Label>(Rect{0, T + W - 144, W, 20});
    label2->setTextAlignment(TextAlignment::Center);
    label2->setFont(Font::systemFont(13));
    backView->addSubview(label2);
    backView->addSubview(popupButton("查看使用规则", &HomeViewController::ruleBtnClick));
}

void HomeViewController::launchpop() {
    if (!buildPopupBase()) return;
    const double W = screenSize().width, H = screenSize().height;
    const double T = (H - (W - 40)) / 2;
    label1 = std::make_shared<Label>(Rect{0, T + W - 154, W, 30});
    label1->setTextAlignment(TextAlignment::Center);
    label1->setTextColor(Color::red());
    backView->addSubview(label1);
    backView->addSubview(popupButton("注册领取", &HomeViewController::registerBtnClick));
}

void HomeViewController::backBtnClick() {
    if (backView) backView->setHidden(true);
}

void HomeViewController::registerBtnClick() {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<RegisterProViewController>(), true);
}

void HomeViewController::ruleBtnClick() {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<RuleWebViewController>(), true);
}

void HomeViewController::recordAction() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    navigation->pushViewController(
        storyboard->instantiateViewControllerWithIdentifier("TradRecordController"), true);
}
