// The match server's reader of a computer match's messages (Server::ComputerMatch::Handle): turn
// reports, inning changes, substitutions, buff purchases and status reports, on a match of two
// sides of nine players.
//   byte 0: bit 0 the store fails, bit 1 the wallet refuses, bit 2 the buffs are offered, bit 3
//   the match is continued from a kept progress; then messages, each a 2-byte id, a 2-byte
//   length and the body, at most 32.
// Checks: a refused message (its one line) changes no progress, stores nothing and takes no
// money; progress changes only through a store that took exactly it; buffs are paid once; the
// kept progress keeps a count within its caps and no runner on two bases, and reads back from
// its saved form as it is; and the entry the match server writes
// for the progress reached (a continued match's) is read whole by the client's entry reader,
// with the inning, half, sides, substitutions and situations it holds.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "match/live/GameSituation.h"
#include "match/loading/DataLoader.h"
#include "match/loading/GameLoader.h"
#include "net/GProtocol.h"
#include "server/match/ComputerMatch.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Server::ComputerMatch;

ComputerMatch::Entry MakeEntry() {
    ComputerMatch::Entry entry;
    entry.subMode = 0;
    entry.stadium = 1;
    for (int s = 0; s < 2; ++s) {
        ComputerMatch::Side& side = entry.sides[static_cast<size_t>(s)];
        side.userID = s == 0 ? 7 : 0;
        side.name = s == 0 ? "Home Run Club" : "Computer";
        side.starter = 0;
        for (int i = 0; i < 11; ++i) {
            ComputerMatch::Player p;
            p.uid = s == 0 ? 100 + i : 0;
            p.tid = 1000 * (s + 1) + i;
            if (i < 9) {
                p.batterIdx = static_cast<uint8_t>(i);
                p.batterPos = static_cast<uint8_t>(i + 1);
            }
            if (i == 0 || i >= 9) {
                p.pitcherIdx = static_cast<uint8_t>(i == 0 ? 0 : i - 8);
                p.pitcherPos = static_cast<uint8_t>(i == 0 ? 10 : 11);
            }
            side.players.push_back(p);
        }
    }
    return entry;
}

int RefusedLines() {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.find(" refused") != std::string::npos;
    return n;
}

// What a kept progress holds after any report: the count within its caps, the batting order
// within the nine, no runner on two bases.
void CheckProgress(const ComputerMatch::Progress& p) {
    ORV3_FUZZ_CHECK(p.outs <= 3 && p.strikes <= 3 && p.balls <= 4 && p.batterIndex <= 8 && p.half <= 1,
                    "a kept count outside its caps");
    for (size_t i = 0; i < p.runners.size(); ++i)
        for (size_t j = i + 1; j < p.runners.size(); ++j)
            ORV3_FUZZ_CHECK(p.runners[i][0] == 0 || p.runners[i][0] != p.runners[j][0], "one runner kept on two bases");
}

// The client's reading of the entry the match server writes for the match at its progress.
void CheckEntry(const ComputerMatch& match) {
    Net::PacketRead reader(10006, match.EntryBody());
    Match::DataLoader loader;
    Match::GameLoader game;
    try {
        Net::GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER(reader, loader, game);
    } catch (const engine::Exception&) {
        ORV3_FUZZ_CHECK(false, "the entry the match server writes is refused by its client");
    }
    const ComputerMatch::Progress& p = match.progress();
    ORV3_FUZZ_CHECK(reader.Remaining() == 0, "the client's reader leaves part of the entry unread");
    ORV3_FUZZ_CHECK(game.playInning == p.inning && static_cast<int>(game.playInningType) == p.half,
                    "the entry's inning or half read back changed");
    ORV3_FUZZ_CHECK(loader.awayTeamData.players.size() == match.entry().sides[0].players.size() &&
                        loader.homeTeamData.players.size() == match.entry().sides[1].players.size(),
                    "the entry's players read back changed");
    size_t changes[2] = {0, 0};
    for (const ComputerMatch::Change& c : p.changes) ++changes[c.side == 0 ? 0 : 1];
    ORV3_FUZZ_CHECK(game.awayTeamInfo.changeDatas.size() == changes[0] && game.homeTeamInfo.changeDatas.size() == changes[1],
                    "the entry's substitutions read back changed");
    ORV3_FUZZ_CHECK(game.gameSituation && static_cast<size_t>(game.gameSituation->count()) == p.situations.size(),
                    "the entry's situations read back changed");
}

} // namespace

ORV3_FUZZ_TARGET(ComputerMatchRequest) {
    if (size > 65536 || size < 1) return 0;
    orv3fuzz::EngineReady();
    engine::Log::Clear();
    const uint8_t flags = data[0];
    int stored = 0;
    int charged = 0;
    std::optional<ComputerMatch::Progress> last;
    auto store = [&](const ComputerMatch::Progress& p) -> std::optional<ComputerMatch::Reward> {
        if (flags & 1) return std::nullopt;
        ++stored;
        last = p;
        return ComputerMatch::Reward{};
    };
    ComputerMatch::Progress kept;
    if (flags & 8) {
        kept.inning = 3;
        kept.half = 1;
        kept.outs = 1;
        kept.turns = 5;
        kept.runs[{1, 0}] = 2;
    }
    ComputerMatch match(42, MakeEntry(), Server::MatchRelay::Rules{}, store, kept);
    if (flags & 4) {
        ComputerMatch::Buff buff;
        buff.tid = 501;
        buff.cost = 300;
        match.OfferBuffs({buff}, [&](int64_t, int64_t) {
            if (flags & 2) return false;
            ++charged;
            return true;
        });
    }
    if (flags & 8) match.Joined();

    size_t at = 1;
    for (int message = 0; message < 32 && size - at >= 4; ++message) {
        const auto id = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
        const size_t length = std::min<size_t>(static_cast<size_t>(data[at + 2] | (data[at + 3] << 8)), size - at - 4);
        const std::vector<uint8_t> body(data + at + 4, data + at + 4 + length);
        at += 4 + length;

        const ComputerMatch::Progress before = match.progress();
        const int storedBefore = stored;
        const int chargedBefore = charged;
        const bool boughtBefore = match.buffsBought();
        const int refusedBefore = RefusedLines();
        Net::PacketRead reader(id, body);
        const std::vector<ComputerMatch::Answer> answers = match.Handle(id, reader);
        const bool refused = RefusedLines() > refusedBefore;
        if (refused) {
            ORV3_FUZZ_CHECK(match.progress() == before, "a refused message changed the progress");
            ORV3_FUZZ_CHECK(stored == storedBefore, "a refused message stored a progress");
            ORV3_FUZZ_CHECK(charged == chargedBefore, "a refused message took money");
            ORV3_FUZZ_CHECK(match.buffsBought() == boughtBefore, "a refused message bought the buffs");
        }
        if (!(match.progress() == before))
            ORV3_FUZZ_CHECK(stored == storedBefore + 1 && last && *last == match.progress(),
                            "the progress changed without its store");
        ORV3_FUZZ_CHECK(charged <= 1, "the buffs paid twice");
        for (const ComputerMatch::Answer& answer : answers) ORV3_FUZZ_CHECK(answer.id != 0, "an answer without an id");
        CheckProgress(match.progress());
        const std::optional<ComputerMatch::Progress> reread = ComputerMatch::Progress::Load(match.progress().Save());
        ORV3_FUZZ_CHECK(reread && *reread == match.progress(), "the kept progress does not read back from its save");
    }
    CheckEntry(match);
    engine::Log::Clear();
    return 0;
}
