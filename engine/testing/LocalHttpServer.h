#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the real transport: fixed GET routes,
// 404 for anything else, one connection at a time, "Connection: close". It stops by itself
// after `maxRequests` requests or `idleSeconds` without one, and at destruction.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Before Start. The target is the path with its query ("/a/b.json?x=1"); a route without
    // a query also answers that path with any query.
    void Route(const std::string& target, int status, const std::string& body,
               const std::string& contentType = "application/octet-stream");
    // Before Start: a server that stops answering. Sends `raw` (nothing, a response head, or a
    // head and part of a body) and then nothing more, keeping the connection open until the
    // client goes or the server stops.
    void RouteStalled(const std::string& target, const std::string& raw);
    // Before Start: a 200 answer without a length whose body never ends; it goes on until the
    // client goes or the server stops.
    void RouteEndless(const std::string& target);
    // Binds an ephemeral port; false (and nothing running) when that fails. Starting again
    // stops the previous run first.
    bool Start(int maxRequests = 64, double idleSeconds = 10);
    void Stop();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // Request targets in arrival order.
    std::vector<std::string> Requests() const;

private:
    struct Response {
        int status;
        std::string body;
        std::string contentType;
    };
    enum class Misbehaviour { Stalled, Endless };
    struct RawResponse {
        Misbehaviour kind;
        std::string raw;
    };
    std::map<std::string, Response> routes_;
    std::map<std::string, RawResponse> rawRoutes_;
    int listenFd_ = -1;
    int port_ = 0;
    int maxRequests_ = 0;
    double idleSeconds_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;

    void Run();
    void Serve(int fd);
    std::string Answer(const std::string& target) const;
    const RawResponse* RawRoute(const std::string& target) const;
    void Misbehave(int fd, const RawResponse& response) const;
};

} // namespace engine
