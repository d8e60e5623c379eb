#include "engine/testing/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace engine {
namespace {

constexpr size_t kMaxRequestHead = 16384;
constexpr int kPollMs = 50;
constexpr int kClientTimeoutMs = 2000;

const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void SetTimeouts(int fd) {
    timeval tv{kClientTimeoutMs / 1000, (kClientTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The request head up to the blank line, or empty when the client sent none in time.
std::string ReadHead(int fd) {
    std::string head;
    char buffer[2048];
    while (head.size() < kMaxRequestHead && head.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        head.append(buffer, static_cast<size_t>(got));
    }
    return head;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() = default;

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Route(const std::string& target, int status, const std::string& body,
                            const std::string& contentType) {
    routes_[target] = {status, body, contentType};
}

void LocalHttpServer::RouteStalled(const std::string& target, const std::string& raw) {
    rawRoutes_[target] = {Misbehaviour::Stalled, raw};
}

void LocalHttpServer::RouteEndless(const std::string& target) {
    rawRoutes_[target] = {Misbehaviour::Endless,
                          "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"};
}

bool LocalHttpServer::Start(int maxRequests, double idleSeconds) {
    Stop();
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    maxRequests_ = maxRequests;
    idleSeconds_ = idleSeconds;
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void LocalHttpServer::Stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

std::string LocalHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LocalHttpServer::Run() {
    using Clock = std::chrono::steady_clock;
    int served = 0;
    auto lastActivity = Clock::now();
    while (!stopping_ && served < maxRequests_) {
        pollfd listening{listenFd_, POLLIN, 0};
        int ready = poll(&listening, 1, kPollMs);
        if (ready <= 0) {
            std::chrono::duration<double> idle = Clock::now() - lastActivity;
            if (idle.count() >= idleSeconds_) break;
            continue;
        }
        int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        SetTimeouts(client);
        Serve(client);
        close(client);
        ++served;
        lastActivity = Clock::now();
    }
    close(listenFd_);
    listenFd_ = -1;
}

void LocalHttpServer::Serve(int fd) {
    std::string head = ReadHead(fd);
    size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string::npos) return;
    std::string line = head.substr(0, lineEnd);
    size_t first = line.find(' ');
    size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) {
        SendAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    std::string method = line.substr(0, first);
    std::string target = line.substr(first + 1, second - first - 1);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(target);
    }
    if (method != "GET") {
        SendAll(fd, "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    if (const RawResponse* raw = RawRoute(target)) {
        Misbehave(fd, *raw);
        return;
    }
    SendAll(fd, Answer(target));
}

const LocalHttpServer::RawResponse* LocalHttpServer::RawRoute(const std::string& target) const {
    auto it = rawRoutes_.find(target);
    if (it == rawRoutes_.end()) it = rawRoutes_.find(target.substr(0, target.find('?')));
    return it == rawRoutes_.end() ? nullptr : &it->second;
}

void LocalHttpServer::Misbehave(int fd, const RawResponse& response) const {
    SendAll(fd, response.raw);
    const std::string chunk(16384, 'x');
    while (!stopping_) {
        pollfd peer{fd, POLLIN, 0};
        if (poll(&peer, 1, response.kind == Misbehaviour::Stalled ? kPollMs : 0) > 0) {
            char buffer[512];
            if (recv(fd, buffer, sizeof buffer, 0) <= 0) return;  // the client went
        }
        if (response.kind != Misbehaviour::Endless) continue;
        if (send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
    }
}

std::string LocalHttpServer::Answer(const std::string& target) const {
    auto it = routes_.find(target);
    if (it == routes_.end()) it = routes_.find(target.substr(0, target.find('?')));
    Response response = it != routes_.end() ? it->second : Response{404, "not found", "text/plain"};
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    text += "Content-Type: " + response.contentType + "\r\n";
    text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    return text + response.body;
}

} // namespace engine
