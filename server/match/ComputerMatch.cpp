/*
 * Referees one match from the reports its client sends and builds the packets that answer them.
 * Handle picks the handler by packet id; the handlers that change the match read the whole body,
 * check it, edit a copy of the kept Progress and pass that copy to Commit. Commit stores the copy
 * before it replaces progress_, so a refused or unstored report leaves the match as it was.
 * Progress also converts to and from bytes, which lets a match continue later; Joined then
 * prepares StatusReport to send the kept state. When a turn report ends the game, its reward is
 * held until the client reports Exit.
 */
#include "server/match/ComputerMatch.h"

#include "match/live/GameSituationType.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketWriter.h"
#include "tables/Buff_Position.h"
#include "tables/PlayerPosition.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace Server {

namespace {

constexpr uint16_t kTurnReport = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND);
constexpr uint16_t kInningChange = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
constexpr uint16_t kPlayerChange = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
constexpr uint16_t kInningChangeAnswer = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE);
constexpr uint16_t kPlayerChangeAnswer = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
constexpr uint16_t kGameResult = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::E_MATCH_GAME_RESULT);
constexpr uint16_t kBuyBuff = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_BUY_VERSUS_BUFF);
constexpr uint16_t kMatchStatus = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::N_MATCH_STATUS);
constexpr uint16_t kMatchStatusEvent = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::E_MATCH_STATUS);
constexpr uint16_t kMatchInfo = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::E_MATCH_INFO);
constexpr uint16_t kBatterAdmission = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION);
// Match::MatchStatus values.
constexpr uint8_t kStatusStart = 3;
constexpr uint8_t kStatusIntro = 6;
constexpr uint8_t kStatusIntroComplete = 7;
constexpr uint8_t kStatusExit = 27;
constexpr int32_t kPauses = 3;  // time-outs of each side in the snapshot
constexpr uint8_t kRefused = 1;
// Buff purchase answers: the wallet holds too little; any other refusal.
constexpr uint8_t kBuffShort = 1;
constexpr uint8_t kBuffRefused = 2;
// Version 2 adds each side's batting order; version 1 reads with both at 0.
constexpr uint8_t kSaveVersion = 2;
// The result and the entry carry at most this many situations (the count is a byte).
constexpr size_t kListMax = MatchLists::kListMax;
constexpr int kBatterTypes = 15;   // BatterRecord::Type Game .. BError
constexpr int kPitcherTypes = 18;  // PitcherRecord::Type Game .. PError

// Caps the count before narrowing it: a plain cast would turn 300 into 44. Code that writes a
// count this way must stop its entries at the same limit, or the reader loses its place.
uint8_t Byte(size_t n) { return static_cast<uint8_t>(std::min<size_t>(n, kListMax)); }

// A record list of the report: (card, type, value) per entry.
struct Listed {
    int32_t card = 0;
    uint8_t type = 0;
    uint8_t value = 0;
};
// Reads a count byte and then six bytes an entry. Cards and types are not checked here; TurnReport
// does that once it knows which side and role the list belongs to.
std::vector<Listed> ReadRecords(Net::PacketRead& r) {
    std::vector<Listed> list(r.ReadByte());
    for (Listed& e : list) {
        e.card = r.ReadInt32();
        e.type = r.ReadByte();
        e.value = r.ReadByte();
    }
    return list;
}

using MatchLists::Placed;
using MatchLists::WriteChanges;
using MatchLists::WriteRecords;

// The latest situations, each with its place in the match's log as its sequence.
void WriteSituations(Net::PacketWriter& w, const std::vector<std::array<uint8_t, 12>>& all) {
    // When the log is longer than the limit the oldest entries are dropped, but the numbering
    // still counts from the start of the match. With kListMax + 5 entries, `first` is 5 and the
    // first sequence sent is 6.
    const size_t first = all.size() > kListMax ? all.size() - kListMax : 0;
    w.Serialize(Byte(all.size() - first));
    for (size_t i = first; i < all.size(); ++i) {
        w.Serialize(static_cast<int32_t>(i + 1));
        w.SerializeBytes(all[i]);
    }
}

} // namespace

// ---- the kept progress ----

std::array<int, 2> ComputerMatch::Progress::Score() const {
    std::array<int, 2> score{};
    // The key is (inning, half), and half 0 is the top, when the away side bats. Runs of 2 in the
    // first top, 1 in the first bottom and 1 in the second top give away 3, home 1.
    for (const auto& [half, n] : runs) score[static_cast<size_t>(half.second == 0 ? kAway : kHome)] += n;
    return score;
}

