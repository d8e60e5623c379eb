/*
 * Turns the command line into a ProgramOptions, starting from the defaults in that struct and
 * overwriting a field for each option read. Need fetches the value that follows an option, and the
 * branch for that option then checks and stores it. The first problem ends the parse with a
 * message in error and no result, so a caller never gets half-read options. Rules that span
 * several options are checked after the loop.
 */
#include "program/Options.h"

#include "engine/core/Parse.h"

namespace {

// A lone "-" does not count as an option, which lets --log take it as standard error. Neither does
// "-5", so a negative number reaches the number check and gets that option's own message.
bool IsOption(const std::string& arg) { return arg.starts_with("--") || arg == "-h"; }

// The value after the option; another option in its place is refused, not taken as the value.
bool Need(const std::vector<std::string>& args, size_t& i, std::string& value, std::string& error) {
    if (i + 1 >= args.size()) {
        error = "option " + args[i] + " needs a value";
        return false;
    }
    if (IsOption(args[i + 1])) {
        error = "option " + args[i] + " needs a value, got the option '" + args[i + 1] + "'";
        return false;
    }
    value = args[++i];
    return true;
}

// "2400x1080" splits at the first x into 2400 and 1080. Both sides must lie in 1 to 16384; w and h
// are written only when both do.
bool ParseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int32_t pw = 0, ph = 0;
    if (!engine::TryParseInt32(text.substr(0, x), pw) || !engine::TryParseInt32(text.substr(x + 1), ph)) return false;
    if (pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) return false;
    w = pw;
    h = ph;
    return true;
}

} // namespace

std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    // A repeated option simply overwrites the earlier value, so the last one wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--help" || a == "-h") {
            // Does not end the parse: a bad option later on the line is still an error, and the
            // caller decides what help leads to.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!Need(args, i, o.dataDir, error)) return std::nullopt;
        } else if (a == "--seed") {
            if (!Need(args, i, v, error)) return std::nullopt;
            int64_t seed = 0;
            // Parsed as a signed number so that a minus sign can be refused; the largest seed is
            // therefore 2^63 - 1, half the range of the field.
            if (!engine::TryParseInt64(v, seed) || seed < 0) {
                error = "--seed needs a non-negative integer, got '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned long long>(seed);
        } else if (a == "--lang") {
            if (!Need(args, i, v, error)) return std::nullopt;
            // The codes accepted here have to match those LanguageName translates in Program.cpp,
            // where an unmatched code turns into English.
            if (v != "ko" && v != "en" && v != "ja" && v != "zh" && v != "es") {
                error = "--lang takes ko, en, ja, zh or es, got '" + v + "'";
                return std::nullopt;
            }
            o.lang = v;
        } else if (a == "--screen") {
            if (!Need(args, i, v, error)) return std::nullopt;
            if (!ParseScreen(v, o.screenWidth, o.screenHeight)) {
                error = "--screen takes WxH, e.g. 2400x1080, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--input") {
            if (!Need(args, i, o.inputFile, error)) return std::nullopt;
        } else if (a == "--frames") {
            if (!Need(args, i, v, error)) return std::nullopt;
            int64_t n = 0;
            // Zero is valid and differs from leaving the option out: frames then holds 0, and the
            // run stops before its first frame.
            if (!engine::TryParseInt64(v, n) || n < 0) {
                error = "--frames needs a non-negative integer, got '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            if (!Need(args, i, v, error)) return std::nullopt;
            double s = 0;
            // !(s >= 0) also catches NaN, which s < 0 would let through.
            if (!engine::TryParseDouble(v, s) || !(s >= 0) || s > 1e7) {
                error = "--seconds needs a non-negative number, got '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--window-size") {
            if (!Need(args, i, v, error)) return std::nullopt;
            if (!ParseScreen(v, o.windowWidth, o.windowHeight)) {
                error = "--window-size takes WxH, e.g. 1280x720, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--dump-ui") {
            o.dumpUi = true;
        } else if (a == "--server") {
            if (!Need(args, i, v, error)) return std::nullopt;
            // The last colon separates the port, so a host may contain colons itself: "::1:7000"
            // gives host "::1" and port 7000.
            const size_t colon = v.rfind(':');
            uint16_t port = 0;
            // The colon tests come first because the port is cut out relative to its position. An
            // empty host and port 0 are refused, as those values mean that no server was given.
            if (colon == std::string::npos || colon == 0 || !engine::TryParseUInt16(v.substr(colon + 1), port) || port == 0) {
                error = "--server takes HOST:PORT, got '" + v + "'";
                return std::nullopt;
            }
            o.serverHost = v.substr(0, colon);
            o.serverPort = port;
        } else if (a == "--lockstep") {
            if (!Need(args, i, v, error)) return std::nullopt;
            uint16_t port = 0;
            // Port 0 is refused because lockstepPort uses 0 for no lockstep, and the check after
            // the loop relies on that.
            if (!engine::TryParseUInt16(v, port) || port == 0) {
                error = "--lockstep takes the server's lockstep port, got '" + v + "'";
                return std::nullopt;
            }
            o.lockstepPort = port;
        } else if (a == "--seat") {
            if (!Need(args, i, v, error)) return std::nullopt;
            uint16_t seat = 0;
            // The unsigned parse leaves only the upper bound to test, so seats run from 0 to 15.
            if (!engine::TryParseUInt16(v, seat) || seat > 15) {
                error = "--seat takes a seat from 0 to 15, got '" + v + "'";
                return std::nullopt;
            }
            o.seat = seat;
        } else if (a == "--server-data") {
            if (!Need(args, i, o.serverData, error)) return std::nullopt;
        } else if (a == "--log") {
            if (!Need(args, i, o.logTarget, error)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Tested once all arguments are read, so --lockstep may come before --server. A --seat without
    // --lockstep is accepted.
    if (o.lockstepPort && (o.serverHost.empty() || o.realtime || o.window)) {
        error = "--lockstep needs --server, and runs neither in real time nor in a window";
        return std::nullopt;
    }
    return o;
}

// The defaults named in this text are typed in by hand: a change to the seed, screen or window
// defaults in ProgramOptions has to be repeated here.
std::string ProgramUsage() {
    return "usage: orv3 [options]\n"
           "  --data-dir DIR    persistent data folder (default ~/.local/share/orv3; a fresh one for the\n"
           "                    shipped road)\n"
           "  --seed N          random seed (default 1)\n"
           "  --lang ko|en|ja|zh|es  device language\n"
           "  --screen WxH      screen size in pixels (default 2400x1080)\n"
           "  --input FILE      script of timed touches and keys (default: the shipped road, headless on\n"
           "                    the own backend)\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S simulated seconds\n"
           "  --realtime        keep real-time pace\n"
           "  --window          play in a desktop window (real time, mouse as the finger) until it is closed\n"
           "  --window-size WxH the window's size (default 1280x720); the screen is letterboxed in it\n"
           "  --dump-ui         print the visible UI tree when it changes\n"
           "  --log FILE|-      copy every log line to FILE or standard error\n"
           "  --server HOST:PORT  sign in at a running orv3-server instead of the program's own backend\n"
           "  --server-data DIR the own backend's data folder (default {data-dir}/server)\n"
           "  --lockstep PORT   run frame by frame in turn with the other programs of an orv3-server\n"
           "                    --lockstep, at its lockstep port on the --server host\n"
           "  --seat N          this program's turn in each round of the lockstep (default 0)\n";
}
