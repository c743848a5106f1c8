/*
 * Tests a notification center that delivers posts by name to observers. Each observer is tied
 * either to an owner's shared_ptr or to an ObserverToken. Handlers run in registration order and
 * receive the post's object and userInfo. An owner's death, a token's reset or removeObserver ends
 * delivery. Handlers may add and remove observers during a post: observers removed, or whose owner
 * dies, mid-post are skipped, and observers added mid-post wait for the next post. Each
 * PlatformTestScope gives a fresh default center.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"

using platform::Notification;
using platform::NotificationCenter;
using platform::ObserverToken;
using platform::Value;
using platform::testing::PlatformTestScope;

namespace {

// Owner type for the typed addObserver. It appends name:notification to a shared log so delivery
// order can be checked.
struct Screen {
    std::string name;
    // Points at the test's log, which outlives every Screen.
    std::string* log;
    void react(const Notification& notification) { *log += name + ":" + notification.name + " "; }
};

}  // namespace

TEST(NotificationCenterTest, DeliversByNameInRegistrationOrderWithObjectAndUserInfo) {
    PlatformTestScope scope;
    auto& center = NotificationCenter::defaultCenter();
    std::string log;
    auto first = std::make_shared<Screen>(Screen{"first", &log});
    auto second = std::make_shared<Screen>(Screen{"second", &log});
    // second registers first, so it hears the post first.
    center.addObserver<Screen>(second, "goRegisterBtnClick",
                               [](Screen& s, const Notification& n) { s.react(n); });
    center.addObserver<Screen>(first, "goRegisterBtnClick",
                               [](Screen& s, const Notification& n) { s.react(n); });
    center.addObserver<Screen>(first, "ruleBtnClick", [](Screen& s, const Notification& n) { s.react(n); });
    Value seen;
    std::shared_ptr<void> sender;
    // Kept in a named token, since resetting the token is what ends this observer.
    ObserverToken token = center.addObserver("WXSuccess", [&](const Notification& n) {
        seen = n.userInfo;
        sender = n.object;
    });

    center.post("goRegisterBtnClick");
    EXPECT_EQ(log, "second:goRegisterBtnClick first:goRegisterBtnClick ");
    auto object = std::make_shared<int>(3);
    center.post("WXSuccess", object, Value{{"errCode", 0}});
    EXPECT_EQ(seen, (Value{{"errCode", 0}}));
    EXPECT_EQ(sender, object);
    // A name with no observers is posted without effect.
    center.post("nobody listens");
}

TEST(NotificationCenterTest, ObserversGoAwayWithTheirOwnerOrToken) {
    PlatformTestScope scope;
    auto& center = scope.notifications();
    int calls = 0;
    auto screen = std::make_shared<int>(0);
    center.addObserver(screen, "setGesture", [&](const Notification&) { ++calls; });
    ObserverToken token = center.addObserver("setGesture", [&](const Notification&) { calls += 10; });
    center.post("setGesture");
    EXPECT_EQ(calls, 11);

    // Ends one observer each way: the owner's last reference goes, and the token is reset.
    screen.reset();
    token.reset();
    center.post("setGesture");
    EXPECT_EQ(calls, 11);
    // Ended observers are gone from the count, not merely silent.
    EXPECT_EQ(center.observerCount("setGesture"), 0u);

    auto other = std::make_shared<int>(0);
    center.addObserver(other, "a", [&](const Notification&) { ++calls; });
    center.addObserver(other, "b", [&](const Notification&) { ++calls; });
    // Removing by owner and name keeps the owner's other names. Removing by owner alone drops them
    // all.
    center.removeObserver(other, "a");
    center.post("a");
    center.post("b");
    EXPECT_EQ(calls, 12);
    center.removeObserver(other);
    center.post("b");
    EXPECT_EQ(calls, 12);
}

TEST(NotificationCenterTest, HandlersMayRemoveAndAddObserversDuringAPost) {
    PlatformTestScope scope;
    auto& center = scope.notifications();
    std::string log;
    auto remover = std::make_shared<int>(1);
    auto removed = std::make_shared<int>(2);
    auto dying = std::make_shared<int>(3);
    ObserverToken added;
    center.addObserver(remover, "bindCardNotfiy", [&](const Notification&) {
        log += "remover ";
        center.removeObserver(removed);
        dying.reset();  // the last reference to a later observer's owner goes away
        // Adds only once, so the second post's remover call finds it active.
        if (!added.isActive()) {
            added = center.addObserver("bindCardNotfiy", [&](const Notification&) { log += "added "; });
        }
    });
    center.addObserver(removed, "bindCardNotfiy", [&](const Notification&) { log += "removed "; });
    center.addObserver(dying, "bindCardNotfiy", [&](const Notification&) { log += "dying "; });
    // An observer that removes itself and re-adds itself each time it runs.
    auto self = std::make_shared<int>(4);
    // Held in a std::function so the handler can pass itself when it re-adds.
    std::function<void(const Notification&)> readd = [&](const Notification&) {
        log += "self ";
        center.removeObserver(self);
        center.addObserver(self, "bindCardNotfiy", readd);
    };
    center.addObserver(self, "bindCardNotfiy", readd);

    center.post("bindCardNotfiy");
    // removed and dying are skipped. added and the re-added self wait for the next post.
    EXPECT_EQ(log, "remover self ");
    log.clear();
    center.post("bindCardNotfiy");
    // added now runs in its registration place, before self, which was re-added after it.
    EXPECT_EQ(log, "remover added self ");
}

TEST(NotificationCenterTest, EachScopeHasAFreshDefaultCenter) {
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    {
        PlatformTestScope scope;
        // The owner stays alive, yet the observer must not carry over into the next scope's
        // center.
        NotificationCenter::defaultCenter().addObserver(owner, "firstLaunch",
                                                        [&](const Notification&) { ++calls; });
    }
    PlatformTestScope scope;
    NotificationCenter::defaultCenter().post("firstLaunch");
    EXPECT_EQ(calls, 0);
}