// The order and width of the fields here must match Load exactly, as the bytes carry no field
// names. A new field needs a new version number and a branch in Load, or progress saved earlier
// becomes unreadable.
std::vector<uint8_t> ComputerMatch::Progress::Save() const {
    Net::PacketWriter w;
    w.Serialize(kSaveVersion);
    for (uint8_t v : {inning, half, outs, strikes, balls, batterIndex, turnResult, static_cast<uint8_t>(ended ? 1 : 0)}) w.Serialize(v);
    w.Serialize(pitchCount);
    w.Serialize(stamina);
    for (const auto& runner : runners) {
        w.Serialize(runner[0]);
        w.Serialize(runner[1]);
    }
    w.Serialize(win);
    w.Serialize(lose);
    w.Serialize(save);
    w.Serialize(static_cast<int32_t>(turns));
    w.Serialize(static_cast<int32_t>(runs.size()));
    for (const auto& [half, n] : runs) {
        w.Serialize(static_cast<uint8_t>(half.first));
        w.Serialize(static_cast<uint8_t>(half.second));
        w.Serialize(static_cast<int32_t>(n));
    }
    // Counts are 32 bits wide here, so the kept lists are saved whole, while the packets cut
    // theirs at kListMax.
    w.Serialize(static_cast<int32_t>(records.size()));
    for (const Record& rec : records) {
        w.Serialize(static_cast<uint8_t>(rec.side));
        w.Serialize(static_cast<uint8_t>(rec.pitcher ? 1 : 0));
        w.Serialize(rec.card);
        w.Serialize(rec.type);
        w.Serialize(rec.value);
    }
    w.Serialize(static_cast<int32_t>(situations.size()));
    for (const auto& s : situations) w.SerializeBytes(s);
    w.Serialize(static_cast<int32_t>(changes.size()));
    for (const Change& c : changes) {
        w.Serialize(static_cast<uint8_t>(c.side));
        w.Serialize(c.seq);
        w.Serialize(c.inning);
        w.Serialize(c.out);
        w.Serialize(c.in);
    }
    // The orders stand last because they came with version 2: a version 1 body is the same up to
    // this point.
    w.Serialize(orders[0]);
    w.Serialize(orders[1]);
    return w.TakeBody();
}

// No bytes at all means a match without kept progress and gives a fresh one. Anything unreadable
// gives nullopt, so the caller can tell the two apart. The try wraps the whole function, so an
// out-of-range exception from any read below ends in that nullopt.
std::optional<ComputerMatch::Progress> ComputerMatch::Progress::Load(const std::vector<uint8_t>& bytes) try {
    if (bytes.empty()) return Progress{};
    Net::PacketRead r(bytes);
    const uint8_t version = r.ReadByte();
    if (version != 1 && version != kSaveVersion) return std::nullopt;
    Progress p;
    p.inning = r.ReadByte();
    p.half = r.ReadByte();
    p.outs = r.ReadByte();
    p.strikes = r.ReadByte();
    p.balls = r.ReadByte();
    p.batterIndex = r.ReadByte();
    p.turnResult = r.ReadByte();
    p.ended = r.ReadByte() != 0;
    p.pitchCount = r.ReadInt32();
    p.stamina = r.ReadInt16();
    for (auto& runner : p.runners) {
        runner[0] = r.ReadInt32();
        runner[1] = r.ReadInt32();
    }
    p.win = r.ReadInt32();
    p.lose = r.ReadInt32();
    p.save = r.ReadInt32();
    p.turns = r.ReadInt32();
    // Each list entry takes at least one byte, so a count above the bytes left cannot be right. A
    // count of 1000 with 40 bytes left throws at once instead of looping.
    const auto count = [&] {
        const int32_t n = r.ReadInt32();
        if (n < 0 || static_cast<size_t>(n) > r.Remaining()) throw engine::IndexOutOfRangeException("count past the end");
        return n;
    };
    for (int32_t i = count(); i > 0; --i) {
        // Both bytes go into locals first. An assignment evaluates its right side before its left,
        // so reading them inside the index would take the run count from the bytes of the key.
        const int in = r.ReadByte();
        const int half = r.ReadByte();
        p.runs[{in, half}] = r.ReadInt32();
    }
    for (int32_t i = count(); i > 0; --i) {
        Record rec;
        rec.side = r.ReadByte();
        rec.pitcher = r.ReadByte() != 0;
        rec.card = r.ReadInt32();
        rec.type = r.ReadByte();
        rec.value = r.ReadByte();
        p.records.push_back(rec);
    }
    for (int32_t i = count(); i > 0; --i) {
        const std::vector<uint8_t> s = r.ReadBytes(12);
        std::array<uint8_t, 12> entry{};
        std::copy(s.begin(), s.end(), entry.begin());
        p.situations.push_back(entry);
    }
    for (int32_t i = count(); i > 0; --i) {
        Change c;
        c.side = r.ReadByte();
        c.seq = r.ReadInt32();
        c.inning = r.ReadByte();
        c.out = r.ReadInt32();
        c.in = r.ReadInt32();
        p.changes.push_back(c);
    }
    // An order is a place in the batting order, 0 to 8. A larger one rejects the whole progress,
    // as no batter could be found for it.
    if (version >= 2) {
        p.orders[0] = r.ReadByte();
        p.orders[1] = r.ReadByte();
        if (p.orders[0] > 8 || p.orders[1] > 8) return std::nullopt;
    }
    // Bytes left over are refused as well, which catches a body whose layout differs from the one
    // read here.
    if (r.Failed() || r.Remaining() != 0) return std::nullopt;
    return p;
} catch (const engine::IndexOutOfRangeException&) {
    return std::nullopt;
}

// ---- rules ----

