#include "Classes/shell/MainTabBarController.h"

#include "Classes/account/PersonalViewController.h"
#include "Classes/common/Tools.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/MasterViewController.h"
#include "Classes/net/NetConnection.h"
#include "Classes/shell/LoginProViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

constexpr const char* kActivityPath = "prom/register.htm";

// A value of the promotion answer as a format's %@ would print it; blank when the answer does
// not give it.
std::string shown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

// The overlays' measures: W and H the screen's, S the side of the square picture, Y0 the top
// of that square when centred.
struct OverlayGeometry {
    double W, H, S, Y0;
    static OverlayGeometry ofMainScreen() {
        const auto size = Screen::main().bounds().size;
        const double S = size.width - 40;
        return {size.width, size.height, S, (size.height - S) / 2};
    }
};

}  // namespace

void MainTabBarController::viewDidLoad() {
    TabBarController::viewDidLoad();
    addChildVC();
    tabBar().setTranslucent(false);
}

void MainTabBarController::viewWillAppear(bool animated) {
    TabBarController::viewWillAppear(animated);
    if (isLaunch_) getActivity();
    if (isRegister_) getActivity();
    if (isPushSecond_) setSelectedIndex(1);
    if (isPushThird_) setSelectedIndex(2);
}

void MainTabBarController::tabBarDidSelectItem(TabBar&, TabBarItem&) {}

void MainTabBarController::addChildVC() {
    NotificationCenter::defaultCenter().addObserver<MainTabBarController>(
        sharedSelf<MainTabBarController>(), std::string(SessionNotification::k_NOTIFY_PUSH_RECORD),
        [](MainTabBarController& shell, const Notification&) { shell.recordAction(); });

    addChildVc(std::make_shared<HomeListController>(), "首页", "sy_2", "sy", 0);

    auto master =
        Storyboard::named(kMainStoryboard)->instantiate<MasterViewController>("MasterViewController");
    if (isPushSecond_) master->setIsPushTwo(true);
    addChildVc(master, "理财", "lc_2", "lc", 1);

    std::shared_ptr<ViewController> mine;
    if (UserDefaults::standard().objectForKey(SessionKey::loginToken)) {
        mine = Storyboard::named(kMainStoryboard)
                   ->instantiateViewControllerWithIdentifier("PersonalViewController");
    } else {
        mine = std::make_shared<LoginProViewController>();
    }
    addChildVc(mine, "我的", "wd_2", "wd", 2);
}

void MainTabBarController::addChildVc(const std::shared_ptr<ViewController>& childVc,
                                      const std::string& title, const std::string& image,
                                      const std::string& selectedImage, int64_t itemTag) {
    auto item = childVc->tabBarItem();
    item->setTitle(title);
    if (title != "首页") childVc->navigationItem().setTitle(title);
    item->setImage(Image::named(image));
    item->setSelectedImage(Image::named(selectedImage).withRenderingMode(ImageRenderingMode::AlwaysOriginal));
    item->setTag(itemTag);
    addChildViewController(std::make_shared<MainNavigationController>(childVc));
}

void MainTabBarController::recordAction() {
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier("TradRecordController"),
        true);
}

void MainTabBarController::getActivity() {
    const auto token = currentSessionToken();
    if (!token) return;  // nothing to ask with yet; the shell works without the overlay
    Value params = Value::object();
    params["token"] = *token;
    params["channel"] = "ios";
    params["version"] = "1.0";
    const auto sign = Tools::signPara(params);
    FormFields fields{{"token", *token}, {"channel", "ios"}, {"version", "1.0"}, {"sign", sign}};
    HttpClient::shared().post(
        Config::current().apiBaseURL() + kActivityPath, std::move(fields), NetConnection::kPostTimeout,
        [self = weakSelf<MainTabBarController>()](const HttpResponse& response) {
            auto shell = self.lock();
            if (!shell) return;
            if (!response.answered()) {
                Log::info(std::string("首页弹窗Error: ") + httpErrorName(response.error));
                return;
            }
            shell->didGetActivity(parseJsonContainer(response.body));
        });
}

