#include "net/NetworkManager.h"

void NetworkManager::Initialize(NetworkActionHandler handler) {
    disconnected_.clear();
    if (!instance_) {
        engine::Ref<engine::Object> holder = engine::Object::Create("[Network]");
        instance_ = holder->AddComponent<NetworkManager>();
        engine::Object::KeepAcrossLoads(holder);
    }
    instance_->onNetworkAction = std::move(handler);
}

void NetworkManager::Disconnect(SERVER_TYPE serverType) { disconnected_.push_back(serverType); }
