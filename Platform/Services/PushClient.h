#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/Services/RecordedCalls.h"

namespace platform::services {

// Kinds of remote notification an app registers for; combined as a bit mask (7 is all three).
enum NotificationType : int { NotificationBadge = 1, NotificationSound = 2, NotificationAlert = 4 };

// A button of an interactive notification.
struct NotificationAction {
    enum class Activation { Foreground, Background };
    std::string identifier;
    std::string title;
    Activation activation = Activation::Foreground;
    bool authenticationRequired = false;
    bool destructive = false;
};

// A named set of actions that a notification can offer.
struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
};

// Stand-in for the push-registration client. The device token is kept only here, as bytes:
// it is not part of the recorded call names and the client writes it to no log.
class PushClient : public RecordedCalls {
public:
    static PushClient& shared();

    void start(std::string appKey, Value launchOptions = {});
    // Older systems: notification types only.
    void registerForRemoteNotificationTypes(int types);
    // Newer systems: types with interactive categories.
    void registerForRemoteNotifications(int types, std::vector<NotificationCategory> categories);
    void setLogEnabled(bool enabled);
    void registerDeviceToken(std::string token);
    void didReceiveRemoteNotification(Value payload);
    void setBadge(int64_t badge);
    // Forgets the device token and the registration.
    void unregisterForRemoteNotifications();

    bool isStarted() const { return started_; }
    const std::string& appKey() const { return appKey_; }
    const Value& launchOptions() const { return launchOptions_; }
    bool isRegisteredForNotifications() const { return registered_; }
    int notificationTypes() const { return types_; }
    const std::vector<NotificationCategory>& categories() const { return categories_; }
    bool isLogEnabled() const { return logEnabled_; }
    bool hasDeviceToken() const { return !deviceToken_.empty(); }
    const std::string& deviceToken() const { return deviceToken_; }
    const std::vector<Value>& receivedNotifications() const { return received_; }
    int64_t badge() const { return badge_; }

private:
    bool started_ = false;
    std::string appKey_;
    Value launchOptions_;
    bool registered_ = false;
    int types_ = 0;
    std::vector<NotificationCategory> categories_;
    bool logEnabled_ = false;
    std::string deviceToken_;
    std::vector<Value> received_;
    int64_t badge_ = 0;
};

}  // namespace platform::services
