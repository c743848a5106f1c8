#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Platform/Services/QQClient.h"
#include "Platform/Services/WeChatClient.h"
#include "Platform/Services/WeiboClient.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Window.h"

namespace platform {
class ManagedObjectContext;
class ManagedObjectModel;
class PersistentStoreCoordinator;
}  // namespace platform

// The app's side of the application: start-up (window, outside services, the notification
// prompt, the first screen, the default token), the background cover and the gesture re-lock,
// incoming URLs and share results, push registration and delivery, and the local object store
// saved at the end. Also the two operations that change several session keys at once.
//
// Start-up never waits on the network: the default-token request runs in the background and
// the window shows at once.
class AppDelegate : public platform::ApplicationDelegate,
                    public platform::AlertViewDelegate,
                    public platform::services::WeChatDelegate,
                    public platform::services::QQDelegate,
                    public platform::services::WeiboDelegate,
                    public std::enable_shared_from_this<AppDelegate> {
public:
    // The notification prompt's tag, the background cover's tag.
    static constexpr int64_t kNoticeAlertTag = 887;
    static constexpr int64_t kCoverTag = 11111;
    // Coming back after more than this many whole seconds locks the app again.
    static constexpr int64_t kRelockSeconds = 10;
    // How the day the app last went to the background is written and compared.
    static constexpr const char* kDayFormat = "YYYYMMdd";
    // The local object store's model (a resource of the main bundle) and its file in the
    // documents folder.
    static constexpr const char* kModelName = "JingJingKe";
    static constexpr const char* kModelExtension = "momd";
    static constexpr const char* kStoreFileName = "JingJingKe.sqlite";

    // The application's delegate, when it is an AppDelegate.
    static std::shared_ptr<AppDelegate> appDelegate();
    // Local logout: the login session leaves the store; the gesture pattern, the default token
    // and the app-state keys stay.
    static void clearData();
    // Forgets the current user's gesture: their entry leaves the gesture file and the lock goes
    // off. Nothing changes when the file cannot be read or holds no entry for the user.
    static void clearGesturePwd();
    // The optional update prompt: "下次吧" closes it, "更新" opens the store page.
    static void showUpdateAlert();

    // The app version the bundle reports (the "appVersion" setting, else the built-in one).
    static std::string shortVersionString();

    // True for the first caller after an install or an update (the version is then noted).
    bool checkFirstLanch();
    // Asks once per app version whether the user wants notifications.
    void askUserForSendNotice();
    // Chooses and installs the window's root: the tab shell for a stored login token or a
    // user who already left the app earlier today, else the launch pages.
    void setRootViewController();
    // After the launch unlock's right pattern: the root is chosen, while the launch unlock is
    // still the root; otherwise nothing happens.
    void setRootVC();
    // Presents the unlock screen over whatever shows, when a gesture is set and no unlock
    // screen shows already.
    void presentPwdVC();

    // The local object store. Each part is made on first access and kept; nothing comes back
    // when it cannot be made (the reason is logged, and the next access tries again). Nothing
    // reads or writes the store but saveContext, when the app ends, so the store file is first
    // created then.
    std::shared_ptr<const platform::ManagedObjectModel> managedObjectModel();
    // Adds the SQLite store kStoreFileName in the documents folder, creating the file.
    std::shared_ptr<platform::PersistentStoreCoordinator> persistentStoreCoordinator();
    std::shared_ptr<platform::ManagedObjectContext> managedObjectContext();
    // The documents folder of the app's home.
    std::filesystem::path applicationDocumentsDirectory() const;
    // Saves the store's unsaved changes when it has any. A failure is logged: the store holds
    // nothing the app reads.
    void saveContext();

    // ApplicationDelegate
    std::shared_ptr<platform::Window> window() const override { return window_; }
    bool didFinishLaunchingWithOptions(platform::Application& application,
                                       const platform::Value& launchOptions) override;
    void applicationWillResignActive(platform::Application& application) override;
    void applicationDidEnterBackground(platform::Application& application) override;
    void applicationDidBecomeActive(platform::Application& application) override;
    // Saves the local object store.
    void applicationWillTerminate(platform::Application& application) override;
    bool openURL(platform::Application& application, const std::string& url,
                 const std::string& sourceApplication, const platform::Value& annotation) override;
    bool handleOpenURL(platform::Application& application, const std::string& url) override;
    void didRegisterUserNotificationSettings(platform::Application& application,
                                             const platform::UserNotificationSettings& settings) override;
    void didRegisterForRemoteNotificationsWithDeviceToken(platform::Application& application,
                                                          const std::string& deviceToken) override;
    void didFailToRegisterForRemoteNotificationsWithError(platform::Application& application,
                                                          const std::string& error) override;
    // Both delivery forms hand the payload to the push client.
    void didReceiveRemoteNotification(platform::Application& application,
                                      const platform::Value& userInfo) override;
    using ApplicationDelegate::didReceiveRemoteNotification;

    // AlertViewDelegate (the notification prompt)
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // Share results
    void onResp(const platform::services::WeChatResponse& response) override;
    void onResp(const platform::services::QQResponse& response) override;
    void didReceiveWeiboResponse(const platform::services::WeiboResponse& response) override;

    // Update and push-payload handling that no screen or callback invokes: they call only each
    // other. The version check compares the server's version with this one.
    void checkVersion();
    void showForceUpdate();
    // The window flips away from the right and shrinks to nothing over 0.5 s ("exitApplication").
    void exitApplication();
    // A push payload by its `evtType`. While the app is not active: type 1 opens the store page;
    // every type lowers the badge; type 3 opens the claim `objectId` on the root when the root
    // is a navigation stack. While it is active, type 1 offers the update.
    void dealWithNotifi_userInfo(const platform::Value& userInfo);
    void badgeNumberShouldBeZero();
    // Takes the splash picture off the screen at the end of a 0.4 s animation.
    void showWord();

    // A splash picture for showWord to take away; the app sets none.
    std::shared_ptr<platform::ImageView> splashView() const { return splashView_; }
    void setSplashView(std::shared_ptr<platform::ImageView> splashView) {
        splashView_ = std::move(splashView);
    }

    // The root still waits for the launch unlock: the unlock screen is the window's root.
    bool isFirst() const;
    // The last Weibo access token received (kept here only, never shown or logged).
    const std::string& wbtoken() const { return wbtoken_; }

private:
    void registerOutsideServices(const platform::Value& launchOptions);
    // A push payload's claim (`objectId`): its detail page, pushed onto the root when the root is
    // a navigation stack.
    void pushClaimOfPayload(const platform::Value& userInfo);

    std::shared_ptr<platform::Window> window_;
    std::string wbtoken_;
    std::shared_ptr<platform::ImageView> splashView_;
    std::shared_ptr<const platform::ManagedObjectModel> managedObjectModel_;
    std::shared_ptr<platform::PersistentStoreCoordinator> persistentStoreCoordinator_;
    std::shared_ptr<platform::ManagedObjectContext> managedObjectContext_;
};
