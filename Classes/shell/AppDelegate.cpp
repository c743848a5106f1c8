#include "Classes/shell/AppDelegate.h"

#include <chrono>
#include <cstdint>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/AppVersion.h"
#include "Classes/common/Localization.h"
#include "Classes/common/Tools.h"
#include "Classes/lock/LockRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/UnexpectedFailure.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/LaunchProViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/ui/BlurView.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/SecretMasking.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;
using namespace platform::services;

namespace {

constexpr const char* kUpdateChannel = "AppStore";
// Badge, sound and alert.
constexpr int kAllNotificationTypes = NotificationBadge | NotificationSound | NotificationAlert;

std::string today() {
    return dates::format(dates::now(), AppDelegate::kDayFormat);
}

std::vector<NotificationCategory> pushCategories() {
    NotificationAction accept{"action1_identifier", "Accept", NotificationAction::Activation::Foreground};
    NotificationAction reject{"action2_identifier", "Reject", NotificationAction::Activation::Background,
                              /*authenticationRequired=*/true, /*destructive=*/true};
    return {NotificationCategory{"category1", {accept, reject}}};
}

// An outside service's user info as the result alerts show it: tokens and other secrets masked.
std::string shownUserInfo(const Value& userInfo) {
    return ValueRef(maskSecretFields(userInfo)).stringValue();
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::appDelegate() {
    return std::dynamic_pointer_cast<AppDelegate>(Application::shared().delegate());
}

void AppDelegate::clearData() {
    Session::clearData();
}

std::string AppDelegate::shortVersionString() {
    return appShortVersion();
}

// --- Start-up ----------------------------------------------------------------------------

bool AppDelegate::didFinishLaunchingWithOptions(Application& application, const Value& launchOptions) {
    // Whatever escapes the handling of an answer, a tap or a timer from now on is a toast the
    // user reads, never the end of the client.
    UnexpectedFailure::installOn(RunLoop::main());
    window_ = std::make_shared<Window>(Screen::main().bounds());
    application.setStatusBarStyle(StatusBarStyle::Default);
    NotificationCenter::defaultCenter().addObserver<AppDelegate>(
        shared_from_this(), std::string(AppNotification::firstLaunch),
        [](AppDelegate& delegate, const Notification&) { delegate.setRootVC(); });

    registerOutsideServices(launchOptions);

    if (GestureStore::isLockOn()) {
        window_->setRootViewController(makeGestureViewController());
    } else {
        setRootViewController();
    }

    // Requests made before a login carry a default token. The answer is not awaited.
    APISDK::getTokenCallback([](const Reply& result) {
        if (!result.isDictionary() || !ResponseEnvelope::succeeded(result.dictionary())) {
            Log::info("default token not received");
        }
    });

    window_->makeKeyAndVisible();
    return true;
}

void AppDelegate::registerOutsideServices(const Value& launchOptions) {
    const auto& config = Config::current();

    ServiceClients::current().weChat.registerApp(config.string("wechatAppId"),
                                                 std::weak_ptr<WeChatDelegate>(shared_from_this()));
    // Weibo's debug mode writes what it exchanges (tokens among it) to the log: it stays off.
    ServiceClients::current().weibo.enableDebugMode(false);
    ServiceClients::current().weibo.registerApp(config.string("weiboAppKey"),
                                                std::weak_ptr<WeiboDelegate>(shared_from_this()));
    ServiceClients::current().qq.registerApp(config.string("qqAppId"),
                                             std::weak_ptr<QQDelegate>(shared_from_this()));

    auto& analytics = ServiceClients::current().analytics;
    analytics.setAppVersion(shortVersionString());
    analytics.start(config.string("analyticsAppKey"), 0);
    analytics.updateOnlineConfig();

    askUserForSendNotice();

    auto& push = ServiceClients::current().push;
    push.start(config.string("pushAppKey"), launchOptions);
    push.registerForRemoteNotifications(kAllNotificationTypes, pushCategories());
    // The push service's own log would print the device token.
    push.setLogEnabled(false);

    auto& updates = ServiceClients::current().updateChecker;
    updates.start(config.string("updateCheckAppId"), kUpdateChannel);
    updates.checkUpdate({"有新版本更新", "残忍拒绝", "马上更新"}, config.string("updateCheckAppId"),
                        kUpdateChannel);
}

bool AppDelegate::checkFirstLanch() {
    return checkFirstLaunchOfVersion();
}

void AppDelegate::askUserForSendNotice() {
    if (!checkFirstLanch()) return;
    auto alert = std::make_shared<AlertView>(
        "\"鲸鲸客\"想给您发送推送通知", "\"通知\"可能包括提醒、声音和图标。这些可在\"设置\"中配置。",
        std::weak_ptr<AlertViewDelegate>(shared_from_this()), "不允许", std::vector<std::string>{"好"});
    alert->setTag(kNoticeAlertTag);
    alert->show();
}

void AppDelegate::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    if (alertView.tag() != kNoticeAlertTag || buttonIndex != 1) return;
    Application::shared().registerUserNotificationSettings(UserNotificationSettings{kAllNotificationTypes});
}

// --- The first screen ----------------------------------------------------------------------

void AppDelegate::setRootViewController() {
    auto& defaults = UserDefaults::standard();
    const bool leftEarlierToday = defaults.stringForKey(SessionKey::endTime) == today();
    if (Session::isLoggedIn() || leftEarlierToday) {
        window_->setRootViewController(std::make_shared<MainTabBarController>());
        return;
    }
    window_->setRootViewController(
        std::make_shared<MainNavigationController>(std::make_shared<LaunchProViewController>()));
}

bool AppDelegate::isFirst() const {
    return window_ && isGestureViewController(window_->rootViewController());
}

// Only the launch unlock's right pattern chooses the root. An unlock presented on return posts
// the same notification after taking itself away, and the user stays where they were: also in a
// run whose launch unlock was left by one of its ways out, which replaced the root already.
void AppDelegate::setRootVC() {
    if (!isFirst()) return;
    setRootViewController();
}

void AppDelegate::presentPwdVC() {
    if (!GestureStore::isLockOn() || !window_) return;
    auto top = window_->topPresentedViewController();
    if (!top || isGestureViewController(top)) return;  // already locked
    // From the top, so that the lock covers whatever shows; it then keeps the front, since what
    // the screens beneath ask to present while it shows waits for its right pattern.
    top->presentViewController(makeGestureViewController(), false);
}

// --- Life cycle ----------------------------------------------------------------------------

void AppDelegate::applicationWillResignActive(Application&) {
    UserDefaults::standard().setDate(dates::now(), SessionKey::last_background_time);
}

void AppDelegate::applicationDidEnterBackground(Application& application) {
    UserDefaults::standard().setObject(Value(today()), SessionKey::endTime);
    auto keyWindow = application.keyWindow();
    if (!keyWindow || !window_) return;
    auto cover = std::make_shared<BlurView>(window_->frame());
    cover->setTag(kCoverTag);
    keyWindow->addSubview(cover);
}

void AppDelegate::applicationDidBecomeActive(Application& application) {
    if (auto keyWindow = application.keyWindow()) {
        const auto subviews = keyWindow->subviews();
        for (const auto& view : subviews) {
            if (view->tag() == kCoverTag) view->removeFromSuperview();
        }
    }
    // No time noted yet counts as long ago.
    const auto since = UserDefaults::standard().dateForKey(SessionKey::last_background_time);
    const int64_t seconds =
        since ? std::chrono::duration_cast<std::chrono::seconds>(dates::now() - *since).count() : INT64_MAX;
    if (seconds <= kRelockSeconds) return;
    presentPwdVC();
    // After the session ended, a long absence counts as leaving what the end kept on screen: the
    // login shows on return, not a page of the ended session.
    if (!Session::isLoggedIn()) NotificationCenter::defaultCenter().post(AppNotification::endedSessionLeft);
}

// --- Incoming URLs and share results -------------------------------------------------------

bool AppDelegate::openURL(Application& application, const std::string& url, const std::string&,
                          const Value&) {
    return handleOpenURL(application, url);
}

bool AppDelegate::handleOpenURL(Application&, const std::string& url) {
    auto& clients = ServiceClients::current();
    clients.qq.handleOpenURL(url, std::weak_ptr<QQDelegate>(shared_from_this()));
    clients.weChat.handleOpenURL(url, std::weak_ptr<WeChatDelegate>(shared_from_this()));
    clients.qq.handleAuthOpenURL(url);
    return clients.weibo.handleOpenURL(url, std::weak_ptr<WeiboDelegate>(shared_from_this()));
}

void AppDelegate::onResp(const QQResponse& response) {
    if (response.result == "0") {
        Banner::show(Banner::Style::Success, "分享成功", "");
    } else if (response.result == "-4") {
        Banner::show(Banner::Style::Error, "分享失败", "");
    }
}

void AppDelegate::onResp(const WeChatResponse& response) {
    if (response.errorCode == WeChatResponse::Success) {
        NotificationCenter::defaultCenter().post(AppNotification::WXSuccess);
        Banner::show(Banner::Style::Success, "分享成功", "");
    } else {
        Banner::show(Banner::Style::Error, "分享失败", "");
    }
}

void AppDelegate::didReceiveWeiboResponse(const WeiboResponse& response) {
    switch (response.kind) {
        case WeiboResponse::Kind::SendMessage:
            if (!response.accessToken.empty()) wbtoken_ = response.accessToken;
            if (response.statusCode == WeiboResponse::Success) {
                Banner::show(Banner::Style::Success, "分享成功", "");
            } else {
                Banner::show(Banner::Style::Error, "分享失败", "");
            }
            return;
        case WeiboResponse::Kind::Authorize: {
            // The access token is kept, never shown: the user info (the raw sign-in answer, with
            // its access and refresh tokens) is shown with its secrets masked.
            wbtoken_ = response.accessToken;
            const std::string message =
                localizedString("响应状态") + ": " + std::to_string(response.statusCode) +
                "\nresponse.userId: " + response.userId + "\n" + localizedString("响应UserInfo数据") + ": " +
                shownUserInfo(response.userInfo) + "\n" + localizedString("原请求UserInfo数据") + ": " +
                shownUserInfo(response.requestUserInfo);
            auto alert =
                std::make_shared<AlertView>(localizedString("认证结果"), message,
                                            std::weak_ptr<AlertViewDelegate>(), localizedString("确定"));
            alert->show();
            return;
        }
        case WeiboResponse::Kind::Payment: {
            const std::string message =
                localizedString("响应状态") + ": " + std::to_string(response.statusCode) +
                "\nresponse.payStatusCode: " + response.payStatusCode +
                "\nresponse.payStatusMessage: " + response.payStatusMessage + "\n" +
                localizedString("响应UserInfo数据") + ": " + shownUserInfo(response.userInfo) + "\n" +
                localizedString("原请求UserInfo数据") + ": " + shownUserInfo(response.requestUserInfo);
            auto alert =
                std::make_shared<AlertView>(localizedString("支付结果"), message,
                                            std::weak_ptr<AlertViewDelegate>(), localizedString("确定"));
            alert->show();
            return;
        }
    }
}

// --- Push ------------------------------------------------------------------------------------

void AppDelegate::didRegisterUserNotificationSettings(Application& application,
                                                      const UserNotificationSettings&) {
    application.registerForRemoteNotifications();
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(Application&,
                                                                   const std::string& deviceToken) {
    // The token goes to the push client only; it is never written to the log.
    ServiceClients::current().push.registerDeviceToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(Application&, const std::string& error) {
    Log::warning("DeviceToken 获取失败，原因：" + error);
}

void AppDelegate::didReceiveRemoteNotification(Application&, const Value& userInfo) {
    ServiceClients::current().push.didReceiveRemoteNotification(userInfo);
}

// --- Forgetting the gesture --------------------------------------------------------------------

void AppDelegate::clearGesturePwd() {
    GestureStore::clearGesturePwd();
}

// --- Updates and push payloads (reachable only from one another) ------------------------------

namespace {

void openStorePage() {
    Application::shared().openURL(Config::current().storeURL());
}

std::shared_ptr<AlertView> updateAlert() {
    auto alert = std::make_shared<AlertView>("提示", "有版本更新赶快去升级吧！");
    alert->setTitleColor(Color::black());
    alert->setAlertCornerRadius(10);
    alert->setButtonFont(Font::boldSystemFont(15));
    alert->setTransitionStyle(AlertTransitionStyle::Bounce);
    return alert;
}

// The styled alert's log-out button, drawn with the app's button image.
AlertButton logOutStyleButton(std::string title, std::function<void()> action) {
    AlertButton button{std::move(title), AlertActionStyle::Destructive, std::move(action)};
    button.backgroundImage = Image::named("logOut");
    button.titleColor = Color::white();
    return button;
}

int64_t versionNumber(const std::string& version) {
    return ValueRef(Value(Tools::formatVersionStr(version))).integerValue();
}

}  // namespace

void AppDelegate::showUpdateAlert() {
    auto alert = updateAlert();
    alert->addButton("下次吧");
    alert->addButton(logOutStyleButton("更新", openStorePage));
    alert->show();
}

void AppDelegate::showForceUpdate() {
    auto alert = updateAlert();
    alert->addButton(logOutStyleButton("更新", [self = weak_from_this()] {
        openStorePage();
        if (auto delegate = self.lock()) delegate->exitApplication();
    }));
    alert->show();
}

void AppDelegate::checkVersion() {
    APISDK::versionCheckCallback([](const Reply& result) {
        if (result.failed()) return;  // the road has shown its toast
        if (!result.isDictionary()) return;
        const auto msg = result.dictionary()["msg"];
        if (msg.isNil()) return;
        if (versionNumber(shortVersionString()) >= versionNumber(msg["version"].stringValue())) return;
        if (msg["isForce"].integerValue() == 1) {
            if (auto delegate = appDelegate()) delegate->showForceUpdate();
        } else {
            showUpdateAlert();
        }
    });
}

void AppDelegate::exitApplication() {
    if (!window_) return;
    // Nothing follows the flip: the store page the user was sent to has taken over.
    View::animateNamed("exitApplication", 0.5, {AnimationTransition::FlipFromRight, window_, false},
                       [window = window_] { window->setBounds({}); });
}

void AppDelegate::badgeNumberShouldBeZero() {
    auto& application = Application::shared();
    if (application.applicationIconBadgeNumber() > 0) {
        application.setApplicationIconBadgeNumber(application.applicationIconBadgeNumber() - 1);
    }
}

void AppDelegate::showWord() {
    View::animate(
        0.4, [] {},
        [splash = std::weak_ptr<ImageView>(splashView_)](bool) {
            if (auto view = splash.lock()) view->removeFromSuperview();
        });
}

void AppDelegate::pushClaimOfPayload(const Value& userInfo) {
    const ValueRef objectId = ValueRef(userInfo)["objectId"];
    // A payload that names no claim opens no page of blanks.
    if (!objectId.isString() && !objectId.isNumber()) return;
    if (isBlankString(objectId.stringValue())) return;
    auto stack =
        std::dynamic_pointer_cast<NavigationController>(window_ ? window_->rootViewController() : nullptr);
    if (!stack) return;
    ProductDetailRoute route;
    route.claim = Claim{};
    route.claim->cId = objectId.stringValue();
    stack->pushViewController(makeProductDetailController(route), true);
}

void AppDelegate::dealWithNotifi_userInfo(const Value& userInfo) {
    const auto type = ValueRef(userInfo)["evtType"].integerValue();
    if (Application::shared().state() != Application::State::Active) {
        if (type == 1) {
            badgeNumberShouldBeZero();
            openStorePage();
        }
        badgeNumberShouldBeZero();
        if (type == 3) pushClaimOfPayload(userInfo);
    } else if (type == 1) {
        showUpdateAlert();
        badgeNumberShouldBeZero();
    }
}
