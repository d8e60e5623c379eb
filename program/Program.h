#pragma once
// The headless run of the application: engine start at the logo scene, frames until the
// application quits or a limit is reached.
#include "program/Options.h"

#include <ostream>
#include <string>

// The folder holding the built-in resources (TBL/ and resources/) when no resources folder
// stands next to the executable: the program passes its source tree.
void SetDefaultResourceRoot(const std::string& root);

// How a run ended.
struct ProgramStop {
    long long frames = 0;
    double seconds = 0;      // simulated
    std::string scene;       // the active scene when it stopped
    bool quit = false;       // the application quit; else the run limit ended it
    // "orv3: stopped after 36000 frames (600.0 s) in scene LoginScene: run limit"
    std::string ToString() const;
};

// Runs the application with the given options. Log lines (also those the game's log switch
// silences) go to `log` when it is given; `stop` receives how the run ended. Returns the exit
// status; `error` says why on failure.
int RunProgram(const ProgramOptions& options, std::ostream* log, std::string& error, ProgramStop* stop = nullptr);
