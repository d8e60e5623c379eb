#pragma once
// NetworkManager: the network object with one link per server kind: the persistent network
// object "[Network]", made on first use and reset by the login scene at every start.
#include "engine/core/Object.h"
#include "net/SERVER_TYPE.h"

#include <functional>
#include <vector>

class NetworkManager : public engine::Cloneable<NetworkManager> {
public:
    // What a scene hands in to hear about its links; none for the match scene.
    using NetworkActionHandler = std::function<void(int serverType, int action)>;

    // Releases every link, then makes the persistent network object when none exists.
    static void Initialize(NetworkActionHandler handler);
    static engine::Ref<NetworkManager> Instance() { return instance_; }
    // Closes the link of that kind; recorded until the links exist.
    static void Disconnect(SERVER_TYPE serverType);
    // The kinds closed since the last Initialize, in order.
    static const std::vector<SERVER_TYPE>& disconnected() { return disconnected_; }

    NetworkActionHandler onNetworkAction;

private:
    static inline engine::Ref<NetworkManager> instance_;
    static inline std::vector<SERVER_TYPE> disconnected_;
};
