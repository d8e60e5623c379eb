#pragma once
// Command-line options of the orv3 program.
#include <optional>
#include <string>
#include <vector>

struct ProgramOptions {
    std::string dataDir;  // empty: ~/.local/share/orv3
    unsigned long long seed = 1;
    std::string lang;     // empty: the device's language
    int screenWidth = 2400;
    int screenHeight = 1080;
    std::string inputFile;
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool realtime = false;
    bool dumpUi = false;
    std::string logTarget;  // "-" standard error, else a file
    // A running backend's login server; empty: the program starts its own.
    std::string serverHost;
    int serverPort = 0;
    std::string serverData;  // the own backend's folder; empty: {dataDir}/server
    // The step port of an orv3-server --lockstep, 0: none; the seat, the program's turn in a round.
    int lockstepPort = 0;
    int seat = 0;
    // A desktop window (the orv3_window module) instead of the headless run; its size.
    bool window = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool help = false;
};

// Parses argv; on failure returns nothing and sets `error` to a one-line message.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args, std::string& error);
std::string ProgramUsage();