// As the client's match decides it: a called game from the called inning by more than the gap;
// from the last inning on, the home side leading after a top or at any time in a bottom, or any
// lead after a bottom; a tie ends after the bottom of the last extra inning.
bool ComputerMatch::GameOver(const Progress& p, const MatchRelay::Rules& rules) {
    const std::array<int, 2> score = p.Score();
    // Positive when the home side leads. The tests below use -gap for an away lead.
    const int gap = score[kHome] - score[kAway];
    const bool bottom = p.half == 1;
    // The called-game rule covers calledGameInning to endInning and not the extra innings. With a
    // gap setting of 10, a home lead of 11 ends a bottom half at once, since the home side needs
    // no more runs. An away lead of 11 must wait for the third out of the bottom, because the home
    // side can still score.
    if (rules.calledGame && p.inning >= rules.calledGameInning && p.inning <= rules.endInning) {
        if (bottom && (gap > rules.calledGameGap || (p.outs >= 3 && -gap > rules.calledGameGap))) return true;
        if (!bottom && gap > rules.calledGameGap && p.outs >= 3) return true;
    }
    if (p.inning < rules.endInning) return false;
    // With the home side ahead after the top, the bottom need not be played. A tie or an away lead
    // goes on to the bottom.
    if (!bottom) return p.outs >= 3 && gap > 0;
    if (gap > 0) return true;
    if (p.outs < 3) return false;
    // Reached after a finished bottom half with the home side not ahead. With endInning 9 and
    // extendedInning 12, 3-3 after the ninth plays on, 3-4 ends there, and 3-3 after the twelfth
    // ends as a tie.
    return gap != 0 || p.inning >= rules.extendedInning;
}

// ---- the match ----

ComputerMatch::ComputerMatch(int32_t matchId, Entry entry, MatchRelay::Rules rules, Store store)
    : ComputerMatch(matchId, std::move(entry), rules, std::move(store), Progress{}) {}

// Takes progress that was loaded earlier. Whether the match counts as a continued one is decided
// in Joined, not here.
ComputerMatch::ComputerMatch(int32_t matchId, Entry entry, MatchRelay::Rules rules, Store store, Progress progress)
    : id_(matchId), entry_(std::move(entry)), rules_(rules), store_(std::move(store)), progress_(std::move(progress)) {}

// Writes the log line and nothing else; the caller still has to return the refusal that fits its
// packet.
void ComputerMatch::Refuse(const char* name, const std::string& reason) const {
    engine::Log::Error(engine::Format("[MATCH] {0} of match {1} refused : {2}", name, id_, reason));
}

// Compares tid, not uid, so runners, records and substitutions name players by tid throughout.
// `side` is used as an index and must be 0 or 1.
bool ComputerMatch::OnSide(int side, int32_t card) const {
    const auto& players = entry_.sides[static_cast<size_t>(side)].players;
    return std::any_of(players.begin(), players.end(), [card](const Player& p) { return p.tid == card; });
}

// Storing comes before the assignment, so progress_ does not run ahead of what was stored. nullopt
// means the store refused and nothing changed. Without a store function each commit succeeds with
// a default Reward.
std::optional<ComputerMatch::Reward> ComputerMatch::Commit(const Progress& next) {
    std::optional<Reward> reward = store_ ? store_(next) : Reward{};
    if (reward) progress_ = next;
    return reward;
}

// A packet id that is not listed gives an empty answer list, the same as a report that needs no
// answer.
std::vector<ComputerMatch::Answer> ComputerMatch::Handle(uint16_t id, Net::PacketRead& reader) {
    try {
        if (id == kTurnReport) return TurnReport(reader);
        if (id == kInningChange) return InningChange(reader);
        if (id == kPlayerChange) return PlayerChange(reader);
        if (id == kBuyBuff) return BuyBuffs(reader);
        if (id == kMatchStatus) return StatusReport(reader);
    } catch (const engine::IndexOutOfRangeException&) {
        Refuse(engine::EnumName(static_cast<Net::PROTOCOL_TYPE_AX>(id)).c_str(), "short body");
        // TurnReport answers nothing even when it refuses, so a short one is just logged. The
        // other ids get a one-byte refusal under the request's id plus one; a buff purchase uses
        // its own code for it.
        if (id == kTurnReport) return {};
        return {{static_cast<uint16_t>(id + 1), {id == kBuyBuff ? kBuffRefused : kRefused}}};
    }
    return {};
}

// Must run before a purchase can succeed: BuyBuffs accepts only buffs in this list and refuses
// when no charge function is set. A second call replaces both.
void ComputerMatch::OfferBuffs(std::vector<Buff> buffs, Charge charge) {
    buffs_ = std::move(buffs);
    charge_ = std::move(charge);
}

