#pragma once
// AppCrash: the crash handler of the match scene. A failure escaping a match-scene callback is
// shown in the message box (the same failing method twice in a row once), written as an error
// line and to "GameLog.txt", and stops the match (time scale 0). Also the restart at the login
// scene that the network layer's disconnect message uses.
#include "engine/core/Enum.h"
#include "engine/core/Failure.h"
#include "ui/MsgType.h"

#include <exception>
#include <string>

class AppCrash {
public:
    ENGINE_ENUM_IN_CLASS(Crash, int, (NetworkLost, 0), (Null, 1), (Argument, 2), (IndexOutOfRange, 3),
                         (StackOverflow, 4), (total, 5))

    AppCrash() = delete;

    // Installs the engine's unhandled-failure hook: failures while the match scene is loaded
    // go to CrashProcess.
    static void InstallFailureHook();

    static void CrashProcess(const engine::Failure& failure);
    static void CrashProcess(const std::exception& failure);
    // NetworkLost only: RestartGame with Ok.
    static void CrashProcess(Crash crash, MsgID result);
    // Forgets the last crash; unless the answer is Cancel, a forced load of the login scene.
    static void RestartGame(MsgID result);
    static void StopGame();

    // What the box, the error line and "GameLog.txt" get: the error log text, then the failure's
    // type and message (and the callback that was running when the engine caught it).
    static std::string CrashLogText(const engine::Failure& failure);
    // "[<trace>]", a line break, then "<method>( <file part>)" for each of the first six
    // non-empty trace lines.
    static std::string ErrorLogBuild(const engine::Failure& failure);

    // The failing method of the failure reported last; empty at start and after a restart.
    static inline std::string prevCrash;
};
