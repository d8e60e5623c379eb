#include "net/NetworkManager.h"

void NetworkManager::Initialize(NetworkActionHandler handler) {
    if (!instance_) {
        engine::Ref<engine::Object> holder = engine::Object::Create("[Network]");
        instance_ = holder->AddComponent<NetworkManager>();
        engine::Object::KeepAcrossLoads(holder);
    }
    instance_->onNetworkAction = std::move(handler);
}
