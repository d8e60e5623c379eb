#pragma once
// The orv3 program as a child process: its log on a pipe the test reads (--log -, written line by
// line), its standard output in a file, its TCP links seen from outside. The caller signals it
// (SIGSTOP, SIGCONT, SIGKILL) and reaps it. Needs ORV3_PROGRAM, the program's path, as the test
// build defines it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

class ProgramRun {
public:
    // Starts `orv3 ARGS --log -`, its standard output to `outputPath`; `inChild` runs in the
    // child just before the program starts (limits, another user).
    ProgramRun(const std::vector<std::string>& args, const std::string& outputPath,
               const std::function<void()>& inChild = {}) {
        int err[2];
        if (pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ < 0) {
            close(err[0]);
            close(err[1]);
            return;
        }
        if (pid_ == 0) {
            const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) dup2(out, STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            std::vector<std::string> all(args);
            all.push_back("--log");
            all.push_back("-");
            std::vector<char*> argv{const_cast<char*>(ORV3_PROGRAM)};
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            if (inChild) inChild();
            execv(ORV3_PROGRAM, argv.data());
            _exit(127);
        }
        close(err[1]);
        log_ = err[0];
        fcntl(log_, F_SETFL, fcntl(log_, F_GETFL) | O_NONBLOCK);
    }
    ~ProgramRun() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            Reap();
        }
        if (log_ >= 0) close(log_);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t Pid() const { return pid_; }
    const std::string& Log() {
        Drain();
        return text_;
    }
    bool Signal(int signal) const { return pid_ > 0 && !reaped_ && kill(pid_, signal) == 0; }

    // Reads the log until `fragment` shows past `from`, the program ends, or the guard's real
    // minutes pass (a hang, not a measure); the log read is kept while the program runs, so it
    // never waits on a full pipe.
    bool WaitForLine(const std::string& fragment, size_t from = 0) {
        return WaitUntil([&] { return text_.find(fragment, from) != std::string::npos; });
    }
    bool WaitUntil(const std::function<bool()>& done) {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < guard) {
            Drain();
            if (done()) return true;
            if (Ended()) {
                Drain();
                return done();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Waits for the program to end; its exit status, or 128 + the signal that ended it.
    int Finish() {
        while (!Ended()) {
            Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Drain();
        return status_;
    }

private:
    pid_t pid_ = -1;
    int log_ = -1;
    bool reaped_ = false;
    int status_ = -1;
    std::string text_;

    void Drain() {
        if (log_ < 0) return;
        char buffer[8192];
        ssize_t got = 0;
        while ((got = read(log_, buffer, sizeof buffer)) > 0) text_.append(buffer, static_cast<size_t>(got));
    }
    bool Ended() {
        if (reaped_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        Keep(status);
        return true;
    }
    void Reap() {
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_) Keep(status);
    }
    void Keep(int status) {
        reaped_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }
};

// A loopback TCP link of this machine as /proc/net/tcp lists it: the ports, the bytes queued
// for sending and unread, and its socket's inode (as a process's /proc/PID/fd names it).
struct TcpLink {
    int localPort = 0;
    int remotePort = 0;
    int state = 0;  // 1: established, 10: listening
    long sendQueue = 0;
    long readQueue = 0;
    unsigned long inode = 0;
};

inline std::vector<TcpLink> TcpLinks() {
    std::vector<TcpLink> links;
    std::ifstream file("/proc/net/tcp");
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        unsigned local = 0, remote = 0, localPort = 0, remotePort = 0, state = 0;
        unsigned long send = 0, unread = 0, when = 0, retransmits = 0, inode = 0;
        unsigned timer = 0, uid = 0;
        int slot = 0, timeout = 0;
        const int fields = std::sscanf(line.c_str(), " %d: %x:%x %x:%x %x %lx:%lx %x:%lx %lx %u %d %lu", &slot, &local,
                                       &localPort, &remote, &remotePort, &state, &send, &unread, &timer, &when,
                                       &retransmits, &uid, &timeout, &inode);
        if (fields < 8) continue;
        links.push_back({static_cast<int>(localPort), static_cast<int>(remotePort), static_cast<int>(state),
                         static_cast<long>(send), static_cast<long>(unread), fields == 14 ? inode : 0});
    }
    return links;
}

// The unread bytes of the established link whose local port is `localPort` (and whose remote
// port is `remotePort` when given); -1 without one.
inline long UnreadOn(int localPort, int remotePort = 0) {
    for (const TcpLink& link : TcpLinks())
        if (link.state == 1 && link.localPort == localPort && (remotePort == 0 || link.remotePort == remotePort))
            return link.readQueue;
    return -1;
}

} // namespace testing_support
