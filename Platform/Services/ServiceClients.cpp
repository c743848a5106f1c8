#include "Platform/Services/ServiceClients.h"

#include <mutex>
#include <utility>

namespace platform::services {

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<ServiceClients> clients;
};

Slot& slot() {
    static Slot instance;
    return instance;
}

}  // namespace

ServiceClients& ServiceClients::current() {
    return *currentShared();
}

std::shared_ptr<ServiceClients> ServiceClients::currentShared() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    if (!s.clients) s.clients = std::make_shared<ServiceClients>();
    return s.clients;
}

void ServiceClients::install(std::shared_ptr<ServiceClients> clients) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.clients = std::move(clients);
}

ScopedServiceClients::ScopedServiceClients()
    : clients_(std::make_shared<ServiceClients>()), previous_(ServiceClients::currentShared()) {
    ServiceClients::install(clients_);
}

ScopedServiceClients::~ScopedServiceClients() {
    ServiceClients::install(previous_);
}

WeChatClient& WeChatClient::shared() {
    return ServiceClients::current().weChat;
}
QQClient& QQClient::shared() {
    return ServiceClients::current().qq;
}
WeiboClient& WeiboClient::shared() {
    return ServiceClients::current().weibo;
}

}  // namespace platform::services