namespace {

// Whether the buff covers the player (pitching role or field position; batters also by order).
bool Covers(const ComputerMatch::Buff& buff, const ComputerMatch::Player& p) {
    const auto pos = [](PlayerPosition v) { return static_cast<uint8_t>(v); };
    // A pitcherIdx of 255 marks a player who does not pitch, and a batterIdx above 8 one outside
    // the batting order.
    const bool pitches = p.pitcherIdx != 255;
    const bool bats = p.batterIdx <= 8;
    // The buff counts batting places from 1 and the player from 0, hence the + 1. A buff for
    // orders 3 to 5 covers batterIdx 2, 3 and 4. A maxOrder of 0 or less lifts the limit.
    const bool inOrder = buff.maxOrder <= 0 || (p.batterIdx + 1 >= buff.minOrder && p.batterIdx + 1 <= buff.maxOrder);
    switch (static_cast<Buff_Position>(buff.position)) {
    case Buff_Position::Pitcher_All: return pitches;
    case Buff_Position::SP: return pitches && p.pitcherPos == pos(PlayerPosition::SP);
    case Buff_Position::RP: return pitches && p.pitcherPos == pos(PlayerPosition::RP);
    case Buff_Position::CP: return pitches && p.pitcherPos == pos(PlayerPosition::CP);
    case Buff_Position::Batter_All: return bats && inOrder;
    // The infield and outfield tests are ranges over PlayerPosition, so they depend on the infield
    // values lying together from FB to SS and the outfield values from LF to RF.
    case Buff_Position::IF_All:
        return bats && inOrder && p.batterPos >= pos(PlayerPosition::FB) && p.batterPos <= pos(PlayerPosition::SS);
    case Buff_Position::OF_All:
        return bats && inOrder && p.batterPos >= pos(PlayerPosition::LF) && p.batterPos <= pos(PlayerPosition::RF);
    // A player who both bats and pitches is judged by batting order; the pitcher test applies to
    // those who do not bat.
    case Buff_Position::All: return bats ? inOrder : pitches;
    }
    return false;
}

} // namespace

// 10093: the match, its mode, the chosen buffs each once and offered; paid in one go, once a
// match. The answer lists each covered card's added stats, then the gold and cash taken.
std::vector<ComputerMatch::Answer> ComputerMatch::BuyBuffs(Net::PacketRead& r) {
    constexpr const char* kName = "R_BUY_VERSUS_BUFF";
    const int32_t match = r.ReadInt32();
    const uint8_t mode = r.ReadByte();
    std::vector<int32_t> ids(r.ReadByte());
    for (int32_t& tid : ids) tid = r.ReadInt32();
    // Logs the reason and builds the one-byte answer, so each check below can refuse in a single
    // return.
    const auto refuse = [&](const std::string& reason, uint8_t code) {
        Refuse(kName, reason);
        return std::vector<Answer>{{static_cast<uint16_t>(kBuyBuff + 1), {code}}};
    };
    if (match != id_) return refuse(engine::Format("match {0}", match), kBuffRefused);
    if (mode != entry_.subMode) return refuse(engine::Format("mode {0}", mode), kBuffRefused);
    if (progress_.ended) return refuse("the match is over", kBuffRefused);
    if (buffsBought_) return refuse("already bought", kBuffRefused);
    if (ids.empty()) return refuse("no buff", kBuffRefused);
    // The sums are 64 bits wide so that the total of many buffs can be compared with INT32_MAX
    // before it is narrowed for the answer.
    int64_t gold = 0, cash = 0;
    // Buffs that raise the same stat of the same card add up in one entry: 3 from one and 4 from
    // another are sent as 7.
    std::map<std::pair<int32_t, int>, int> added;  // (card uid, stat) -> value
    for (size_t i = 0; i < ids.size(); ++i) {
        // Looks for the id among those before it. In 5, 7, 5 the third finds the first, and the
        // whole purchase is refused rather than charged twice.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) != ids.begin() + static_cast<std::ptrdiff_t>(i))
            return refuse(engine::Format("buff {0} named twice", ids[i]), kBuffRefused);
        const auto buff = std::find_if(buffs_.begin(), buffs_.end(), [&](const Buff& b) { return b.tid == ids[i] && b.mode == mode; });
        // A costType of 0 is paid in gold and 1 in cash; any other type, or a negative cost,
        // counts as not offered. Ruling out negative costs keeps one buff from lowering the price
        // of another.
        if (buff == buffs_.end() || buff->cost < 0 || (buff->costType != 0 && buff->costType != 1))
            return refuse(engine::Format("buff {0} not offered", ids[i]), kBuffRefused);
        (buff->costType == 0 ? gold : cash) += buff->cost;
        for (const Player& p : entry_.sides[kAway].players)
            if (Covers(*buff, p))
                for (int stat = 0; stat < static_cast<int>(buff->stats.size()); ++stat)
                    if (buff->stats[static_cast<size_t>(stat)] > 0) added[{p.uid, stat}] += buff->stats[static_cast<size_t>(stat)];
    }
    if (gold > INT32_MAX || cash > INT32_MAX) return refuse("price out of range", kBuffRefused);
    // The charge is the last check, so no refusal can follow a payment. It takes both sums in one
    // call.
    if (!charge_ || !charge_(gold, cash)) return refuse("the wallet holds too little", kBuffShort);
    buffsBought_ = true;
    Net::PacketWriter w;
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(Byte(added.size()));
    size_t written = 0;
    for (const auto& [key, value] : added) {
        // Stops at the limit Byte applied to the count above, so the count and the entries agree.
        if (written++ == kListMax) break;
        w.Serialize(key.first);
        w.Serialize(static_cast<uint8_t>(key.second));
        w.Serialize(static_cast<uint8_t>(std::min(value, 255)));
    }
    w.Serialize(static_cast<int32_t>(gold));
    w.Serialize(static_cast<int32_t>(cash));
    return {{static_cast<uint16_t>(kBuyBuff + 1), w.TakeBody()}};
}

