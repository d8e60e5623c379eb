#pragma once
// The run of the application: engine start at the logo scene, frames until the application
// quits or a limit is reached; headless, or in a desktop window until it is closed.
#include "program/Options.h"

#include <functional>
#include <ostream>
#include <string>

// The folder holding the built-in resources (TBL/ and resources/) when no resources folder
// stands next to the executable: the program passes its source tree.
void SetDefaultResourceRoot(const std::string& root);

// Where `--window` finds the window module when none stands next to the executable (the
// program passes its build tree's).
void SetDefaultWindowModule(const std::string& path);

// The shipped input script of the built-in resources (resources/Input/WholeRun.input): the road
// the program plays on its own backend when no --input is given. Empty without one.
std::string ShippedInputScript();

// How a run ended.
struct ProgramStop {
    long long frames = 0;
    double seconds = 0;      // simulated
    std::string scene;       // the active scene when it stopped
    bool quit = false;       // the application quit; else the run limit ended it
    bool inputEnded = false; // the input script had played (a run with a script and no limit)
    // "orv3: stopped after 36000 frames (600.0 s) in scene LoginScene: run limit"
    std::string ToString() const;
};

// What runs beside the application on its main thread (the program's own backend): started
// once the engine runs, with the resolved data folder; stepped after every frame; stopped before
// the engine shuts down. A start that fails ends the run with its error.
struct ProgramCompanion {
    std::function<bool(const std::string& dataDir, std::string& error)> start;
    std::function<void()> step;
    std::function<void()> stop;
};

// The lock file a run holds in its data folder: a second run on the folder is refused.
inline constexpr const char* kDataFolderLock = "orv3.lock";

// Runs the application with the given options. A data folder that cannot be written, or that
// another run holds, ends it before the engine starts. Log lines (also those the game's log switch
// silences) go to `log` when it is given, the summary's lines (program/RunSummary.h) to `summary`
// as they happen; `stop` receives how the run ended. With an input script and no limit the run
// ends once the script has played. Returns the exit status; `error` says why on failure.
int RunProgram(const ProgramOptions& options, std::ostream* log, std::string& error, ProgramStop* stop = nullptr,
               const ProgramCompanion* companion = nullptr, std::ostream* summary = nullptr);
