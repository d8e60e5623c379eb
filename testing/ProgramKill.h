#pragma once
// The orv3 program killed (SIGKILL) at a point of one request to a running orv3-server: before it
// leaves, in the server's socket with the server stopped (SIGSTOP), there with the server killed
// too, booked with its answer unread in the program's socket, or after the program read the
// answer. The request is found by playing the link turn by turn: the server stopped while the
// program runs until a request waits for the server, then the program stopped while the server
// reads and answers, until the program's log shows the line after which its next request is the
// one to hold. Then the program started again on its data folder. The server's bytes are read
// from /proc/net/tcp, so one program at a time talks to the server.
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace testing_support {

enum class KillPoint {
    BeforeTheRequestLeaves,  // the request not yet made
    ServerNotYetReading,     // the request in the server's socket, the server stopped
    ServerKilledUnread,      // the same, then the server killed (SIGKILL): the request lost unread
    AnswerUnread,            // the server handled it; its answer waits in the program's socket
    AnswerRead,              // the program handled the answer
};

inline const char* KillPointName(KillPoint point) {
    switch (point) {
    case KillPoint::BeforeTheRequestLeaves: return "before the request leaves";
    case KillPoint::ServerNotYetReading: return "with the request unread by the stopped server";
    case KillPoint::ServerKilledUnread: return "with the request unread by the server, killed with it";
    case KillPoint::AnswerUnread: return "with the server's answer unread";
    case KillPoint::AnswerRead: return "after the answer was read";
    }
    return "?";
}

// The unread bytes of the established links on the server's ports (its side) or at their far
// ends (the program's side).
struct LinkBytes {
    long server = 0;
    long program = 0;
};

inline LinkBytes UnreadOnLinks(const std::vector<int>& serverPorts) {
    LinkBytes bytes;
    for (const TcpLink& link : TcpLinks()) {
        if (link.state != 1) continue;
        for (int port : serverPorts) {
            if (link.localPort == port) bytes.server += link.readQueue;
            if (link.remotePort == port) bytes.program += link.readQueue;
        }
    }
    return bytes;
}

// The links a server process still holds: its sockets other than its listeners on the ports. A
// link the killed program closed with a reset leaves /proc/net/tcp at once, its unread bytes with
// it, but stays the server's socket until the server has read what came and dropped the link.
inline int ServerLinksOpen(pid_t server, const std::vector<int>& serverPorts) {
    std::set<unsigned long> listeners;
    for (const TcpLink& link : TcpLinks())
        for (int port : serverPorts)
            if (link.state == 10 && link.localPort == port) listeners.insert(link.inode);
    int open = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator fd("/proc/" + std::to_string(server) + "/fd", error), end;
         !error && fd != end; fd.increment(error)) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(fd->path(), gone).string();
        if (gone || target.rfind("socket:[", 0) != 0) continue;
        if (!listeners.count(std::stoul(target.substr(8)))) ++open;
    }
    return open;
}

// One program run against a server process: the kill at a point of the request after a line.
class KillAtRequest {
public:
    KillAtRequest(ProgramRun& run, pid_t server, std::vector<int> serverPorts)
        : run_(run), server_(server), ports_(std::move(serverPorts)) {}

    // Stops the server from now on: the turns start. Call it before the program's links are
    // made, or at a quiet moment.
    bool StopServer() { return kill(server_, SIGSTOP) == 0; }

    // Plays the link turn by turn until the program logged `after` and its next request waits
    // in the stopped server's socket, the program running. False (and why) when it never came.
    bool HoldRequestAfter(const std::string& after, std::string* why) {
        for (;;) {
            if (!run_.WaitUntil([&] { return UnreadOnLinks(ports_).server > 0; }))
                return Fail(why, "no request came after '" + after + "'");
            // The program stopped, its log complete to here.
            if (!run_.Signal(SIGSTOP)) return Fail(why, "the program ended");
            const bool seen = run_.Log().find(after) != std::string::npos;
            if (seen) {
                // Its request may be written in the frame after the line: a moment to send it.
                run_.Signal(SIGCONT);
                Settle();
                return true;
            }
            kill(server_, SIGCONT);
            const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (UnreadOnLinks(ports_).server > 0) {
                if (std::chrono::steady_clock::now() > guard) return Fail(why, "the server did not read");
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Its answer, if the request has one.
            const auto answered = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (UnreadOnLinks(ports_).program == 0 && std::chrono::steady_clock::now() < answered)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            AnswerComplete();
            kill(server_, SIGSTOP);
            run_.Signal(SIGCONT);
        }
    }

    // From a held request: on to the point, then the kill; the server runs again afterwards, but
    // for `ServerKilledUnread`, where it is killed and reaped after the program and the caller
    // starts it again. The program's exit status is 128 + SIGKILL.
    bool KillAt(KillPoint point, const std::string& answerRead, std::string* why) {
        bool ok = true;
        switch (point) {
        case KillPoint::BeforeTheRequestLeaves:
        case KillPoint::ServerNotYetReading:
        case KillPoint::ServerKilledUnread: break;
        case KillPoint::AnswerUnread:
            run_.Signal(SIGSTOP);
            kill(server_, SIGCONT);
            ok = run_.WaitUntil([&] {
                const LinkBytes bytes = UnreadOnLinks(ports_);
                return bytes.server == 0 && bytes.program > 0;
            });
            if (!ok) Fail(why, "no answer came");
            AnswerComplete();
            break;
        case KillPoint::AnswerRead:
            kill(server_, SIGCONT);
            ok = run_.WaitForLine(answerRead);
            if (!ok) Fail(why, "the program did not read '" + answerRead + "'");
            break;
        }
        run_.Signal(SIGKILL);
        const int status = run_.Finish();
        if (point == KillPoint::ServerKilledUnread) {
            kill(server_, SIGKILL);
            int serverStatus = 0;
            if (waitpid(server_, &serverStatus, 0) != server_) ok = Fail(why, "the server was not reaped");
        } else {
            kill(server_, SIGCONT);
        }
        if (ok && status != 128 + SIGKILL) return Fail(why, "exit status " + std::to_string(status));
        return ok;
    }

private:
    ProgramRun& run_;
    pid_t server_;
    std::vector<int> ports_;

    static bool Fail(std::string* why, const std::string& what) {
        if (why) *why = what;
        return false;
    }
    // Time for a peer to write what its step makes of what it read.
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }
    // The server's answer whole, should it write it over several steps: the program's unread
    // bytes the same for a while.
    void AnswerComplete() {
        long last = -1;
        for (int same = 0, reads = 0; same < 2 && reads < 40; ++reads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long now = UnreadOnLinks(ports_).program;
            same = now == last ? same + 1 : 0;
            last = now;
        }
    }
};

// A run started again on the same folder, to its own end.
struct FinishedRun {
    int status = -1;
    std::string log;
};

inline FinishedRun RunToItsEnd(const std::vector<std::string>& args, const std::string& outputPath) {
    ProgramRun run(args, outputPath);
    FinishedRun done;
    done.status = run.Finish();
    done.log = run.Log();
    return done;
}

} // namespace testing_support