// Takes the state after one turn as the client reports it. Fields are read straight into a copy,
// which is dropped if a check fails. The body names no half: the report belongs to the half kept
// in progress_, which InningChange moves on.
std::vector<ComputerMatch::Answer> ComputerMatch::TurnReport(Net::PacketRead& r) {
    constexpr const char* kName = "N_MATCH_INGAME_TURNEND";
    Progress next = progress_;
    const uint8_t runs = r.ReadByte();
    next.stamina = r.ReadInt16();
    next.pitchCount = r.ReadInt32();
    next.batterIndex = r.ReadByte();
    const int32_t game = r.ReadInt32();
    next.turnResult = r.ReadByte();
    next.outs = r.ReadByte();
    next.strikes = r.ReadByte();
    next.balls = r.ReadByte();
    // Home pitchers, home batters, away pitchers, away batters.
    const std::array<std::pair<int, bool>, 4> lists = {{{kHome, true}, {kHome, false}, {kAway, true}, {kAway, false}}};
    // Each list shares its index with `lists`, which tells the side and role. The order is that of
    // the body and must not change on its own.
    std::array<std::vector<Listed>, 4> records;
    for (size_t i = 0; i < lists.size(); ++i) records[i] = ReadRecords(r);
    std::vector<std::array<uint8_t, 12>> situations(r.ReadByte());
    for (auto& s : situations) {
        const std::vector<uint8_t> bytes = r.ReadBytes(12);
        std::copy(bytes.begin(), bytes.end(), s.begin());
    }
    for (auto& runner : next.runners) {
        runner[0] = r.ReadInt32();
        runner[1] = r.ReadInt32();
    }
    next.win = r.ReadInt32();
    next.lose = r.ReadInt32();
    next.save = r.ReadInt32();
    // These entries are not used, but their five bytes each must be read for the reader to reach
    // the end of the body.
    for (int n = r.ReadByte(); n > 0; --n) {
        r.ReadInt32();
        r.ReadByte();
    }
    // Turns the reader's failure flag into the exception Handle catches, before any value read
    // above is checked or kept.
    if (r.Failed()) throw engine::IndexOutOfRangeException("short body");

    if (game != id_) return Refuse(kName, engine::Format("game number {0}", game)), std::vector<Answer>{};
    // The reported runs are the total of the half so far, not those of this turn, so they may not
    // fall. With 2 kept, a report of 1 is refused and a report of 3 is stored as 3, not 5. The
    // count test avoids adding an empty half just by looking.
    const int before = next.runs.count({next.inning, next.half}) ? next.runs[{next.inning, next.half}] : 0;
    // The upper limits are the finished counts: 3 outs, 3 strikes and 4 balls are accepted, as a
    // report may describe the moment a half or an at-bat ends.
    if (runs < before || next.outs > 3 || next.strikes > 3 || next.balls > 4 || next.batterIndex > 8)
        return Refuse(kName, "value out of range"), std::vector<Answer>{};
    // Card 0 stands for nobody, such as an empty base or a pitcher of record not yet decided.
    const auto known = [&](int32_t card) { return card == 0 || OnSide(kAway, card) || OnSide(kHome, card); };
    for (const auto& runner : next.runners)
        if (!known(runner[0]) || !known(runner[1])) return Refuse(kName, "unknown runner"), std::vector<Answer>{};
    // Compares each pair of bases once and skips empty ones, which would otherwise all match on 0.
    for (size_t i = 0; i < next.runners.size(); ++i)
        for (size_t j = i + 1; j < next.runners.size(); ++j)
            if (next.runners[i][0] != 0 && next.runners[i][0] == next.runners[j][0])
                return Refuse(kName, "one runner on two bases"), std::vector<Answer>{};
    if (!known(next.win) || !known(next.lose) || !known(next.save)) return Refuse(kName, "unknown pitcher"), std::vector<Answer>{};
    for (const auto& s : situations) {
        // The first four bytes of a situation hold the card, lowest byte first: 0x10, 0x27, 0, 0
        // is card 10000.
        const int32_t card = s[0] | (s[1] << 8) | (s[2] << 16) | (s[3] << 24);
        if (!known(card) || s[5] > 1 || s[4] == 0 || s[6] >= static_cast<int>(Match::GameSituationType::Max) || s[8] > 13)
            return Refuse(kName, "situation out of range"), std::vector<Answer>{};
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        const int side = lists[i].first;
        const bool pitcher = lists[i].second;
        for (const Listed& e : records[i]) {
            // A record must belong to a player of the side its list stands for, and its type must
            // lie within that role's range: below 18 for pitchers and below 15 for batters.
            if (!OnSide(side, e.card) || e.type >= (pitcher ? kPitcherTypes : kBatterTypes))
                return Refuse(kName, engine::Format("record of card {0} type {1}", e.card, e.type)), std::vector<Answer>{};
            // Values are running totals, so a record already kept is overwritten, not added to. A
            // kept value of 1 and a reported 2 leave 2. There is one record for each side, role,
            // card and type.
            auto it = std::find_if(next.records.begin(), next.records.end(), [&](const Record& rec) {
                return rec.side == side && rec.pitcher == pitcher && rec.card == e.card && rec.type == e.type;
            });
            if (it == next.records.end()) next.records.push_back({side, pitcher, e.card, e.type, e.value});
            else it->value = e.value;
        }
    }
    next.runs[{next.inning, next.half}] = runs;
    // Indexed by half here and by side in SnapshotBody and AdmissionBody, so this relies on kAway
    // being 0 and kHome 1. The other side's place in the order stays untouched until it bats
    // again.
    next.orders[next.half] = next.batterIndex;
    next.situations.insert(next.situations.end(), situations.begin(), situations.end());
    if (progress_.ended) {
        // The client's closing reports, until its Exit: the final score and count as kept, with
        // the records and pitchers of record the game's end gives; any other changes nothing.
        const auto place = [](const Progress& p) {
            // Lists what a closing report may not alter. Records, pitchers of record, stamina,
            // pitch count and situations are left out, so those may still change.
            return std::tie(p.inning, p.half, p.outs, p.strikes, p.balls, p.batterIndex, p.runners, p.runs, p.orders);
        };
        // heldReward_ is empty once Exit has released the result, and from then on every report is
        // refused.
        if (!heldReward_ || place(next) != place(progress_)) return Refuse(kName, "after the result"), std::vector<Answer>{};
        ++next.turns;
        // The reward of this commit is not used; the one held since the game ended is what the
        // result will carry.
        if (!Commit(next)) return Refuse(kName, "not stored"), std::vector<Answer>{};
        return {};
    }
    ++next.turns;
    // Judged on the copy after this turn's runs and outs are in it, so the stored progress already
    // says whether the game is over.
    next.ended = GameOver(next, rules_);
    const std::optional<Reward> reward = Commit(next);
    if (!reward) return Refuse(kName, "not stored"), std::vector<Answer>{};
    // The result waits for the client's mode scene (its Exit).
    if (progress_.ended) heldReward_ = *reward;
    return {};
}

