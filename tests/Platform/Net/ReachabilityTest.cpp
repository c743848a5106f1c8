#include "Platform/Net/Reachability.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::Reachability;

namespace {

// A loopback TCP socket; listening or merely bound (then connections are refused).
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        if (listening) ::listen(fd_, 4);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPort() { ::close(fd_); }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/"; }
    // Accepts and closes the connections made so far, waiting up to a second for one when
    // `expectOne` (the kernel may still be finishing a loopback handshake).
    int acceptAll(bool expectOne) {
        int count = 0;
        pollfd waiting{fd_, POLLIN, 0};
        while (::poll(&waiting, 1, expectOne && count == 0 ? 1000 : 0) == 1) {
            const int accepted = ::accept(fd_, nullptr, nullptr);
            if (accepted < 0) break;
            ::close(accepted);
            ++count;
        }
        return count;
    }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace

TEST(ReachabilityTest, TestsSeeAReachableNetworkAndCanFixEitherAnswer) {
    platform::testing::PlatformTestScope scope;
    EXPECT_TRUE(Reachability::isReachable());
    Reachability::setOverride(false);
    EXPECT_FALSE(Reachability::isReachable());
    {
        platform::testing::PlatformTestScope inner;
        EXPECT_TRUE(Reachability::isReachable());
    }
    EXPECT_FALSE(Reachability::isReachable());
}

TEST(ReachabilityTest, TheConfiguredServerAnsweringCountsEvenWithoutARoute) {
    platform::testing::PlatformTestScope scope;
    Reachability::setOverride(std::nullopt);
    const std::string before = Reachability::serverAddress();

    LoopbackPort listening(true);
    LoopbackPort refusing(false);
    // A cap far above a loopback connection's time, for failure only.
    EXPECT_TRUE(Reachability::serverAnswers(listening.url(), 10s));
    EXPECT_FALSE(Reachability::serverAnswers(refusing.url(), 1s));
    EXPECT_FALSE(Reachability::serverAnswers("not an address", 1s));

    Reachability::setServerAddress(listening.url());
    EXPECT_TRUE(Reachability::isReachable());
    // With a server that does not answer, only the machine's route decides.
    Reachability::setServerAddress(refusing.url());
    Reachability::isReachable();
    scope.runUntilIdle();  // the server is asked on the background queue
    EXPECT_EQ(Reachability::isReachable(), Reachability::hasNonLoopbackRoute());
    Reachability::setServerAddress(before);
}

TEST(ReachabilityTest, TheServerIsAskedOffTheCallingThreadAndItsAnswerStandsAFewSeconds) {
    platform::testing::PlatformTestScope scope;
    LoopbackPort listening(true);
    LoopbackPort refusing(false);

    EXPECT_TRUE(Reachability::serverAnsweredLately(refusing.url()));  // nothing known yet
    scope.runUntilIdle();
    EXPECT_FALSE(Reachability::serverAnsweredLately(refusing.url()));

    EXPECT_TRUE(Reachability::serverAnsweredLately(listening.url()));
    EXPECT_EQ(listening.acceptAll(false), 0);  // the caller did not wait for a connection
    scope.runUntilIdle();
    EXPECT_EQ(listening.acceptAll(true), 1);

    scope.advance(4s);
    EXPECT_TRUE(Reachability::serverAnsweredLately(listening.url()));
    scope.runUntilIdle();
    EXPECT_EQ(listening.acceptAll(false), 0);  // the answer still stands
    scope.advance(1s);
    EXPECT_TRUE(Reachability::serverAnsweredLately(listening.url()));
    scope.runUntilIdle();
    EXPECT_EQ(listening.acceptAll(true), 1);  // asked again
}
