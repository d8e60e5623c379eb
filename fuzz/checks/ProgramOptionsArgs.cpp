// The orv3 program's command line (program/Options). The input is the arguments, each ended by
// a zero byte. Options taken hold only the documented values, and written back as arguments
// parse to the same options; refused ones give a one-line message.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "program/Options.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Turns parsed options back into arguments for the second parse. Empty texts, unset optionals and
// false flags are left out, so parsing without them must give the same empty, unset or false
// state; seed and screen size are written each time. An option added to ProgramOptions needs a
// line here and a term in Same: missing here, a value other than the default comes back changed;
// missing there, its loss goes unnoticed.
std::vector<std::string> Written(const ProgramOptions& o) {
    std::vector<std::string> args;
    auto add = [&](const char* option, const std::string& value) {
        args.push_back(option);
        args.push_back(value);
    };
    if (o.help) args.push_back("--help");
    if (!o.dataDir.empty()) add("--data-dir", o.dataDir);
    add("--seed", std::to_string(o.seed));
    if (!o.lang.empty()) add("--lang", o.lang);
    add("--screen", std::to_string(o.screenWidth) + "x" + std::to_string(o.screenHeight));
    if (!o.inputFile.empty()) add("--input", o.inputFile);
    if (o.frames) add("--frames", std::to_string(*o.frames));
    if (o.seconds) {
        char buffer[40];
        // Seventeen significant digits bring any finite double back exactly, which the == in Same
        // needs. std::to_string keeps six decimals, so 1e-9 would return as 0.
        std::snprintf(buffer, sizeof buffer, "%.17g", *o.seconds);
        add("--seconds", buffer);
    }
    if (o.realtime) args.push_back("--realtime");
    if (o.dumpUi) args.push_back("--dump-ui");
    if (!o.logTarget.empty()) add("--log", o.logTarget);
    if (!o.serverHost.empty()) add("--server", o.serverHost + ":" + std::to_string(o.serverPort));
    if (!o.serverData.empty()) add("--server-data", o.serverData);
    return args;
}

// Plain == is enough for seconds, because the target has already checked that the first parse
// holds no NaN, which would differ from itself.
bool Same(const ProgramOptions& a, const ProgramOptions& b) {
    return a.dataDir == b.dataDir && a.seed == b.seed && a.lang == b.lang && a.screenWidth == b.screenWidth &&
           a.screenHeight == b.screenHeight && a.inputFile == b.inputFile && a.frames == b.frames &&
           a.seconds == b.seconds && a.realtime == b.realtime && a.dumpUi == b.dumpUi && a.logTarget == b.logTarget &&
           a.serverHost == b.serverHost && a.serverPort == b.serverPort && a.serverData == b.serverData && a.help == b.help;
}

} // namespace

ORV3_FUZZ_TARGET(ProgramOptionsArgs) {
    if (size > orv3fuzz::kMaxInput) return 0;
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        // Each zero byte ends an argument, even an empty one: the bytes a 0 0 b give "a", "" and
        // "b". The last argument may lack its zero, but an empty tail adds nothing.
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);

    std::string error;
    const std::optional<ProgramOptions> options = ParseProgramOptions(args, error);
    if (!options) {
        ORV3_FUZZ_CHECK(!error.empty(), "a refusal without a message");
        return 0;
    }
    const ProgramOptions& o = *options;
    ORV3_FUZZ_CHECK(o.screenWidth >= 1 && o.screenWidth <= 16384 && o.screenHeight >= 1 && o.screenHeight <= 16384,
                    "a screen size outside 1 to 16384");
    ORV3_FUZZ_CHECK(o.lang.empty() || o.lang == "ko" || o.lang == "en" || o.lang == "ja" || o.lang == "zh" || o.lang == "es",
                    "an unknown language");
    ORV3_FUZZ_CHECK(!o.frames || *o.frames >= 0, "negative frames");
    ORV3_FUZZ_CHECK(!o.seconds || (std::isfinite(*o.seconds) && *o.seconds >= 0 && *o.seconds <= 1e7), "seconds out of range");
    // Both sides are booleans, so host and port must be set together or not at all; Written relies
    // on this when it joins them as host:port and drops the port of an empty host.
    ORV3_FUZZ_CHECK(o.serverHost.empty() == (o.serverPort == 0), "a server without a port or a port without a server");
    ORV3_FUZZ_CHECK(o.serverPort >= 0 && o.serverPort <= 65535, "a port outside 0 to 65535");
    ORV3_FUZZ_CHECK(o.seed <= static_cast<unsigned long long>(INT64_MAX), "a seed past the signed range");

    std::string againError;
    const std::optional<ProgramOptions> again = ParseProgramOptions(Written(o), againError);
    ORV3_FUZZ_CHECK(again.has_value(), "options written back are refused");
    ORV3_FUZZ_CHECK(Same(*again, o), "options written back read otherwise");
    return 0;
}
