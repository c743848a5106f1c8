/*
 * Records each analytics call by name and keeps its arguments in typed state; shared() returns the
 * client inside the currently installed ServiceClients, so a ScopedServiceClients gives each test
 * a blank client.
 */
#include "Platform/Services/AnalyticsClient.h"

#include <utility>

#include "Platform/Services/ServiceClients.h"

namespace platform::services {

AnalyticsClient& AnalyticsClient::shared() {
    return ServiceClients::current().analytics;
}

void AnalyticsClient::setAppVersion(std::string version) {
    record("setAppVersion");
    appVersion_ = std::move(version);
}

// A repeated start overwrites the key, policy and channel rather than adding to them.
void AnalyticsClient::start(std::string appKey, int reportPolicy, std::string channelId) {
    record("start");
    started_ = true;
    appKey_ = std::move(appKey);
    reportPolicy_ = reportPolicy;
    channelId_ = std::move(channelId);
}

void AnalyticsClient::updateOnlineConfig() {
    record("updateOnlineConfig");
    ++onlineConfigUpdates_;
}

void AnalyticsClient::event(std::string eventId, Value attributes) {
    record("event");
    events_.push_back(AnalyticsEvent{std::move(eventId), std::move(attributes)});
}

}  // namespace platform::services
