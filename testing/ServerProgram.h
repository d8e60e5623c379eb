#pragma once
// orv3-server started as a child process on free ports (--ports 0,0,0) with a run limit: its
// process id and the first line it printed (its ports); its log lines go to `logPath` when one is
// given. The caller stops it (SIGTERM, waitpid).
// Needs ORV3_SERVER_PROGRAM, the program's path, as the test build defines it.
#include <string>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace testing_support {

struct ServerProgramRun {
    pid_t pid = -1;         // -1: the pipe or the fork failed
    std::string firstLine;  // "orv3-server ports L,G,M on ..."
};

inline ServerProgramRun StartServerProgram(const std::string& dataDir, int seconds, const std::string& logPath = "") {
    ServerProgramRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    run.pid = fork();
    if (run.pid < 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (run.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (!logPath.empty()) {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        close(out[0]);
        const std::string limit = std::to_string(seconds);
        execl(ORV3_SERVER_PROGRAM, ORV3_SERVER_PROGRAM, "--data", dataDir.c_str(), "--ports", "0,0,0", "--seconds",
              limit.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') run.firstLine += c;
    close(out[0]);
    return run;
}

} // namespace testing_support
