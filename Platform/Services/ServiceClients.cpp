/*
 * Holds the current ServiceClients set in one process-wide slot and defines each share client's
 * shared() over it; ScopedServiceClients swaps a fresh set in and puts the earlier one back.
 */
#include "Platform/Services/ServiceClients.h"

#include <utility>

#include "Platform/Foundation/ProcessSlot.h"

namespace platform::services {

namespace {

// A function-local static is built on its first call, so the slot exists before any shared()
// reaches it.
detail::ProcessSlot<ServiceClients>& serviceClientsSlot() {
    static detail::ProcessSlot<ServiceClients> instance;
    return instance;
}

}  // namespace

ServiceClients& ServiceClients::current() {
    return *currentShared();
}

std::shared_ptr<ServiceClients> ServiceClients::currentShared() {
    return serviceClientsSlot().get();
}

void ServiceClients::install(std::shared_ptr<ServiceClients> clients) {
    serviceClientsSlot().exchange(std::move(clients));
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
