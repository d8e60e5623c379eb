#pragma once
// A listening TCP socket; accepts are non-blocking, so a server steps them from its own loop.
#include "engine/net/IpAddress.h"
#include "engine/net/TcpClient.h"

#include <optional>

namespace engine::net {

class TcpListener {
public:
    // Port 0 picks a free port when started.
    TcpListener(IpAddress address, int port);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Binds and listens; a port in use throws IoException.
    void Start(int backlog = 16);
    void Stop();
    bool Active() const { return fd_ >= 0; }
    // The bound port (the picked one for port 0); 0 before Start.
    int LocalPort() const { return boundPort_; }

    // A connection waits to be accepted.
    bool Pending() const;
    // The next waiting connection, or none without waiting.
    std::optional<TcpClient> AcceptTcpClient();

private:
    IpAddress address_;
    int port_ = 0;
    int boundPort_ = 0;
    int fd_ = -1;
};

} // namespace engine::net