void MainTabBarController::didGetActivity(const std::optional<Value>& answer) {
    if (!answer || ValueRef(*answer)["success"].integerValue() != 1) {
        Log::info("首页弹窗msg == (no promotion)");
        if (answer) Log::debugAnswer(kActivityPath, *answer);
        return;
    }
    popDic = ValueRef(*answer)["msg"].copy();
    if (isLaunch_) launchpop();
    if (isRegister_) registerpop();
}

bool MainTabBarController::buildOverlayBase() {
    if (ValueRef(popDic)["isOver"].integerValue() != 0) return false;
    const auto g = OverlayGeometry::ofMainScreen();
    const double W = g.W, S = g.S, Y0 = g.Y0;

    backView = std::make_shared<View>(view()->frame());
    backView->setBackgroundColor(Color::black().withAlpha(0.4));
    backView->setHidden(false);
    view()->addSubview(backView);

    auto picture = std::make_shared<ImageView>(Rect{20, Y0 - 64, S, S});
    picture->setImage(Image::named("sytc"));
    backView->addSubview(picture);

    auto close = std::make_shared<Button>(ButtonType::Custom);
    close->setFrame({W - 50, Y0 - 84, 20, 20});
    close->setBackgroundImage(Image::named("guanbi"));
    close->addTarget(sharedSelf<MainTabBarController>(), &MainTabBarController::backBtnClick,
                     ControlEvent::TouchUpInside);
    backView->addSubview(close);
    return true;
}

std::shared_ptr<Button> MainTabBarController::overlayButton(const std::string& title,
                                                            void (MainTabBarController::*action)()) {
    const auto g = OverlayGeometry::ofMainScreen();
    const double W = g.W, Y0 = g.Y0;
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame({40, Y0 + W - 84, W - 80, 40});
    button->setCornerRadius(20);
    button->setBackgroundColor(Color::orange());
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->addTarget(sharedSelf<MainTabBarController>(), action, ControlEvent::TouchUpInside);
    return button;
}

void MainTabBarController::hideOverlayWhenOver() {
    if (ValueRef(popDic)["isOver"].integerValue() == 1 && backView) backView->setHidden(true);
}

void MainTabBarController::launchpop() {
    if (buildOverlayBase()) {
        const auto g = OverlayGeometry::ofMainScreen();
        const double W = g.W, Y0 = g.Y0;
        label1 = std::make_shared<Label>(Rect{0, Y0 + W - 154, W, 30});
        label1->setText(shown(ValueRef(popDic)["payCouponValue"]) + "元体验金＋" +
                        shown(ValueRef(popDic)["incInterestValue"]) + "％加息券");
        label1->setTextAlignment(TextAlignment::Center);
        label1->setTextColor(Color::red());
        backView->addSubview(label1);
        backView->addSubview(overlayButton("注册领取", &MainTabBarController::goRegisterBtnClick));
    }
    hideOverlayWhenOver();
}

void MainTabBarController::registerpop() {
    if (buildOverlayBase()) {
        const auto g = OverlayGeometry::ofMainScreen();
        const double W = g.W, Y0 = g.Y0;
        auto done = std::make_shared<Label>(Rect{0, Y0 + W - 174, W, 20});
        done->setText("注册成功");
        done->setTextAlignment(TextAlignment::Center);
        done->setFont(Font::systemFont(18));
        done->setTextColor(Color::red());
        backView->addSubview(done);

        label2 = std::make_shared<Label>(Rect{0, Y0 + W - 144, W, 20});
        label2->setText(shown(ValueRef(popDic)["payCouponValue"]) + "元体验金和" +
                        shown(ValueRef(popDic)["incInterestValue"]) + "％加息券，已领取并放入您的账户中！");
        label2->setFont(Font::systemFont(13));
        label2->setTextAlignment(TextAlignment::Center);
        backView->addSubview(label2);
        backView->addSubview(overlayButton("查看使用规则", &MainTabBarController::ruleBtnClick));
    }
    hideOverlayWhenOver();
}

void MainTabBarController::backBtnClick() {
    if (backView) backView->setHidden(true);
}

void MainTabBarController::goRegisterBtnClick() {
    backBtnClick();
    NotificationCenter::defaultCenter().post(SessionNotification::goRegisterBtnClick);
}

void MainTabBarController::ruleBtnClick() {
    backBtnClick();
    NotificationCenter::defaultCenter().post(SessionNotification::ruleBtnClick);
}
