/*
 * Turns the program's arguments into a ServerOptions and supplies the usage text. One loop walks
 * the arguments; an option with a value fetches it through Need, which moves the loop's own index
 * past it, and the value is then checked before the loop goes on. The first bad argument ends the
 * parse with one message and no options, so a caller gets either a complete set or nothing.
 * Options left out keep their defaults.
 */
#include "server/backend/ServerOptions.h"

#include "engine/core/Parse.h"
#include "engine/net/IpAddress.h"

#include <cstdlib>

namespace Server {

namespace {

// On success `i` rests on the value, so the loop's own ++i goes to the next option: with
// {"--port", "7000"} it enters as 0 and leaves as 1. A following word that starts with "--" counts
// as a missing value, while "-1" is taken as one.
bool Need(const std::vector<std::string>& args, size_t& i, std::string& value, std::string& error) {
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = "option " + args[i] + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

// The 16-bit parse bounds the port to 0..65535, and `port` is written only once the whole text was
// accepted.
bool Port(const std::string& text, int& port) {
    uint16_t value = 0;
    if (!engine::TryParseUInt16(text, value)) return false;
    port = value;
    return true;
}

// Text that cannot be parsed arrives as an exception and counts as not IPv4; an address that
// parses but belongs to another family is refused by the comparison.
bool IsIPv4(const std::string& text) {
    try {
        return engine::net::IpAddress::Parse(text).GetFamily() == engine::net::IpAddress::Family::V4;
    } catch (const std::exception&) {
        return false;
    }
}

// An unset or empty HOME gives a folder below the working directory.
std::string DefaultDataDir() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/orv3/server";
}

} // namespace

// Options apply in order and the later one wins: "--ports 1,2,3 --port 9" ends with match port 9,
// the reverse order with 3. --help does not stop the loop, so a bad argument after it still fails
// the parse.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    o.backend.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data") {
            if (!Need(args, i, o.backend.dataDir, error)) return std::nullopt;
        } else if (a == "--listen") {
            if (!Need(args, i, v, error)) return std::nullopt;
            if (!IsIPv4(v)) {
                error = "--listen takes an IPv4 address, got '" + v + "'";
                return std::nullopt;
            }
            o.backend.address = v;
        } else if (a == "--ports") {
            if (!Need(args, i, v, error)) return std::nullopt;
            const size_t first = v.find(',');
            // Without a first comma the search is skipped, since npos + 1 wraps to 0 and would
            // start over. "7001,7002,7003" gives first 4 and second 9, hence the pieces at 0, 5
            // and 10.
            const size_t second = first == std::string::npos ? first : v.find(',', first + 1);
            if (second == std::string::npos || !Port(v.substr(0, first), o.backend.loginPort) ||
                !Port(v.substr(first + 1, second - first - 1), o.backend.gamePort) ||
                !Port(v.substr(second + 1), o.backend.matchPort)) {
                error = "--ports takes three ports L,G,M (0 picks a free one), got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--port") {
            if (!Need(args, i, v, error)) return std::nullopt;
            if (!Port(v, o.backend.matchPort)) {
                error = "--port takes a port, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--clock") {
            if (!Need(args, i, v, error)) return std::nullopt;
            double start = 0;
            // Written as !(start >= 0) so that NaN, for which every comparison is false, is
            // refused too.
            if (!engine::TryParseDouble(v, start) || !(start >= 0) || start > 1e10) {
                error = "--clock takes the backend's time in seconds (0 or more), got '" + v + "'";
                return std::nullopt;
            }
            o.backend.startTime = start;
        } else if (a == "--lockstep") {
            if (!Need(args, i, v, error)) return std::nullopt;
            uint16_t seats = 0;
            if (!engine::TryParseUInt16(v, seats) || seats < 1 || seats > 16) {
                error = "--lockstep takes a number of programs from 1 to 16, got '" + v + "'";
                return std::nullopt;
            }
            o.lockstepSeats = seats;
        } else if (a == "--seconds") {
            if (!Need(args, i, v, error)) return std::nullopt;
            // The default of -1 cannot be typed: "-1" gets through Need but fails here.
            if (!engine::TryParseDouble(v, o.seconds) || !(o.seconds >= 0)) {
                error = "--seconds takes a non-negative number, got '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string ServerUsage() {
    return "usage: orv3-server [options]\n"
           "  --data DIR        the database folder (default ~/.local/share/orv3/server)\n"
           "  --listen ADDR     the IPv4 address to listen on (default 127.0.0.1; any other is warned about:\n"
           "                    the protocol has no confidentiality)\n"
           "  --ports L,G,M     login, game and match ports (default 0,0,0: free ones, printed first)\n"
           "  --port M          the match port alone\n"
           "  --seconds S       stop after S seconds (default: at SIGINT or SIGTERM)\n"
           "  --clock S         start the backend's time at S seconds instead of the stored time (the\n"
           "                    ranking calendar: the week from 7*86400 s is played against users)\n"
           "  --lockstep N      pace N programs (orv3 --lockstep) frame by frame on the backend's clock;\n"
           "                    its port is printed after the others\n";
}

} // namespace Server
