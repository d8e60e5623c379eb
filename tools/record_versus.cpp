// Writes one device's script of the versus run (resources/Input/VersusN.input): runs orv3 as the
// versus run starts it, one seat of an orv3-server --lockstep, its menu taps played from the
// script given with --input, and plays the match by touch for its first innings with the match
// scene's test player (the batter's ready and swing, a steal and a substitution, the pitch's
// gauge started and released), then leaves it to the watch time. The script written is the given
// one with each touch of the match as a line with its time, so the two seats recorded together
// against one lockstep, played back with the same seeds, repeat the run frame for frame. A script
// recorded before is recorded again from its menu road: the taps on finger 0 (the match's) are
// dropped from the given one.
//
//   record_versus OUT INNINGS ORV3-OPTIONS...   (--server, --lockstep, --seat, --input, ...)
#include "program/Options.h"
#include "program/Program.h"

#include "app/ServerConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/net/Crypto.h"
#include "server/Lockstep.h"
#include "testing/MatchTestPlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The match scene's player for the first `innings` innings of each match, its touches kept.
class Recorder {
public:
    explicit Recorder(int innings) : innings_(innings) {}

    // After each frame.
    void Frame() {
        Match::GameManager* gm = Match::Instance::gameMgr;
        engine::Ref<GamePlayScene> scene = scene_play::RunningScene();
        if (!gm || !scene || !scene->sceneUI()) {
            Keep();
            return;
        }
        if (!player_) {
            player_ = std::make_unique<scene_play::MatchTestPlayer>(scene->sceneUI());
            // A touch earlier than the whole road's: against the other user's pitches of the shipped
            // seeds its swings foul some and miss some, so each at-bat ends.
            player_->swingRing = 0.84f;
            // A steal and a substitution (a time-out) by touch, so the run has both.
            player_->stealFrom = 1;
            player_->substituteFrom = 2;
        }
        if (Match::Instance::gameInfo() && Match::Instance::gameInfo()->inning() <= innings_) player_->Act();
    }
    // The touches of every match so far.
    std::string Script() {
        Keep();
        return script_;
    }
    int swings = 0, pitches = 0, readies = 0, steals = 0, swaps = 0;

private:
    void Keep() {
        if (!player_) return;
        script_ += player_->Script();
        swings += player_->swings;
        pitches += player_->pitchStarts;
        readies += player_->readies;
        steals += player_->steals;
        swaps += player_->swaps;
        player_.reset();
    }

    int innings_;
    std::unique_ptr<scene_play::MatchTestPlayer> player_;
    std::string script_;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    int64_t innings = 0;
    std::string error;
    std::optional<ProgramOptions> options;
    if (args.size() >= 2 && engine::TryParseInt64(args[1], innings) && innings >= 0)
        options = ParseProgramOptions(std::vector<std::string>(args.begin() + 2, args.end()), error);
    if (!options || options->lockstepPort == 0 || options->inputFile.empty()) {
        std::fprintf(stderr, "usage: record_versus OUT INNINGS --server HOST:PORT --lockstep PORT --seat N --input FILE ...\n%s\n",
                     error.c_str());
        return 2;
    }
    // The given script without the match touches an earlier recording added (taps on finger 0),
    // so a shipped script is recorded again from its menu road.
    std::string road;
    for (const std::string& line : engine::Split(engine::Fs::ReadAllText(options->inputFile), '\n')) {
        std::istringstream words(line);
        std::vector<std::string> word;
        for (std::string w; words >> w;) word.push_back(w);
        if (word.size() == 5 && word[1] == "tap" && word[4] == "0") continue;
        road += line + "\n";
    }
    if (road.ends_with("\n\n")) road.pop_back();
    options->inputFile = args[0] + ".road";
    engine::Fs::WriteAllText(options->inputFile, road);
    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
    engine::net::Crypto::SetDeterministic(false);
    ServerConfig::SetOverride(ServerConfig::ServerData{"server", options->serverHost, std::to_string(options->serverPort)});
    Recorder recorder(static_cast<int>(innings));
    Server::LockstepClient lockstep;
    ProgramCompanion companion;
    companion.start = [&](const std::string&, std::string& why) {
        return lockstep.Connect(options->serverHost, options->lockstepPort, options->seat, why) && lockstep.AwaitGo(why);
    };
    companion.step = [&] {
        recorder.Frame();
        std::string why;
        if (!(lockstep.Done(why) && lockstep.AwaitGo(why))) {
            std::fprintf(stderr, "record: %s\n", why.c_str());
            engine::Engine::RequestKill();
        }
    };
    companion.stop = [&] { lockstep.Bye(); };
    std::ofstream file;
    std::ostream* log = options->logTarget == "-" ? &std::cerr : nullptr;
    if (!options->logTarget.empty() && !log) {
        file.open(options->logTarget);
        log = &file;
    }
    ProgramStop stop;
    const int status = RunProgram(*options, log, error, &stop, &companion);
    std::filesystem::remove(options->inputFile);
    if (status != 0) {
        std::fprintf(stderr, "record: %s\n", error.c_str());
        return status;
    }
    // The road with the match's touches before its last lines (it is played in time order).
    const std::string& given = road;
    const std::string touches = recorder.Script();
    std::ofstream out(args[0], std::ios::trunc);
    const size_t last = given.rfind("\n# No touch");
    out << given.substr(0, last == std::string::npos ? given.size() : last + 1) << touches
         << (last == std::string::npos ? std::string() : given.substr(last + 1));
    std::fprintf(stderr, "record: seat %d: %d readies, %d swings, %d pitches, %d steals, %d swaps; %s\n",
                 options->seat, recorder.readies, recorder.swings, recorder.pitches, recorder.steals, recorder.swaps,
                 stop.ToString().c_str());
    return out ? 0 : 1;
}