// A match with at least one stored turn is a continued one: Start will not open its intro again,
// and its IntroComplete will bring the kept state. With no turns it begins as a new match.
void ComputerMatch::Joined() {
    started_ = progress_.turns > 0;
    resumePending_ = progress_.turns > 0;
}

// 10027: a new match's Start opens its intro; a continued match's IntroComplete gets the kept
// progress and its batter; Exit from the mode scene the match went back to releases the held
// result. Each once; any other status is dropped.
std::vector<ComputerMatch::Answer> ComputerMatch::StatusReport(Net::PacketRead& r) {
    const uint8_t status = r.ReadByte();
    // After the end Exit is the one status that matters, and it counts while a result is held.
    // Clearing the result makes a second Exit do nothing and stops further closing reports in
    // TurnReport.
    if (progress_.ended) {
        if (status != kStatusExit || !heldReward_) return {};
        std::vector<Answer> out{{kGameResult, ResultBody(*heldReward_)}};
        heldReward_.reset();
        return out;
    }
    if (status == kStatusStart && !started_) {
        started_ = true;
        return {{kMatchStatusEvent, {kStatusIntro}}};
    }
    if (status == kStatusIntroComplete && resumePending_) {
        resumePending_ = false;
        return {{kMatchInfo, SnapshotBody()}, {kBatterAdmission, AdmissionBody()}};
    }
    return {};
}

// The kept progress in E_MATCH_INFO's layout: played (not watched), the pitch count of the
// fielding side's pitcher, both batting orders, the half and count, the runs, the records, the
// substitutions, the runners, the pitchers of record and the time-outs.
std::vector<uint8_t> ComputerMatch::SnapshotBody() const {
    const Progress& p = progress_;
    // In the top half the home side fields. Progress keeps a single pitch count, that of the
    // pitcher now on the mound, so the other side is sent 0.
    const int fielding = p.half == 0 ? kHome : kAway;
    Net::PacketWriter w;
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(kStatusIntroComplete);
    w.Serialize(fielding == kHome ? p.pitchCount : 0);
    w.Serialize(fielding == kAway ? p.pitchCount : 0);
    w.Serialize(p.orders[kHome]);
    w.Serialize(p.orders[kAway]);
    w.Serialize(p.half);
    w.Serialize(p.inning);
    w.Serialize(p.outs);
    w.Serialize(p.strikes);
    w.Serialize(p.balls);
    w.Serialize(static_cast<int16_t>(p.runs.size()));
    for (const auto& [half, n] : p.runs) {
        w.Serialize(static_cast<uint8_t>(half.first));
        w.Serialize(static_cast<uint8_t>(half.second));
        // A half's runs travel as 16 bits, so the value is clamped rather than allowed to wrap to
        // a negative number.
        w.Serialize(static_cast<int16_t>(std::clamp(n, 0, 0x7FFF)));
    }
    // Home before away and pitchers before batters, the order TurnReport reads them in. EntryBody
    // writes its lists in another order, so the two cannot share this block.
    WriteRecords(w, p.records, kHome, true);
    WriteRecords(w, p.records, kHome, false);
    WriteRecords(w, p.records, kAway, true);
    WriteRecords(w, p.records, kAway, false);
    for (int side : {kAway, kHome}) {
        std::vector<const Change*> list;
        for (const Change& c : p.changes)
            if (c.side == side) list.push_back(&c);
        // Keeps the earliest substitutions when there are too many, whereas WriteSituations keeps
        // the latest entries.
        if (list.size() > kListMax) list.resize(kListMax);
        w.Serialize(Byte(list.size()));
        for (const Change* c : list) {
            w.Serialize(c->seq);
            w.Serialize(c->inning);
            w.Serialize(c->out);
            w.Serialize(c->in);
        }
    }
    for (const auto& runner : p.runners) {
        w.Serialize(runner[0]);
        w.Serialize(runner[1]);
    }
    w.Serialize(p.win);
    w.Serialize(p.lose);
    w.Serialize(p.save);
    w.Serialize(kPauses);
    w.Serialize(kPauses);
    return w.TakeBody();
}

