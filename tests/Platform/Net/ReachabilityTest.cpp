#include "Platform/Net/Reachability.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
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
    EXPECT_TRUE(Reachability::serverAnswers(listening.url(), 1s));
    EXPECT_FALSE(Reachability::serverAnswers(refusing.url(), 1s));
    EXPECT_FALSE(Reachability::serverAnswers("not an address", 1s));

    Reachability::setServerAddress(listening.url());
    EXPECT_TRUE(Reachability::isReachable());
    // With a server that does not answer, only the machine's route decides.
    Reachability::setServerAddress(refusing.url());
    EXPECT_EQ(Reachability::isReachable(), Reachability::hasNonLoopbackRoute());
    Reachability::setServerAddress(before);
}
