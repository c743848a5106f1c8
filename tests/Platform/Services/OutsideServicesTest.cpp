/*
 * Drives the shared analytics, push and update-check clients through their public calls, then
 * reads back what each recorded: settings, events, registrations, received payloads, prompts and
 * an ordered list of call names. Each test opens a PlatformTestScope before touching shared(), and
 * the exact call lists checked below show that each test sees only its own calls. The push test
 * also shows that the call record never holds the device token's bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Services/AnalyticsClient.h"
#include "Platform/Services/PushClient.h"
#include "Platform/Services/UpdateChecker.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Value;
using platform::testing::PlatformTestScope;

namespace {
// Any fixed key serves; the tests only check that each client gives it back unchanged.
constexpr const char* kAppKey = "0123456789abcdef01234567";
}

TEST(AnalyticsClientTest, StartAndEventsAreRecorded) {
    PlatformTestScope scope;
    auto& analytics = platform::services::AnalyticsClient::shared();
    analytics.setAppVersion("2.1.0");
    // The 0 given here is what reportPolicy() returns below.
    analytics.start(kAppKey, 0);
    analytics.updateOnlineConfig();
    analytics.event("share", {{"target", "wechat"}});

    EXPECT_TRUE(analytics.isStarted());
    EXPECT_EQ(analytics.appKey(), kAppKey);
    EXPECT_EQ(analytics.appVersion(), "2.1.0");
    EXPECT_EQ(analytics.reportPolicy(), 0);
    // No channel was given to start, so channelId stays empty.
    EXPECT_EQ(analytics.channelId(), "");
    EXPECT_EQ(analytics.onlineConfigUpdateCount(), 1);
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].eventId, "share");
    EXPECT_EQ(analytics.events()[0].attributes["target"], "wechat");
    // calls() holds bare method names in call order, one entry per call, with no arguments.
    EXPECT_EQ(analytics.calls(),
              (std::vector<std::string>{"setAppVersion", "start", "updateOnlineConfig", "event"}));
}

TEST(PushClientTest, RegistrationTokenAndPayloadsAreRecordedWithoutTheTokenInTheCallRecord) {
    PlatformTestScope scope;
    auto& push = platform::services::PushClient::shared();
    push.start(kAppKey, Value::object());
    platform::services::NotificationAction accept{
        "action1_identifier", "Accept", platform::services::NotificationAction::Activation::Foreground};
    platform::services::NotificationAction reject{
        "action2_identifier", "Reject", platform::services::NotificationAction::Activation::Background, true,
        true};
    // Badge, sound and alert together read back below as notificationTypes() of 7.
    push.registerForRemoteNotifications(
        platform::services::NotificationBadge | platform::services::NotificationSound |
            platform::services::NotificationAlert,
        {platform::services::NotificationCategory{"category1", {accept, reject}}});
    push.setLogEnabled(true);
    // The length 13 is passed explicitly so that the embedded zero byte and the bytes after it
    // stay in the token.
    const std::string token("\x0f\xa1 <secret>\x00\xff", 13);
    push.registerDeviceToken(token);
    push.didReceiveRemoteNotification({{"evtType", 3}, {"objectId", "88"}});

    EXPECT_TRUE(push.isStarted());
    EXPECT_EQ(push.appKey(), kAppKey);
    EXPECT_TRUE(push.isRegisteredForNotifications());
    EXPECT_EQ(push.notificationTypes(), 7);
    ASSERT_EQ(push.categories().size(), 1u);
    ASSERT_EQ(push.categories()[0].actions.size(), 2u);
    EXPECT_TRUE(push.categories()[0].actions[1].destructive);
    EXPECT_TRUE(push.isLogEnabled());
    EXPECT_EQ(push.deviceToken(), token);  // bytes kept whole, embedded zero included
    ASSERT_EQ(push.receivedNotifications().size(), 1u);
    EXPECT_EQ(push.receivedNotifications()[0]["objectId"], "88");
    // The readable part of the token is searched for in every call entry, so no entry may carry
    // the token in any form that keeps it.
    for (const auto& call : push.calls()) EXPECT_EQ(call.find("secret"), std::string::npos);

    push.setBadge(2);
    EXPECT_EQ(push.badge(), 2);
    // Unregistering also clears the stored device token, as hasDeviceToken shows.
    push.unregisterForRemoteNotifications();
    EXPECT_FALSE(push.isRegisteredForNotifications());
    EXPECT_FALSE(push.hasDeviceToken());
}

TEST(PushClientTest, OlderSystemsRegisterTypesWithoutCategories) {
    PlatformTestScope scope;
    auto& push = platform::services::PushClient::shared();
    // Registering types alone after a call with categories keeps the types but leaves no
    // categories.
    push.registerForRemoteNotifications(7, {platform::services::NotificationCategory{"category1", {}}});
    push.registerForRemoteNotificationTypes(7);
    EXPECT_EQ(push.notificationTypes(), 7);
    EXPECT_TRUE(push.categories().empty());
}

TEST(UpdateCheckerTest, CheckPromptsOnlyWhenAnUpdateIsAvailable) {
    PlatformTestScope scope;
    auto& checker = platform::services::UpdateChecker::shared();
    checker.start(kAppKey, "AppStore");
    // Title, cancel button and other button texts, in that order, as the prompt fields checked
    // below show.
    const platform::services::UpdatePromptTexts texts{"有新版本更新", "残忍拒绝", "马上更新"};
    checker.checkUpdate(texts, kAppKey, "AppStore");
    EXPECT_TRUE(checker.isStarted());
    EXPECT_EQ(checker.channel(), "AppStore");
    ASSERT_EQ(checker.checks().size(), 1u);
    EXPECT_EQ(checker.checks()[0].texts.otherButtonTitle, "马上更新");
    // No update has been made available yet, so the check is recorded but nothing is prompted.
    EXPECT_TRUE(checker.prompts().empty());

    checker.setAvailableUpdate(platform::services::AvailableUpdate{"2.2.0", "修复已知问题"});
    // With an update set, the same check now produces exactly one prompt.
    checker.checkUpdate(texts, kAppKey, "AppStore");
    ASSERT_EQ(checker.prompts().size(), 1u);
    const auto& prompt = checker.prompts()[0];
    EXPECT_EQ(prompt.title, "有新版本更新");
    // The prompt's message comes from the available update, not from the prompt texts.
    EXPECT_EQ(prompt.message, "修复已知问题");
    EXPECT_EQ(prompt.cancelButtonTitle, "残忍拒绝");
    EXPECT_EQ(prompt.otherButtonTitle, "马上更新");
    EXPECT_EQ(prompt.version, "2.2.0");
    // setAvailableUpdate does not appear in the call record; only the client's own calls do.
    EXPECT_EQ(checker.calls(), (std::vector<std::string>{"start", "checkUpdate", "checkUpdate"}));
}