// E_MATCH_BATTER_ADMISSION for the batting side's batter: his order, his at-bats, hits and home
// runs as kept, the runners, the half.
std::vector<uint8_t> ComputerMatch::AdmissionBody() const {
    const Progress& p = progress_;
    // The opposite of the fielding side in SnapshotBody: the away side bats in the top half. Its
    // kept place in the order picks the batter.
    const int batting = p.half == 0 ? kAway : kHome;
    const uint8_t order = p.orders[static_cast<size_t>(batting)];
    int32_t batter = 0;
    for (const Player& player : entry_.sides[static_cast<size_t>(batting)].players)
        if (player.batterIdx == order) batter = player.tid;
    // A type with no record yet counts as 0, so a batter's first appearance sends five zeros.
    const auto kept = [&](uint8_t type) -> int16_t {
        for (const Record& rec : p.records)
            if (rec.side == batting && !rec.pitcher && rec.card == batter && rec.type == type) return rec.value;
        return 0;
    };
    Net::PacketWriter w;
    w.Serialize(order);
    // BatterRecord::Type Bat, Hit1, Hit2, Hit3, Homerun.
    for (uint8_t type : {uint8_t{1}, uint8_t{3}, uint8_t{4}, uint8_t{5}, uint8_t{6}}) w.Serialize(kept(type));
    // Sends just the first number of each runner pair; the snapshot sends both.
    for (const auto& runner : p.runners) w.Serialize(runner[0]);
    w.Serialize(p.inning);
    w.Serialize(p.half);
    return w.TakeBody();
}

// Moves the match to its next half. Until this succeeds, turn reports go on counting towards the
// current half.
std::vector<ComputerMatch::Answer> ComputerMatch::InningChange(Net::PacketRead& r) {
    constexpr const char* kName = "R_MATCH_INGAME_INNING_CHANGE";
    const int32_t game = r.ReadInt32();
    const uint8_t half = r.ReadByte();
    const uint8_t inning = r.ReadByte();
    const Answer refused{kInningChangeAnswer, {kRefused}};
    if (progress_.ended) return Refuse(kName, "after the result"), std::vector<Answer>{refused};
    if (game != id_) return Refuse(kName, engine::Format("game number {0}", game)), std::vector<Answer>{refused};
    // Asking for the half already reached is accepted and answered the same way but stores
    // nothing, so a repeated request does no harm.
    const bool same = half == progress_.half && inning == progress_.inning;
    // From the top of the third the next half is the bottom of the third; from the bottom of the
    // third it is the top of the fourth. Anything else is refused.
    const bool following = progress_.half == 0 ? half == 1 && inning == progress_.inning
                                               : half == 0 && inning == progress_.inning + 1;
    if (!same && !following) return Refuse(kName, "not the next half"), std::vector<Answer>{refused};
    if (following && progress_.outs < 3) return Refuse(kName, "the half is not over"), std::vector<Answer>{refused};
    if (following) {
        Progress next = progress_;
        next.half = half;
        next.inning = inning;
        // Count and bases start empty in the new half. The runs by half, the records and both
        // batting orders carry over, so each side resumes at its own place.
        next.outs = next.strikes = next.balls = 0;
        next.runners = {};
        if (!Commit(next)) return Refuse(kName, "not stored"), std::vector<Answer>{refused};
    }
    return {{kInningChangeAnswer, {0, half, inning}}};
}

std::vector<ComputerMatch::Answer> ComputerMatch::PlayerChange(Net::PacketRead& r) {
    constexpr const char* kName = "R_MATCH_INGAME_PLAYER_CHANGE";
    const uint8_t side = r.ReadByte();
    std::vector<Change> changes(r.ReadByte());
    for (Change& c : changes) {
        c.side = side;
        c.inning = r.ReadByte();
        c.out = r.ReadInt32();
        c.in = r.ReadInt32();
    }
    const Answer refused{kPlayerChangeAnswer, {kRefused}};
    if (progress_.ended) return Refuse(kName, "after the result"), std::vector<Answer>{refused};
    // The side must be checked before OnSide, which uses it as an index.
    if (side > 1 || changes.empty()) return Refuse(kName, "value out of range"), std::vector<Answer>{refused};
    // Each change is checked before any is applied, so one bad entry refuses the whole list. The
    // inning may lie in the past but not ahead of the match, and both players must be among the
    // side's players.
    for (const Change& c : changes)
        if (c.inning < 1 || c.inning > progress_.inning || c.out == c.in || !OnSide(side, c.out) || !OnSide(side, c.in))
            return Refuse(kName, engine::Format("change {0} for {1}", c.out, c.in)), std::vector<Answer>{refused};
    Progress next = progress_;
    Net::PacketWriter w;
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(side);
    w.Serialize(Byte(changes.size()));
    for (Change& c : changes) {
        // The sequence runs over the changes of both sides together, from 1. With two kept, two
        // new ones become 3 and 4.
        c.seq = static_cast<int32_t>(next.changes.size() + 1);
        next.changes.push_back(c);
        w.Serialize(c.inning);
        w.Serialize(c.out);
        w.Serialize(c.in);
    }
    // The answer was built along with the changes, but it is sent only if they were stored.
    if (!Commit(next)) return Refuse(kName, "not stored"), std::vector<Answer>{refused};
    return {{kPlayerChangeAnswer, w.TakeBody()}};
}

