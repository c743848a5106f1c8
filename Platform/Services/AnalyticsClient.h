#pragma once

#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/Services/RecordedCalls.h"

namespace platform::services {

// One usage event the app reported.
struct AnalyticsEvent {
    std::string eventId;
    Value attributes;
};

// Stand-in for the usage-analytics client: it keeps what it was started with and the events
// it was given, and sends nothing anywhere.
class AnalyticsClient : public RecordedCalls {
public:
    static AnalyticsClient& shared();

    void setAppVersion(std::string version);
    // An empty channel id means the client's default channel.
    void start(std::string appKey, int reportPolicy, std::string channelId = {});
    void updateOnlineConfig();
    void event(std::string eventId, Value attributes = {});

    bool isStarted() const { return started_; }
    const std::string& appKey() const { return appKey_; }
    const std::string& appVersion() const { return appVersion_; }
    int reportPolicy() const { return reportPolicy_; }
    const std::string& channelId() const { return channelId_; }
    int onlineConfigUpdateCount() const { return onlineConfigUpdates_; }
    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    bool started_ = false;
    std::string appKey_;
    std::string appVersion_;
    int reportPolicy_ = 0;
    std::string channelId_;
    int onlineConfigUpdates_ = 0;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace platform::services
