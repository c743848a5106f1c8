#pragma once

#include <memory>

#include "Platform/Services/AnalyticsClient.h"
#include "Platform/Services/PushClient.h"
#include "Platform/Services/QQClient.h"
#include "Platform/Services/UpdateChecker.h"
#include "Platform/Services/WeChatClient.h"
#include "Platform/Services/WeiboClient.h"

namespace platform::services {

// The outside-service clients of the process, held together so that a test can replace them
// all at once. Each client's shared() reaches into the current set.
class ServiceClients {
public:
    WeChatClient weChat;
    QQClient qq;
    WeiboClient weibo;
    AnalyticsClient analytics;
    PushClient push;
    UpdateChecker updateChecker;

    static ServiceClients& current();
    static std::shared_ptr<ServiceClients> currentShared();
    static void install(std::shared_ptr<ServiceClients> clients);
};

// Installs a fresh set of clients for its lifetime and puts the previous set back afterwards.
class ScopedServiceClients {
public:
    ScopedServiceClients();
    ~ScopedServiceClients();
    ScopedServiceClients(const ScopedServiceClients&) = delete;
    ScopedServiceClients& operator=(const ScopedServiceClients&) = delete;

    ServiceClients& clients() { return *clients_; }

private:
    std::shared_ptr<ServiceClients> clients_;
    std::shared_ptr<ServiceClients> previous_;
};

}  // namespace platform::services
