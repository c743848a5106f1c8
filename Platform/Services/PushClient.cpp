/*
 * Keeps push-registration state for tests: every method first records its name and then updates
 * the typed fields, and shared() reaches the client of the current ServiceClients set.
 */
#include "Platform/Services/PushClient.h"

#include <utility>

#include "Platform/Services/ServiceClients.h"

namespace platform::services {

PushClient& PushClient::shared() {
    return ServiceClients::current().push;
}

void PushClient::start(std::string appKey, Value launchOptions) {
    record("start");
    started_ = true;
    appKey_ = std::move(appKey);
    launchOptions_ = std::move(launchOptions);
}

void PushClient::registerForRemoteNotificationTypes(int types) {
    record("registerForRemoteNotificationTypes");
    registered_ = true;
    types_ = types;
    // Registering by types alone drops any categories left from an earlier
    // registerForRemoteNotifications call.
    categories_.clear();
}

void PushClient::registerForRemoteNotifications(int types, std::vector<NotificationCategory> categories) {
    record("registerForRemoteNotifications");
    registered_ = true;
    types_ = types;
    categories_ = std::move(categories);
}

void PushClient::setLogEnabled(bool enabled) {
    record("setLogEnabled");
    logEnabled_ = enabled;
}

// An empty token leaves hasDeviceToken() false, the same as after unregistering.
void PushClient::registerDeviceToken(std::string token) {
    record("registerDeviceToken");
    deviceToken_ = std::move(token);
}

void PushClient::didReceiveRemoteNotification(Value payload) {
    record("didReceiveRemoteNotification");
    received_.push_back(std::move(payload));
}

void PushClient::setBadge(int64_t badge) {
    record("setBadge");
    badge_ = badge;
}

void PushClient::unregisterForRemoteNotifications() {
    record("unregisterForRemoteNotifications");
    // The start state, the log flag, the received payloads and the badge all survive
    // unregistering.
    registered_ = false;
    types_ = 0;
    categories_.clear();
    deviceToken_.clear();
}

}  // namespace platform::services