// ---- bodies ----

std::vector<uint8_t> ComputerMatch::EntryBody() const { return EntryBody(entry_, progress_); }

std::vector<int32_t> ComputerMatch::BattingOrder(const Side& side) {
    return MatchLists::BattingOrder(side.players, side.starter);
}

// Works from its arguments alone, so a body can be built for any entry and progress. The client
// reads the fields by position, so the zeros must keep their width and place.
std::vector<uint8_t> ComputerMatch::EntryBody(const Entry& entry, const Progress& p) {
    Net::PacketWriter w;
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(entry.subMode);
    w.Serialize(static_cast<int32_t>(0));
    w.Serialize(static_cast<int32_t>(0));
    w.Serialize(static_cast<int32_t>(0));  // play type: played
    w.Serialize(static_cast<int32_t>(0));
    w.Serialize(entry.stadium);
    w.Serialize(entry.weather);
    w.Serialize(entry.time);
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(static_cast<int32_t>(p.half));
    w.Serialize(p.inning);
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(static_cast<uint8_t>(0));
    for (const Side& s : entry.sides) {
        w.Serialize(s.userID);
        w.Serialize(s.name);
        w.Serialize(s.club);
        w.Serialize(s.uniform);
        for (int i = 0; i < 4; ++i) w.Serialize(static_cast<int32_t>(0));
        w.Serialize(s.nation);
        w.Serialize(s.starter);
        w.Serialize(static_cast<uint8_t>(0));
        w.Serialize(static_cast<int32_t>(0));
        w.Serialize(s.rankPoint);
        w.Serialize(s.tierGrade);
        w.Serialize(s.tierLevel);
    }
    for (size_t side = 0; side < 2; ++side) {
        // The players are not taken straight from the entry: Placed also gets the substitutions
        // kept so far, so a continued match is described with them.
        const std::vector<Player> players = Placed(entry.sides[side].players, p.changes, static_cast<int>(side));
        w.Serialize(Byte(players.size()));
        // Bounded by the same limit as the count written above, so a longer list is cut without
        // breaking the fields after it.
        for (size_t i = 0; i < players.size() && i < kListMax; ++i) {
            const Player& pl = players[i];
            w.Serialize(pl.uid);
            w.Serialize(pl.tid);
            w.Serialize(static_cast<uint8_t>(0));  // stamina used
            w.Serialize(static_cast<uint8_t>(0));
            w.Serialize(static_cast<uint8_t>(0));  // condition
            w.Serialize(static_cast<int16_t>(0));
            for (uint8_t v : {pl.pitcherPos, pl.pitcherIdx, pl.batterPos, pl.batterIdx, pl.rank, pl.level}) w.Serialize(v);
            w.SerializeBytes(pl.stats);
        }
    }
    // Away comes first here and batters before pitchers, the reverse of SnapshotBody on both
    // counts.
    WriteChanges(w, p.changes, kAway);
    WriteChanges(w, p.changes, kHome);
    WriteRecords(w, p.records, kAway, false);
    WriteRecords(w, p.records, kAway, true);
    WriteRecords(w, p.records, kHome, false);
    WriteRecords(w, p.records, kHome, true);
    for (int i = 0; i < 4; ++i) w.Serialize(static_cast<uint8_t>(0));  // team skills, histories
    w.Serialize(static_cast<uint8_t>(0));                              // play pattern: no zones
    w.Serialize(static_cast<uint8_t>(0));                              // and no directions
    WriteSituations(w, p.situations);
    return w.TakeBody();
}

// Reads progress_ when the result is released, not when the game ended, so the records and
// pitchers from closing reports are included. The reward is passed in because Progress does not
// hold it.
std::vector<uint8_t> ComputerMatch::ResultBody(const Reward& reward) const {
    const Progress& p = progress_;
    Net::PacketWriter w;
    for (int i = 0; i < 4; ++i) w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(p.half);
    w.Serialize(p.inning);
    w.Serialize(static_cast<uint8_t>(0));
    w.Serialize(static_cast<uint8_t>(0));
    // The score is sent as runs by half, without a total. The number of halves comes first, then
    // inning, half and runs for each.
    w.Serialize(static_cast<int16_t>(p.runs.size()));
    for (const auto& [half, n] : p.runs) {
        w.Serialize(static_cast<uint8_t>(half.first));
        w.Serialize(static_cast<uint8_t>(half.second));
        w.Serialize(static_cast<int16_t>(n));
    }
    MatchLists::WriteResultLists(w, {entry_.sides[kAway].players, entry_.sides[kHome].players}, p.changes, p.records);
    w.Serialize(p.win);
    w.Serialize(p.lose);
    w.Serialize(p.save);
    WriteSituations(w, p.situations);
    // The reward's values close the body in the order the store returned them.
    for (int32_t v : reward) w.Serialize(v);
    return w.TakeBody();
}

} // namespace Server
