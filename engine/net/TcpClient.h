#pragma once
// A TCP connection on a non-blocking POSIX socket. The connect is stepped by the frame loop
// (asynchronous-operations phase) and calls back on the main thread in a later frame; reads and
// flushes wait at most their time-outs. Socket failures throw IoException with the system's text.
#include "engine/net/IpAddress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::net {

struct ConnectResult {
    int error = 0;        // errno of the last address tried; 0: connected
    std::string message;  // its text; empty when connected
    bool Succeeded() const { return error == 0; }
};

enum class SelectMode { Read, Write, Error };
enum class SocketShutdown { Receive, Send, Both };

class TcpClient {
public:
    using ConnectCallback = std::function<void(const ConnectResult&)>;

    TcpClient();
    ~TcpClient();
    TcpClient(TcpClient&&) noexcept;
    TcpClient& operator=(TcpClient&&) noexcept;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Tries the addresses in order; the callback runs once, from the frame loop of a later frame,
    // with success or the last address's error. Closing the client first drops the callback.
    // A client that is connecting or connected throws InvalidOperationException; no address
    // throws ArgumentException.
    void ConnectAsync(const std::vector<IpAddress>& addresses, int port, ConnectCallback callback);
    bool Connected() const;

    // 0 or less: no limit (the default). They apply to Read, Peek and Flush.
    void SetReceiveTimeout(int ms);
    void SetSendTimeout(int ms);
    void SetSendBufferSize(int bytes);
    void SetNoDelay(bool noDelay);

    // Bytes that a read takes now without waiting.
    int Available() const;
    // Waits up to the receive time-out for data, then takes at most out.size() bytes; 0 when the
    // peer has closed. Time-out: IoException.
    int Read(std::span<uint8_t> out);
    // Adds to the batch Flush sends.
    void Write(std::span<const uint8_t> bytes);
    // Sends the batch in one write (more only when the socket takes part of it), waiting at most
    // the send time-out for room.
    void Flush();
    // Sends what the socket takes now without waiting, outside the batch; the count taken.
    size_t SendNow(std::span<const uint8_t> bytes);
    // Whether the socket is readable (data or the peer's close), writable or in error within
    // the time-out; negative waits without limit.
    bool Poll(SelectMode mode, int microseconds) const;
    // Waits like Read, then the count of bytes waiting (at most count) without taking them;
    // 0 when the peer has closed.
    int Peek(int count) const;
    void Shutdown(SocketShutdown how);
    void Close();

private:
    friend class TcpListener;
    friend struct ConnectSteps;
    struct State;
    std::shared_ptr<State> state_;
    explicit TcpClient(int acceptedFd);
    int Fd() const;  // the open socket; InvalidOperationException otherwise
    State& Options();
};

// Installs the connect stepping in the frame loop; called once by the engine.
void InstallNet();

} // namespace engine::net
