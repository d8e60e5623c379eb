/*
 * Referees a match between two clients: passes their notices across, keeps the count and decides
 * what comes next. Messages reach their handlers through the table built in the constructor. The
 * match is a chain of phases: clients report a status, Advance moves on once the awaited sides
 * have reported the same one, and EnterPhase starts the next phase with an event to both. A pitch
 * starts when the pitcher's and the batter's notices are both in; Settle then turns what play_
 * gathered into outs, runs and the next batter. Step must run regularly, since Watch finds silent
 * clients there.
 */
#include "server/MatchRelay.h"

#include "match/live/GameSituationType.h"
#include "match/live/HitResult.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "net/PacketWriter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Server {

namespace {

using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Match::HitResult;
using Match::GameSituationType;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;

// 4 + 6 * 4 = 28 bytes, then four single bytes: careless at 28, release at 29, pick-off base at
// 30, walk pitch at 31. The handlers and StartPitch index the body by these offsets, so a change
// of layout has to reach them too.
constexpr size_t kPitcherNotice = 32;  // pitch id, six floats, careless, release, pick-off base, walk pitch
// 3 * 4 bytes of delays and 3 flags make the 15 bytes of the steal part; the swing zone is the
// last byte, at 15.
constexpr size_t kBatterNotice = 16;   // three steal delays, three steal flags, swing zone
constexpr size_t kAimEnd = 28;         // the pitcher notice up to the aim point
constexpr size_t kStealEnd = 15;       // the batter notice's steal part

// Notices the relay passes on to the other client under their event id, body as it came.
struct Copied {
    uint16_t notice;
    uint16_t event;
};
// These bodies are forwarded unread, so nothing in them can change count_ or play_. A notice whose
// content the relay has to count needs a handler of its own.
constexpr Copied kCopied[] = {
    {10067, 10068},  // shift formation
    {10043, 10044},  // bunt
    {10045, 10046},  // swing with its catch plan
    {10047, 10048},  // hit
    {10053, 10054},  // runner's change of direction
    {10055, 10056},  // throw and rounding throw
    {10057, 10058},  // fielder's run to a base
    {10085, 10086},  // formation move
    {10076, 10077},  // emoticon
};
// Notices that stop here.
constexpr uint16_t kAbsorbed[] = {10031, 10078, 10087, 10029};

std::string Name(int side) { return side == MatchRelay::kAway ? "away" : "home"; }

void Refuse(const char* name, int link, const char* reason) {
    engine::Log::Error(engine::Format("[RELAY] {0} from link {1} refused : {2}", name, link, reason));
}

bool Valid(MatchStatus status) { return static_cast<int>(status) < static_cast<int>(MatchStatus::Max); }

constexpr uint16_t kUserJoin = 10001;
constexpr size_t kUnseatedCap = 4;  // links that may wait for their join at once
constexpr uint8_t kRefused = 1;     // the join's failure code
constexpr uint8_t kToWatch = 2;     // E_BM_USER_OUT: the user watches, the computer plays his side

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Builds the handler table first, then hooks it to the host. The default clock is the steady one,
// so setting the system time cannot stretch or cut the limits that Watch measures.
MatchRelay::MatchRelay(ServerHost& host, std::function<double()> clock, bool hosted)
    : host_(host), clock_(clock ? std::move(clock) : std::function<double()>(SteadySeconds)) {
    // The member pointer is captured by value, since the stored handler outlives both this helper
    // and the constructor. Going through Heard is what makes a message count as a sign of life.
    const auto on = [this](uint16_t id, void (MatchRelay::*handler)(int, Net::PacketRead&)) {
        handlers_[id] = Heard([this, handler](int link, Net::PacketRead& r) { (this->*handler)(link, r); });
    };
    on(kUserJoin, &MatchRelay::OnUserJoin);
    on(10025, &MatchRelay::OnPlayerStatus);
    on(10027, &MatchRelay::OnMatchStatus);
    on(10039, &MatchRelay::OnPitcherComplete);
    on(10038, &MatchRelay::OnBatterComplete);
    on(10049, &MatchRelay::OnThrowEnd);
    on(10035, &MatchRelay::OnBallCount);
    on(10051, &MatchRelay::OnAttackerBaseReach);
    handlers_[10059] = Heard([this](int link, Net::PacketRead& r) { OnVerdict(link, 10060, r); });
    handlers_[10061] = Heard([this](int link, Net::PacketRead& r) { OnVerdict(link, 10062, r); });
    on(10082, &MatchRelay::OnTag);
    on(10079, &MatchRelay::OnSituation);
    on(10069, &MatchRelay::OnPause);
    on(10071, &MatchRelay::OnPlayerChange);
    for (const Copied& copied : kCopied)
        handlers_[copied.notice] = Heard([this, copied](int link, Net::PacketRead& r) {
            if (SideOf(link) < 0) return;
            Relay(SideOf(link), copied.event, r.ReadBytes(r.Remaining()));
        });
    for (uint16_t id : kAbsorbed) handlers_[id] = Heard([](int, Net::PacketRead&) {});
    // A hosted relay registers nothing with the host: messages come in through Handle, for the ids
    // that Ids lists. The table has to be complete before this return, as both of those read it.
    if (hosted) return;
    host_.Admit([this](int) {
        // With seating_ set, a new link has no side yet, so what is limited is the number still
        // waiting: a fifth is turned away while four wait. Without it, a link is let in only while
        // a side is free.
        if (seating_) return unseated_.size() < kUnseatedCap;
        return sides_[0].link < 0 || sides_[1].link < 0;
    });
    host_.OnJoin([this](int link) { Connected(link); });
    host_.OnLeave([this](int link) { Leave(link); });
    for (const auto& [id, handler] : handlers_) host_.On(id, handler);
}

std::vector<uint16_t> MatchRelay::Ids() const {
    std::vector<uint16_t> ids;
    for (const auto& entry : handlers_) ids.push_back(entry.first);
    return ids;
}

// False means that the relay has no handler for the id and that the reader is untouched, so the
// caller can still offer the message elsewhere.
bool MatchRelay::Handle(uint16_t id, int link, Net::PacketRead& reader) {
    const auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    it->second(link, reader);
    return true;
}

// Links that have not named their match yet count as held too; otherwise their join notice would
// belong to nobody.
bool MatchRelay::Holds(int link) const {
    return SideOf(link) >= 0 || std::find(unseated_.begin(), unseated_.end(), link) != unseated_.end();
}

// Wraps a handler so that the sender's time is noted before it runs. The order matters: a handler
// may move the phase on or drop the side, and the note has to go to the side the link had on
// arrival. Links without a side leave no mark.
ServerHost::MessageHandler MatchRelay::Heard(std::function<void(int, Net::PacketRead&)> handler) {
    return [this, handler = std::move(handler)](int link, Net::PacketRead& reader) {
        const int side = SideOf(link);
        if (side >= 0) sides_[static_cast<size_t>(side)].heard = clock_();
        handler(link, reader);
    };
}

// Messages are handled before the limits are checked, so a notice that has already arrived saves
// its sender from being taken as late.
void MatchRelay::Step() {
    host_.Step();
    Watch();
}

// Marks each card of the order as having batted, which gives it a game in Records even if it ends
// with no other count. The marking comes before the move, which empties the argument.
void MatchRelay::SetLineup(int side, std::vector<int32_t> battingOrder) {
    if (side != kAway && side != kHome) return;
    for (int32_t card : battingOrder) box_[{side, card}].batted = true;
    sides_[static_cast<size_t>(side)].lineup = std::move(battingOrder);
}

void MatchRelay::SetPlayers(int side, std::vector<MatchPlayer> players, uint8_t starter) {
    if (side != kAway && side != kHome) return;
    const auto s = static_cast<size_t>(side);
    for (const MatchPlayer& player : players)
        if (player.pitcherIdx == starter) pitcher_[s] = player.tid;
    // The order is worked out before players is moved from on the next line.
    std::vector<int32_t> order = MatchLists::BattingOrder(players, starter);
    players_[s] = std::move(players);
    SetLineup(side, std::move(order));
}

std::optional<int> MatchRelay::LinkOf(int side) const {
    const int link = sides_[static_cast<size_t>(side)].link;
    return link >= 0 ? std::optional<int>(link) : std::nullopt;
}

int MatchRelay::SideOf(int link) const {
    for (int side = 0; side < 2; ++side)
        if (sides_[static_cast<size_t>(side)].link == link) return side;
    return -1;
}

// ---- links ----

void MatchRelay::Connected(int link) {
    // Where seating_ is set the link waits for OnUserJoin to place it. Otherwise the sides fill in
    // order of arrival, away first.
    if (seating_) {
        unseated_.push_back(link);
        return;
    }
    Join(link, sides_[0].link < 0 ? kAway : kHome);
}

// The user names his match; only a user of this match gets his side, and only while it is free.
void MatchRelay::OnUserJoin(int link, Net::PacketRead& reader) {
    const std::string device = reader.ReadStringA();
    const int32_t match = reader.ReadInt32();
    reader.ReadInt32();
    if (!seating_ || SideOf(link) >= 0) return AnswerJoin(link, true);
    const auto waiting = std::find(unseated_.begin(), unseated_.end(), link);
    std::optional<int> side;
    // Only a link that is still waiting may ask for a side. It leaves the waiting list whatever
    // the answer, which frees its place under kUnseatedCap.
    if (waiting != unseated_.end()) {
        side = seating_(device, match);
        unseated_.erase(waiting);
    }
    // The side comes from a callback, so it is checked for range before it is used as an index. A
    // side whose earlier link is still there counts as taken, even for its own user.
    const bool seated = side && (*side == kAway || *side == kHome) && sides_[static_cast<size_t>(*side)].link < 0;
    // The answer goes out before Close, so a refused client is told the result while it still has
    // a link, and before Join, so it precedes any event of the match.
    AnswerJoin(link, seated);
    if (!seated) {
        Refuse("R_USER_JOIN", link, "not a free place of this match");
        host_.Close(link);
        return;
    }
    Join(link, *side);
}

// The answer's fields after the result are read and dropped by the client: zeros.
void MatchRelay::AnswerJoin(int link, bool ok) {
    Net::PacketWriter pw;
    pw.Serialize(ok ? static_cast<uint8_t>(0) : kRefused);
    pw.Serialize(static_cast<uint8_t>(0));
    for (int i = 0; i < 8; ++i) pw.Serialize(static_cast<int32_t>(0));
    for (int i = 0; i < 3; ++i) pw.Serialize(static_cast<uint8_t>(0));
    host_.Send(link, kUserJoin + 1, pw.Body());
}

void MatchRelay::Join(int link, int side) {
    Side& s = sides_[static_cast<size_t>(side)];
    s.link = link;
    s.status = MatchPlayerStatus::Init;
    // A report or a time from the previous link of this side must not count for the new one: the
    // phase waits for a fresh report, and silence is measured from the join.
    s.reported.reset();
    s.heard = clock_();
    // Set only when the match is already running. OnPlayerStatus then sends the current phase's
    // event once the client is ready to play; before the start there is nothing to catch up on.
    s.rejoined = static_cast<int>(phase_) > static_cast<int>(MatchStatus::Ready) && !ended();
    engine::Log::Info(engine::Format("[RELAY] link {0} plays {1}", link, Name(side)));
}

// Also called by Watch right after it closes a link. A second call for the same link finds no side
// and returns, so it does not matter which of the two paths comes first.
void MatchRelay::Leave(int link) {
    std::erase(unseated_, link);
    const int side = SideOf(link);
    if (side < 0) return;
    Side& s = sides_[static_cast<size_t>(side)];
    s.link = -1;
    s.status = MatchPlayerStatus::Disconnect;
    s.reported.reset();
    s.pausing = false;
    engine::Log::Info(engine::Format("[RELAY] {0} left (link {1})", Name(side), link));
    SendPlayerStatus();
    // The remaining client now computes for both sides, so a notice it sent earlier for the side
    // that left may become valid. Advance follows because the phase may have been waiting for the
    // leaver alone.
    TakeHeldNotices();
    Advance();
}

void MatchRelay::Broadcast(uint16_t id, std::span<const uint8_t> body) {
    for (const Side& side : sides_)
        if (side.link >= 0) host_.Send(side.link, id, body);
}

// With the other side gone the body is dropped without a word; nothing is kept for a client that
// comes back.
void MatchRelay::Relay(int from, uint16_t id, std::span<const uint8_t> body) {
    const Side& other = sides_[static_cast<size_t>(1 - from)];
    if (other.link >= 0) host_.Send(other.link, id, body);
}

void MatchRelay::SendPlayerStatus() {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(0));
    pw.Serialize(static_cast<uint8_t>(sides_[kAway].status));
    pw.Serialize(static_cast<int32_t>(0));
    pw.Serialize(static_cast<uint8_t>(sides_[kHome].status));
    Broadcast(10026, pw.Body());
}

// The match as the relay holds it; a link that joins before the start gets status Ready.
void MatchRelay::SendMatchInfo(int link) {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(0));
    const bool started = static_cast<int>(phase_) > static_cast<int>(MatchStatus::Ready);
    pw.Serialize(static_cast<uint8_t>(started ? phase_ : MatchStatus::Ready));
    pw.Serialize(static_cast<int32_t>(pitchCount_[kHome]));
    pw.Serialize(static_cast<int32_t>(pitchCount_[kAway]));
    pw.Serialize(static_cast<uint8_t>(count_.order[kHome]));
    pw.Serialize(static_cast<uint8_t>(count_.order[kAway]));
    pw.Serialize(static_cast<uint8_t>(count_.half));
    pw.Serialize(static_cast<uint8_t>(count_.inning));
    pw.Serialize(static_cast<uint8_t>(count_.outs));
    pw.Serialize(static_cast<uint8_t>(count_.strikes));
    pw.Serialize(static_cast<uint8_t>(count_.balls));
    pw.Serialize(static_cast<int16_t>(0));  // inning scores: the totals travel in the score events
    for (int list = 0; list < 6; ++list) pw.Serialize(static_cast<uint8_t>(0));
    for (int32_t runner : count_.runners) {
        pw.Serialize(runner);
        pw.Serialize(static_cast<int32_t>(0));
    }
    for (int i = 0; i < 3; ++i) pw.Serialize(static_cast<int32_t>(0));
    pw.Serialize(static_cast<int32_t>(pauses_[kHome]));
    pw.Serialize(static_cast<int32_t>(pauses_[kAway]));
    host_.Send(link, 10030, pw.Body());
    // The first client that loads takes the match out of Init. Advance does nothing in Init, so no
    // start is possible before this.
    if (phase_ == MatchStatus::Init) phase_ = MatchStatus::Ready;
}

// ---- phases ----

void MatchRelay::OnPlayerStatus(int link, Net::PacketRead& reader) {
    const uint8_t value = reader.ReadByte();
    const int side = SideOf(link);
    if (side < 0) return;
    if (value >= static_cast<int>(MatchPlayerStatus::Max)) return Refuse("N_PLAYER_STATUS", link, "status out of range");
    const auto status = static_cast<MatchPlayerStatus>(value);
    Side& s = sides_[static_cast<size_t>(side)];
    const bool changed = s.status != status;
    s.status = status;
    // Sent for each Loading report, even a repeated one, while the status broadcast below goes out
    // only on a change.
    if (status == MatchPlayerStatus::Loading) SendMatchInfo(link);
    if (changed) SendPlayerStatus();
    // Back in a running match: the phase it missed, so it plays its part of it.
    if (status == MatchPlayerStatus::Play && s.rejoined && !ended()) {
        s.rejoined = false;
        // EnterPhase keeps the last event with its body for this. Join has cleared the side's
        // report, so the phase waits for this client to play its part.
        if (phaseEventId_ != 0) host_.Send(link, phaseEventId_, phaseEventBody_);
    }
}

void MatchRelay::OnMatchStatus(int link, Net::PacketRead& reader) {
    const uint8_t value = reader.ReadByte();
    const int side = SideOf(link);
    if (side < 0) return;
    const auto status = static_cast<MatchStatus>(value);
    if (!Valid(status)) return Refuse("N_MATCH_STATUS", link, "status out of range");
    // Only the latest report is kept, so a newer one replaces a report that the phase was waiting
    // for. EnterPhase clears it when the next phase starts.
    sides_[static_cast<size_t>(side)].reported = status;
    if (ended()) {
        // The result waits for the client's mode scene, which reports Exit once it is back.
        if (status == MatchStatus::Exit) SendHeldResult(side);
        return;
    }
    Advance();
}

// Says whether the phase waits for a side. A linked side that plays is waited for; one that
// watches is not, as long as a linked side still plays. If each linked side watches, exactly one
// is picked to carry the match: home, or away when home has no link.
bool MatchRelay::Awaited(int side) const {
    const Side& s = sides_[static_cast<size_t>(side)];
    if (s.link < 0) return false;
    if (s.status != MatchPlayerStatus::View) return true;
    for (const Side& other : sides_)
        if (other.link >= 0 && other.status != MatchPlayerStatus::View) return false;
    return side == kHome || sides_[kHome].link < 0;
}

// True only if at least one side is awaited and each awaited one has reported this status. Without
// the `any` check a match that both clients have left would run through its phases by itself.
bool MatchRelay::AllReported(MatchStatus status) const {
    bool any = false;
    for (int side = 0; side < 2; ++side) {
        if (!Awaited(side)) continue;
        if (sides_[static_cast<size_t>(side)].reported != status) return false;
        any = true;
    }
    return any;
}

// Names the side whose client computes for the given side: its own, else the other one, or -1 when
// nobody is left. With home watching and away playing, ComputedBy gives away for both sides, so
// away's notices count for fielding and batting alike.
int MatchRelay::ComputedBy(int side) const {
    if (sides_[static_cast<size_t>(side)].link >= 0 && Awaited(side)) return side;
    return Awaited(1 - side) ? 1 - side : -1;
}

// The report that ends each phase, matching the waits in Advance; the two have to be changed
// together. A phase without an entry waits for no report, and Done then holds no side responsible
// for it.
std::optional<MatchStatus> MatchRelay::Expected() const {
    switch (phase_) {
    case MatchStatus::Start: return MatchStatus::Start;
    case MatchStatus::Intro: return MatchStatus::IntroComplete;
    case MatchStatus::BatterAdmission: return MatchStatus::BatterAdmissionComplete;
    case MatchStatus::Throw: return MatchStatus::InPlayEnd;
    case MatchStatus::Score: return MatchStatus::ScoreComplete;
    case MatchStatus::TurnEnd: return MatchStatus::TurnEndComplete;
    case MatchStatus::ChangePlayerComplete: return MatchStatus::ChangePlayerComplete;
    default: return std::nullopt;
    }
}

bool MatchRelay::Done(int side) const {
    // No report ends this phase; what counts is the notices a side owes. A client that computes
    // both sides owes two and is done only when both are in, while one that owes none is done from
    // the start.
    if (phase_ == MatchStatus::Prepare2Throw)
        return !(ComputedBy(Fielding()) == side && !pitcherNotice_) && !(ComputedBy(Batting()) == side && !batterNotice_);
    const std::optional<MatchStatus> expected = Expected();
    const std::optional<MatchStatus> reported = sides_[static_cast<size_t>(side)].reported;
    // After a plain foul a client skips InPlayEnd and reports TurnEndComplete, which Advance
    // accepts as well. Without this line such a client would be taken as late while the other
    // catches up.
    if (phase_ == MatchStatus::Throw && reported == MatchStatus::TurnEndComplete) return true;
    return !expected || reported == expected;
}

// A side silent past the limit is taken as disconnected; a playing side late with what the phase
// waits for is sent to watch, and the other client plays it for the computer.
void MatchRelay::Watch() {
    // Nothing is timed before the start or after the end, so clients may load, or sit in the
    // result, for as long as they like.
    if (static_cast<int>(phase_) <= static_cast<int>(MatchStatus::Ready) || ended()) return;
    const double now = clock_();
    // The host answers heartbeats itself: silence counts only while the phase waits for the side.
    for (int side = 0; side < 2; ++side) {
        const Side& s = sides_[static_cast<size_t>(side)];
        if (s.link < 0 || !Awaited(side) || Done(side) || phase_ == MatchStatus::Pause) continue;
        // Measured from the later of the last message and the phase's start. If a side was last
        // heard at 100 and the phase began at 130, then at 150 it has been silent for 20 seconds,
        // not 50: it had nothing to send before 130.
        if (now - std::max(s.heard, phaseSince_) <= rules_.silenceLimit) continue;
        const int link = s.link;
        engine::Log::Warning(engine::Format("[RELAY] {0} (link {1}) silent for {2} s : taken as disconnected", Name(side),
                                            link, static_cast<int>(now - std::max(s.heard, phaseSince_))));
        host_.Close(link);
        Leave(link);
    }
    // phaseSince_ is read afresh here: when Leave above has moved the match to a new phase, that
    // phase has only just begun and nobody is late in it.
    if (phase_ == MatchStatus::Pause || now - phaseSince_ <= rules_.lateLimit) return;
    bool sent = false;
    for (int side = 0; side < 2; ++side) {
        Side& s = sides_[static_cast<size_t>(side)];
        // Only a side that plays can be sent to watch. One that is still loading is left to the
        // silence limit above.
        if (s.status != MatchPlayerStatus::Play || !Awaited(side) || Done(side)) continue;
        engine::Log::Warning(engine::Format("[RELAY] {0} (link {1}) late in phase {2} : sent to watch", Name(side), s.link,
                                            static_cast<int>(phase_)));
        Net::PacketWriter pw;
        pw.Serialize(kToWatch);
        pw.Serialize(static_cast<int32_t>(side));
        host_.Send(s.link, 10084, pw.Body());
        s.status = MatchPlayerStatus::View;
        sent = true;
    }
    if (!sent) return;
    // The client that takes the side over gets the whole limit.
    phaseSince_ = now;
    SendPlayerStatus();
    // From here on the other client computes for the side just set to View, so its held notices
    // are looked at again and the phase is tested without the late side, as when a client leaves.
    TakeHeldNotices();
    Advance();
}

// The way into a phase that has an event. Reports are cleared before the event goes out, so an
// answer to the old phase cannot finish the new one, and held notices are dropped because they
// belong to an earlier pitch. The event is stored for a client that comes back during the phase.
void MatchRelay::EnterPhase(MatchStatus phase, uint16_t id, std::span<const uint8_t> body) {
    phase_ = phase;
    phaseEventId_ = id;
    phaseEventBody_.assign(body.begin(), body.end());
    heldPitcher_ = {};
    heldBatter_ = {};
    phaseSince_ = clock_();
    for (Side& side : sides_) side.reported.reset();
    Broadcast(id, body);
}

// Moves the match on by at most one waiting point: each phase entered here starts with its reports
// cleared. Prepare2Throw is left through StartPitch and Pause through OnPause, so neither has a
// case.
void MatchRelay::Advance() {
    const uint8_t start[] = {static_cast<uint8_t>(MatchStatus::Start)};
    const uint8_t intro[] = {static_cast<uint8_t>(MatchStatus::Intro)};
    switch (phase_) {
    case MatchStatus::Ready:
        // Both links are tested as well, since AllReported skips a side without a link: a single
        // client reporting Ready would otherwise start the match alone.
        if (sides_[0].link >= 0 && sides_[1].link >= 0 && AllReported(MatchStatus::Ready))
            EnterPhase(MatchStatus::Start, 10028, start);
        break;
    case MatchStatus::Start:
        if (AllReported(MatchStatus::Start)) EnterPhase(MatchStatus::Intro, 10028, intro);
        break;
    case MatchStatus::Intro:
        if (AllReported(MatchStatus::IntroComplete)) SendBatterAdmission();
        break;
    case MatchStatus::BatterAdmission:
        if (AllReported(MatchStatus::BatterAdmissionComplete)) EnterPhase(MatchStatus::Prepare2Throw, 10037, {});
        break;
    case MatchStatus::Throw:
        // The awaited sides have to agree on one of the two endings. If one has reported InPlayEnd
        // and the other TurnEndComplete, the phase goes on waiting for the next report.
        if (AllReported(MatchStatus::InPlayEnd)) {
            Settle();
        } else if (AllReported(MatchStatus::TurnEndComplete)) {
            // A plain foul: the clients go from the hit straight to the turn's end, with no
            // throw end and no end of a play.
            play_.hitResult = static_cast<uint8_t>(HitResult::Foul);
            Settle();
        }
        break;
    case MatchStatus::Score:
        if (AllReported(MatchStatus::ScoreComplete)) NextAfterPitch(atBatOver_);
        break;
    case MatchStatus::TurnEnd:
        if (!AllReported(MatchStatus::TurnEndComplete)) break;
        // The end is tested first because it reads the outs and the half that SendInningChange
        // resets. The batter is sent last, as he has to come from the side that bats after the
        // change.
        if (GameOver()) return EndGame();
        if (count_.outs >= 3) SendInningChange();
        SendBatterAdmission();
        break;
    case MatchStatus::ChangePlayerComplete:
        if (AllReported(MatchStatus::ChangePlayerComplete)) Resume();
        break;
    default: break;
    }
}

// ---- the pitch ----

void MatchRelay::OnPitcherComplete(int link, Net::PacketRead& reader) {
    // Read in full before the sender is known, then checked for phase, range and right to compute.
    // Only a notice that passes is stored, and the other client learns through an empty 10040 that
    // the pitcher is ready.
    std::vector<uint8_t> body = reader.ReadBytes(kPitcherNotice);
    const int side = SideOf(link);
    if (side < 0) return;
    if (phase_ != MatchStatus::Prepare2Throw) return Refuse("N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", link, "no pitch is prepared");
    if (body[29] > 3) return Refuse("N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", link, "release out of range");
    if (body[30] > 5) return Refuse("N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", link, "pick-off base out of range");
    if (ComputedBy(Fielding()) != side) {
        // Refused for now but kept: if the computing client leaves or is sent to watch during this
        // phase, TakeHeldNotices uses this copy, so the sender need not send it again.
        heldPitcher_[static_cast<size_t>(side)] = std::move(body);
        return Refuse("N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", link, "the other client computes the fielding side");
    }
    pitcherNotice_ = std::move(body);
    Relay(side, 10040, {});
    StartPitch();
}

void MatchRelay::OnBatterComplete(int link, Net::PacketRead& reader) {
    std::vector<uint8_t> body = reader.ReadBytes(kBatterNotice);
    const int side = SideOf(link);
    if (side < 0) return;
    if (phase_ != MatchStatus::Prepare2Throw) return Refuse("N_MATCH_PREPARE2THROW_BATTER_COMPLETE", link, "no pitch is prepared");
    if (body[15] >= 10) return Refuse("N_MATCH_PREPARE2THROW_BATTER_COMPLETE", link, "swing zone out of range");
    if (ComputedBy(Batting()) != side) {
        heldBatter_[static_cast<size_t>(side)] = std::move(body);
        return Refuse("N_MATCH_PREPARE2THROW_BATTER_COMPLETE", link, "the other client computes the batting side");
    }
    batterNotice_ = std::move(body);
    StartPitch();
}

// Called when the roles may have changed. A held notice is taken only from the client that now
// computes the side and only where none is in yet, so a notice already accepted stands. StartPitch
// comes last and does nothing unless both halves are there.
void MatchRelay::TakeHeldNotices() {
    if (phase_ != MatchStatus::Prepare2Throw) return;
    const int fielding = ComputedBy(Fielding());
    if (!pitcherNotice_ && fielding >= 0 && heldPitcher_[static_cast<size_t>(fielding)]) {
        pitcherNotice_ = std::move(heldPitcher_[static_cast<size_t>(fielding)]);
        Relay(fielding, 10040, {});
    }
    const int batting = ComputedBy(Batting());
    if (!batterNotice_ && batting >= 0 && heldBatter_[static_cast<size_t>(batting)])
        batterNotice_ = std::move(heldBatter_[static_cast<size_t>(batting)]);
    heldPitcher_ = {};
    heldBatter_ = {};
    StartPitch();
}

// Both halves are in: the swing zone, then the pitch with the steals inserted after the aim point.
void MatchRelay::StartPitch() {
    // Each notice's handler calls this, so the first to arrive ends here and the second starts the
    // pitch, in either order.
    if (!pitcherNotice_ || !batterNotice_) return;
    const std::vector<uint8_t>& pitcher = *pitcherNotice_;
    const std::vector<uint8_t>& batter = *batterNotice_;
    const uint8_t zone[] = {batter[15]};
    Broadcast(10096, zone);
    // The event is 28 + 15 + 4 = 47 bytes: the pitcher's part up to the aim point, the batter's
    // steals, then the pitcher's last four. The walk pitch byte thus moves from 31 in the notice
    // to 46 in the event.
    std::vector<uint8_t> pitch(pitcher.begin(), pitcher.begin() + kAimEnd);
    pitch.insert(pitch.end(), batter.begin(), batter.begin() + kStealEnd);
    pitch.insert(pitch.end(), pitcher.begin() + kAimEnd, pitcher.end());
    play_ = Play();
    // Entry 0 is the batter, 1 to 3 are the runners by the base they started on. Each begins where
    // he stands, the batter at 0, so a runner nobody reports stays on his base when Settle reads
    // this. 4 means home and -1 means out.
    for (int index = 0; index < 4; ++index) play_.reached[static_cast<size_t>(index)] = index;
    play_.walkPitch = pitcher[31] != 0;
    // pitcher and batter above refer into these two, so they may be cleared only after the event
    // and play_ have been filled. Cleared here, they cannot start the next pitch.
    pitcherNotice_.reset();
    batterNotice_.reset();
    EnterPhase(MatchStatus::Throw, 10041, pitch);
}

void MatchRelay::OnThrowEnd(int link, Net::PacketRead& reader) {
    const uint8_t result = reader.ReadByte();
    std::vector<uint8_t> body{result};
    const std::vector<uint8_t> rest = reader.ReadBytes(21);
    body.insert(body.end(), rest.begin(), rest.end());
    const int side = SideOf(link);
    if (side < 0) return;
    if (result > static_cast<int>(HitResult::Foul)) return Refuse("N_MATCH_THROWEND", link, "hit result out of range");
    // The client that computes the batting side: its own, or the other when it watches or is gone.
    if (side == ComputedBy(Batting())) play_.hitResult = result;
    Relay(side, 10050, body);
}

// The fielding side's intentional walk.
void MatchRelay::OnBallCount(int link, Net::PacketRead& reader) {
    reader.ReadBoolean();
    reader.ReadByte();
    reader.ReadByte();
    reader.ReadInt16();
    if (SideOf(link) < 0) return;
    play_.hitResult = static_cast<uint8_t>(HitResult::Balls);
    // Settle adds one ball for this result, so 3 becomes 4 and the batter walks whatever the count
    // was, even from 0 balls.
    count_.balls = 3;
}

void MatchRelay::OnAttackerBaseReach(int link, Net::PacketRead& reader) {
    const uint8_t index = reader.ReadByte();
    const uint8_t base = reader.ReadByte();
    reader.ReadByte();
    const int side = SideOf(link);
    if (side < 0) return;
    if (index > 3 || base > 4) return Refuse("N_MATCH_ATTACKER_BASE_REACH", link, "runner or base out of range");
    // A runner already put out stays out: -1 is not overwritten by a base reported late.
    if (play_.reached[index] >= 0) play_.reached[index] = base;
    const uint8_t body[] = {index, base};
    Relay(side, 10052, body);
}

void MatchRelay::OnVerdict(int link, uint16_t event, Net::PacketRead& reader) {
    const uint8_t index = reader.ReadByte();
    const uint8_t error = reader.ReadByte();
    const bool out = reader.ReadBoolean();
    const int side = SideOf(link);
    if (side < 0) return;
    // An index above 3 is still passed on to the other client but changes nothing here, as reached
    // has four entries.
    if (index <= 3 && out) play_.reached[index] = -1;
    const uint8_t body[] = {index, error, static_cast<uint8_t>(out ? 1 : 0)};
    Relay(side, event, body);
}

// The event's motion parameter is two bytes where the notice has four.
void MatchRelay::OnTag(int link, Net::PacketRead& reader) {
    std::vector<uint8_t> body = reader.ReadBytes(12);
    const int32_t motion = reader.ReadInt32();
    const int side = SideOf(link);
    if (side < 0) return;
    Net::PacketWriter pw;
    pw.SerializeBytes(body);
    // The cast keeps the low 16 bits, so a motion of 70000 would go out as 70000 - 65536 = 4464;
    // values within two signed bytes are unchanged.
    pw.Serialize(static_cast<int16_t>(motion));
    Relay(side, 10083, pw.Body());
}

// Each entry gets the next sequence; the hits, walks and errors and the batters' counts follow.
void MatchRelay::OnSituation(int link, Net::PacketRead& reader) {
    struct Entry {
        int32_t card;
        std::vector<uint8_t> rest;
    };
    std::vector<Entry> entries(reader.ReadByte());
    for (Entry& entry : entries) {
        entry.card = reader.ReadInt32();
        entry.rest = reader.ReadBytes(8);
    }
    const int side = SideOf(link);
    if (side < 0) return;
    // All entries are checked before the first one is counted. One bad entry refuses the whole
    // notice and leaves the sequence, the records and the boxes as they were.
    for (const Entry& entry : entries)
        if (entry.rest[2] >= static_cast<int>(GameSituationType::Max) || entry.rest[1] > 1)
            return Refuse("N_MATCH_SITUATION", link, "situation out of range");
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(entries.size()));
    for (const Entry& entry : entries) {
        Net::PacketWriter kept;
        kept.Serialize(++situationSequence_);
        kept.Serialize(entry.card);
        kept.SerializeBytes(entry.rest);
        situations_.push_back(kept.TakeBody());
        pw.SerializeBytes(situations_.back());
        const auto type = static_cast<GameSituationType>(entry.rest[2]);
        const int batting = entry.rest[1];  // the half: top, the away side bats
        // Index 0 counts the at-bats, 1 to 4 the singles, doubles, triples and home runs. A
        // single, a strikeout and a home run give 3, 1, 0, 0, 1. SendBatterAdmission sends these
        // five with the batter.
        std::array<uint16_t, 5>& batter = batting_[entry.card];
        switch (type) {
        case GameSituationType::HIT: ++batter[1]; break;
        case GameSituationType::HIT_2B: ++batter[2]; break;
        case GameSituationType::HIT_3B: ++batter[3]; break;
        case GameSituationType::HR: ++batter[4]; break;
        default: break;
        }
        switch (type) {
        case GameSituationType::HIT:
        case GameSituationType::HIT_2B:
        case GameSituationType::HIT_3B:
        // record_ holds hits, errors and walks for each side. A hit falls through to the at-bat
        // count below; a walk or a hit by pitch adds to the walks but is no at-bat, and an error
        // goes to the fielding side.
        case GameSituationType::HR: ++record_[static_cast<size_t>(batting)][0]; [[fallthrough]];
        case GameSituationType::SO:
        case GameSituationType::GO:
        case GameSituationType::AO:
        case GameSituationType::GDP:
        case GameSituationType::TP: ++batter[0]; break;
        // The card is the fielder who erred.
        case GameSituationType::E: ++record_[static_cast<size_t>(1 - batting)][1]; break;
        case GameSituationType::BB:
        case GameSituationType::HBP: ++record_[static_cast<size_t>(batting)][2]; break;
        default: break;
        }
        TallySituation(batting, entry.card, entry.rest[2], entry.rest[7]);
    }
    Relay(side, 10080, pw.Body());
}

// ---- time-outs ----

void MatchRelay::OnPause(int link, Net::PacketRead& reader) {
    const bool decease = reader.ReadBoolean();
    const bool pause = reader.ReadBoolean();
    const uint8_t away = reader.ReadByte();
    if (SideOf(link) < 0) return;
    const int side = away == 1 ? kAway : kHome;
    Side& s = sides_[static_cast<size_t>(side)];
    // Taken before the flag changes below, so it tells whether a time-out was already running when
    // this notice came.
    const bool held = sides_[0].pausing || sides_[1].pausing;
    // A time-out is used up only when the side was not pausing yet. With 2 left, the first notice
    // leaves 1 and a repeated one still leaves 1.
    if (pause && decease && !s.pausing) {
        if (pauses_[static_cast<size_t>(side)] <= 0) return Refuse("N_MATCH_PAUSE", link, "no time-out left");
        --pauses_[static_cast<size_t>(side)];
    }
    s.pausing = pause;
    if (pause && !held && phase_ != MatchStatus::Pause && phase_ != MatchStatus::ChangePlayerComplete) {
        // Remembered only when the first pause begins. If the second side's pause wrote it too,
        // resume_ would hold Pause and Resume would lose where the match had stopped.
        resume_ = phase_;
        phase_ = MatchStatus::Pause;
        phaseSince_ = clock_();
    }
    SendPause();
    // The match goes on only when neither side pauses any more. Both clients then have to report
    // ChangePlayerComplete, after which Advance calls Resume.
    if (!sides_[0].pausing && !sides_[1].pausing && phase_ == MatchStatus::Pause) {
        const uint8_t over[] = {1, static_cast<uint8_t>(side == kAway ? 1 : 0)};
        EnterPhase(MatchStatus::ChangePlayerComplete, 10072, over);
    }
}

void MatchRelay::SendPause() {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(sides_[kHome].pausing ? 1 : 0));
    pw.Serialize(static_cast<uint8_t>(sides_[kAway].pausing ? 1 : 0));
    pw.Serialize(static_cast<int32_t>(pauses_[kHome]));
    pw.Serialize(static_cast<int32_t>(pauses_[kAway]));
    Broadcast(10070, pw.Body());
}

// Both clients replay the substitutions; the lineup and the runners follow them.
void MatchRelay::OnPlayerChange(int link, Net::PacketRead& reader) {
    const bool away = reader.ReadBoolean();
    struct Change {
        uint8_t inning;
        int32_t out;
        int32_t in;
    };
    std::vector<Change> changes(reader.ReadByte());
    for (Change& change : changes) {
        change.inning = reader.ReadByte();
        change.out = reader.ReadInt32();
        change.in = reader.ReadInt32();
    }
    if (SideOf(link) < 0) return;
    Side& side = sides_[away ? kAway : kHome];
    // Each change takes a card out for one not yet in the batting order; an empty base (0) is
    // no card to replace.
    std::vector<int32_t> lineup = side.lineup;
    std::vector<bool> batting;  // per change: the outgoing card was in the batting order
    for (const Change& change : changes) {
        if (change.out == 0 || change.in == 0 || change.out == change.in)
            return Refuse("N_MATCH_PLAYER_CHANGE", link, "a change of no card");
        if (std::find(lineup.begin(), lineup.end(), change.in) != lineup.end())
            return Refuse("N_MATCH_PLAYER_CHANGE", link, "the incoming card already bats");
        batting.push_back(std::find(lineup.begin(), lineup.end(), change.out) != lineup.end());
        std::replace(lineup.begin(), lineup.end(), change.out, change.in);
    }
    side.lineup = std::move(lineup);
    const int index = away ? kAway : kHome;
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        // Numbered from 1 through the whole match, over both sides together, in the order they
        // were made.
        changes_.push_back({index, static_cast<int32_t>(changes_.size() + 1), change.inning, change.out, change.in});
        if (batting[i]) box_[{index, change.in}].batted = true;
        int32_t& pitcher = pitcher_[static_cast<size_t>(index)];
        // A change of the card on the mound moves the pitcher with it, so later outs, runs and
        // hits are charged to the new one and the old one keeps what he has.
        if (pitcher == change.out) pitcher = change.in;
    }
    Net::PacketWriter pw;
    // This first byte is 0 for a list of changes; OnPause sends the same event with 1 when the
    // time-out is over.
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(away);
    pw.Serialize(static_cast<uint8_t>(changes.size()));
    for (const Change& change : changes) {
        pw.Serialize(change.inning);
        pw.Serialize(change.out);
        pw.Serialize(change.in);
        // Only the batting side has cards on the bases, so a change on the fielding side leaves
        // the runners alone.
        if ((away ? kAway : kHome) == Batting()) std::replace(count_.runners.begin(), count_.runners.end(), change.out, change.in);
    }
    Broadcast(10072, pw.Body());
}

// A stop during the intro or an admission brings the batter in again; from elsewhere the pitch is
// prepared anew. The old notices are cleared for that, or StartPitch could pair one from before
// the time-out with a new one.
void MatchRelay::Resume() {
    if (resume_ == MatchStatus::BatterAdmission || resume_ == MatchStatus::Intro) return SendBatterAdmission();
    pitcherNotice_.reset();
    batterNotice_.reset();
    EnterPhase(MatchStatus::Prepare2Throw, 10037, {});
}

// ---- settling ----

int32_t MatchRelay::BatterCard(int side) const {
    const std::vector<int32_t>& lineup = sides_[static_cast<size_t>(side)].lineup;
    if (lineup.empty()) return 0;
    // The modulo keeps the index inside a lineup of fewer than nine cards. An empty lineup gives
    // 0, which stands for no card throughout.
    return lineup[static_cast<size_t>(count_.order[static_cast<size_t>(side)]) % lineup.size()];
}

// Puts the batter on first and pushes on only the runners who are forced. With 5 on first, 9 on
// third and 7 batting, first becomes 7, second 5, and 9 stays. With 5, 6 and 9 on base they become
// 7, 5 and 6, and 9 is returned as the run.
std::optional<int32_t> MatchRelay::Walk() {
    int32_t moving = BatterCard(Batting());
    for (int32_t& base : count_.runners) {
        if (base == 0) {
            base = moving;
            return std::nullopt;
        }
        std::swap(base, moving);
    }
    return moving;
}

// Counts what Settle decides: outs, runs, strikeouts, walks, sacrifices and runs batted in. Hits
// and errors come from TallySituation instead, so adding them here would count them twice.
void MatchRelay::Tally(HitResult result, int32_t batter, int32_t pitcher, int outs, const std::vector<int32_t>& scored,
                       bool atBatOver) {
    const int batting = Batting();
    Box* mound = pitcher != 0 ? &box_[{Fielding(), pitcher}] : nullptr;
    if (mound) mound->pitched = true;
    const auto charge = [mound](PType type, int n = 1) {
        if (mound) mound->pitcher[static_cast<size_t>(type)] += n;
    };
    // Outs and runs are charged before the at-bat is looked at, because a steal or a pick-off can
    // bring either while the batter is still up.
    charge(PType::Outs, outs);
    for (int32_t runner : scored) {
        if (runner != 0) ++box_[{batting, runner}].batter[static_cast<size_t>(BType::Runs)];
        charge(PType::ER);
    }
    if (!atBatOver || batter == 0) return;
    std::array<int, 15>& batted = box_[{batting, batter}].batter;
    const auto count = [&batted](BType type, int n = 1) { batted[static_cast<size_t>(type)] += n; };
    count(BType::Bat);
    charge(PType::OpponentBat);
    // The at-bat is over here, so Strike can only be the third strike and Ball the fourth ball.
    // Strikeouts and double plays return early and bring no runs batted in; a walk with the bases
    // full reaches the end and counts 1.
    switch (result) {
    case HitResult::Strike:
    case HitResult::StrikeOut:
        count(BType::StrikeOut);
        charge(PType::PStrikeOut);
        return;
    case HitResult::Ball:
    case HitResult::Balls:
        count(BType::Balls);
        charge(PType::Balls);
        break;
    case HitResult::HitByPitch:
        count(BType::BallD);
        charge(PType::BallD);
        break;
    case HitResult::SacrificeFly:
    case HitResult::SacrificeBunt:
        count(BType::SacrificeHit);
        charge(PType::SacrificeHit);
        break;
    // No run is batted in on a double play.
    case HitResult::GroundDouble: return;
    default: break;
    }
    count(BType::RBI, static_cast<int>(scored.size()));
}

void MatchRelay::TallySituation(int batting, int32_t card, uint8_t type, uint8_t extra) {
    const int fielding = 1 - batting;
    const int32_t pitcher = pitcher_[static_cast<size_t>(fielding)];
    const auto hit = [&](BType kind, bool homeRun) {
        ++box_[{batting, card}].batter[static_cast<size_t>(kind)];
        // Without a known pitcher the batter still gets his hit, and nobody is charged with it.
        if (pitcher == 0) return;
        std::array<int, 18>& p = box_[{fielding, pitcher}].pitcher;
        ++p[static_cast<size_t>(PType::PHit)];
        if (homeRun) ++p[static_cast<size_t>(PType::PHomerun)];
    };
    switch (static_cast<GameSituationType>(type)) {
    case GameSituationType::HIT: hit(BType::Hit1, false); break;
    case GameSituationType::HIT_2B: hit(BType::Hit2, false); break;
    case GameSituationType::HIT_3B: hit(BType::Hit3, false); break;
    case GameSituationType::HR: hit(BType::Homerun, true); break;
    case GameSituationType::E: {
        // The fielder's errors, as many as the entry counts (at least one).
        Box& box = box_[{fielding, card}];
        const int errors = std::max<int>(1, extra);
        // The same card goes to a different table when it is on the mound, so a pitcher's error is
        // not mixed into his batting counts.
        if (card == pitcher) box.pitcher[static_cast<size_t>(PType::PError)] += errors;
        else box.batter[static_cast<size_t>(BType::BError)] += errors;
        break;
    }
    default: break;
    }
}

// Each card's records of the match, grouped by card: the game it played, then every count above 0.
std::vector<MatchRecord> MatchRelay::Records() const {
    std::vector<MatchRecord> records;
    const auto add = [&records](int side, bool pitcher, int32_t card, int type, int value) {
        // Zeros are left out, and a count is capped at 255 because the record holds one byte; a
        // plain cast would turn 256 into 0.
        if (value > 0)
            records.push_back({side, pitcher, card, static_cast<uint8_t>(type), static_cast<uint8_t>(std::min(value, 255))});
    };
    for (const auto& [key, box] : box_) {
        const auto [side, card] = key;
        if (card == 0) continue;
        // The game comes from the batted flag and the one below from pitched, so a player who did
        // nothing countable still has a record.
        add(side, false, card, static_cast<int>(BType::Game), box.batted ? 1 : 0);
        for (size_t type = 1; type < box.batter.size(); ++type)
            add(side, false, card, static_cast<int>(type), box.batter[type]);
        add(side, true, card, static_cast<int>(PType::Game), box.pitched ? 1 : 0);
        for (size_t type = 1; type < box.pitcher.size(); ++type)
            add(side, true, card, static_cast<int>(type), box.pitcher[type]);
    }
    return records;
}

// Closes one pitch: moves the runners, applies the result to the count, books it and picks the
// next phase. Batter and pitcher are read at the top because the order moves on before the end.
void MatchRelay::Settle() {
    const auto result = static_cast<HitResult>(play_.hitResult.value_or(0));
    const int batting = Batting();
    const int32_t batter = BatterCard(batting);
    const int32_t pitcher = pitcher_[static_cast<size_t>(Fielding())];
    std::vector<int32_t> scored;
    // Runners that moved or were put out during the pitch (steals, pick-offs, the play).
    std::array<int32_t, 3> bases{};
    int runs = 0;
    int outs = 0;
    for (int index = 1; index <= 3; ++index) {
        const int32_t card = count_.runners[static_cast<size_t>(index - 1)];
        if (card == 0) continue;
        // A home run brings in each runner, whatever was reported. Otherwise, if the runner on
        // first reached 2 and the one on third reached 4, the new bases hold a card on second only
        // and one run is in.
        const int at = result == HitResult::Homerun ? 4 : play_.reached[static_cast<size_t>(index)];
        if (at < 0) ++outs;
        else if (at >= 4) scored.push_back(card);
        else if (at >= 1) bases[static_cast<size_t>(at - 1)] = card;
    }
    // Stored before the result is applied, since Walk works on the moved runners. If the runner on
    // first stole second before ball four, first is empty, so the batter takes it and nobody is
    // pushed on.
    count_.runners = bases;
    bool atBatOver = true;
    switch (result) {
    case HitResult::Strike:
        if (++count_.strikes >= 3) ++outs;
        else atBatOver = false;
        break;
    case HitResult::Foul:
        // A foul never makes the third strike: 0 becomes 1, 1 becomes 2, and 2 stays 2.
        if (count_.strikes < 2) ++count_.strikes;
        atBatOver = false;
        break;
    case HitResult::Ball:
    case HitResult::Balls:
        if (++count_.balls >= 4) {
            if (const std::optional<int32_t> home = Walk()) scored.push_back(*home);
        } else {
            atBatOver = false;
        }
        break;
    case HitResult::HitByPitch:
        if (const std::optional<int32_t> home = Walk()) scored.push_back(*home);
        break;
    case HitResult::StrikeOut: ++outs; break;
    case HitResult::None: atBatOver = false; break;
    default: {
        // In play: where the batter got to, or out when he reached no base.
        const int at = play_.reached[0];
        if (result == HitResult::Homerun || at >= 4) scored.push_back(batter);
        else if (at >= 1) count_.runners[static_cast<size_t>(at - 1)] = batter;
        else ++outs;
        break;
    }
    }
    runs = static_cast<int>(scored.size());
    // Called before count_.outs changes, as it needs the outs still open. A double play with two
    // outs already made charges the pitcher with min(2, 3 - 2) = 1, and the line below likewise
    // stops at 3.
    Tally(result, batter, pitcher, std::min(outs, 3 - count_.outs), scored, atBatOver);
    count_.outs = std::min(3, count_.outs + outs);
    ++pitchCount_[static_cast<size_t>(Fielding())];
    // If a runner makes the third out while the batter is still up, the order stays, and the same
    // batter leads off that side's next half.
    if (atBatOver) {
        count_.strikes = 0;
        count_.balls = 0;
        int& order = count_.order[static_cast<size_t>(batting)];
        order = (order + 1) % 9;
    }
    // Sent after the reset, so the clients see an empty count once the batter is done, and before
    // the next phase's event.
    SendBallCount();
    if (runs > 0) {
        count_.score[static_cast<size_t>(batting)] += runs;
        lineScore_[{count_.inning, count_.half}] += runs;
        // Kept because the score phase waits for the clients; Advance hands it to NextAfterPitch
        // when they have finished.
        atBatOver_ = atBatOver;
        const uint8_t score[] = {static_cast<uint8_t>(count_.score[kAway]), static_cast<uint8_t>(count_.score[kHome])};
        EnterPhase(MatchStatus::Score, 10074, score);
        return;
    }
    NextAfterPitch(atBatOver);
}

// Ends the turn for a finished at-bat, a third out or a winning run at home, even with the batter
// still up, as after a steal of home. Otherwise the bases are sent again and the same batter gets
// another pitch.
void MatchRelay::NextAfterPitch(bool atBatOver) {
    if (atBatOver || count_.outs >= 3 || WalkOff()) {
        const uint8_t status[] = {static_cast<uint8_t>(MatchStatus::TurnEnd)};
        EnterPhase(MatchStatus::TurnEnd, 10028, status);
        return;
    }
    Net::PacketWriter pw;
    for (int32_t runner : count_.runners) pw.Serialize(runner);
    pw.Serialize(static_cast<uint8_t>(count_.inning));
    pw.Serialize(static_cast<uint8_t>(count_.half));
    Broadcast(10034, pw.Body());
    EnterPhase(MatchStatus::Prepare2Throw, 10037, {});
}

void MatchRelay::SendBallCount() {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(count_.outs));
    pw.Serialize(static_cast<uint8_t>(count_.strikes));
    pw.Serialize(static_cast<uint8_t>(count_.balls));
    pw.Serialize(pitchCount_[static_cast<size_t>(Fielding())]);
    for (int record = 0; record < 6; ++record) pw.Serialize(static_cast<uint8_t>(0));
    Broadcast(10036, pw.Body());
}

void MatchRelay::SendBatterAdmission() {
    const int batting = Batting();
    const int32_t card = BatterCard(batting);
    const auto found = batting_.find(card);
    // A batter without any situation so far has no entry; five zeros go out and none is created.
    const std::array<uint16_t, 5> counts = found == batting_.end() ? std::array<uint16_t, 5>{} : found->second;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(count_.order[static_cast<size_t>(batting)]));
    for (uint16_t value : counts) pw.Serialize(value);
    for (int32_t runner : count_.runners) pw.Serialize(runner);
    pw.Serialize(static_cast<uint8_t>(count_.inning));
    pw.Serialize(static_cast<uint8_t>(count_.half));
    EnterPhase(MatchStatus::BatterAdmission, 10033, pw.Body());
}

// Three outs: the other side bats, the bases are cleared; the records and the score go out.
void MatchRelay::SendInningChange() {
    count_.outs = 0;
    count_.strikes = 0;
    count_.balls = 0;
    count_.runners = {};
    // Has to be tested before the half flips: after the bottom of inning 3 comes the top of 4,
    // after the top of 3 its bottom. Batting below then gives the side that comes up.
    if (count_.half == 1) ++count_.inning;
    count_.half = 1 - count_.half;
    const int next = Batting();
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(count_.order[static_cast<size_t>(next)]));
    pw.Serialize(static_cast<uint8_t>(next));
    pw.Serialize(static_cast<uint8_t>(0));
    for (int side : {kAway, kHome})
        for (uint16_t value : record_[static_cast<size_t>(side)]) pw.Serialize(value);
    pw.Serialize(static_cast<uint8_t>(count_.score[kAway]));
    pw.Serialize(static_cast<uint8_t>(count_.score[kHome]));
    // Passed through without waiting: Advance sends the batter admission straight after this and
    // sets the next phase.
    phase_ = MatchStatus::ChangeInning;
    Broadcast(10073, pw.Body());
}

} // namespace Server

namespace Server {

// ---- the end ----

bool MatchRelay::WalkOff() const {
    return count_.half == 1 && count_.inning >= rules_.endInning && count_.score[kHome] > count_.score[kAway];
}

// Asked when a turn has ended, before the inning changes. With endInning 9, home leading 4 to 3
// after the top of the 9th ends it, and so does home taking the lead in the bottom, at any number
// of outs. Away wins only after the third out of the bottom, and a tie goes on until
// extendedInning.
bool MatchRelay::GameOver() const {
    const int away = count_.score[kAway];
    const int home = count_.score[kHome];
    const bool halfOver = count_.outs >= 3;
    if (rules_.calledGame && rules_.calledGameGap > 0 && halfOver && count_.inning >= rules_.calledGameInning) {
        // After the top only a home lead calls it: the home side would not bat for nothing.
        const int lead = count_.half == 0 ? home - away : std::abs(home - away);
        if (lead >= rules_.calledGameGap) return true;
    }
    if (count_.inning < rules_.endInning) return false;
    if (count_.half == 0) return halfOver && home > away;
    if (home > away) return true;
    return halfOver && (away > home || count_.inning >= rules_.extendedInning);
}

void MatchRelay::EndGame() {
    const uint8_t end[] = {static_cast<uint8_t>(MatchStatus::End)};
    engine::Log::Info(engine::Format("[RELAY] game over in inning {0} : away {1}, home {2}", count_.inning,
                                     count_.score[kAway], count_.score[kHome]));
    EnterPhase(MatchStatus::End, 10028, end);
    SendResult();
}

// The line score, the players with the substitutions, the records and the situations as the relay
// kept them; each side gets its own rewards.
void MatchRelay::SendResult() {
    Net::PacketWriter pw;
    for (int i = 0; i < 4; ++i) pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(static_cast<uint8_t>(count_.half));
    pw.Serialize(static_cast<uint8_t>(count_.inning));
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(static_cast<uint8_t>(0));
    // Settle adds an entry only when runs come in, so a half without runs is missing from this
    // list instead of standing there with 0.
    pw.Serialize(static_cast<int16_t>(lineScore_.size()));
    for (const auto& [at, runs] : lineScore_) {
        pw.Serialize(static_cast<uint8_t>(at.first));
        pw.Serialize(static_cast<uint8_t>(at.second));
        pw.Serialize(static_cast<int16_t>(runs));
    }
    MatchLists::WriteResultLists(pw, players_, changes_, Records());
    for (int pitcher = 0; pitcher < 3; ++pitcher) pw.Serialize(static_cast<int32_t>(0));
    // A count of one byte: the latest 255 entries.
    const size_t from = situations_.size() > 255 ? situations_.size() - 255 : 0;
    pw.Serialize(static_cast<uint8_t>(situations_.size() - from));
    for (size_t i = from; i < situations_.size(); ++i) pw.SerializeBytes(situations_[i]);
    const std::vector<uint8_t> common = pw.TakeBody();
    for (int side = 0; side < 2; ++side) {
        // Asked before the link is looked at, so the callback runs for a side that has left as
        // well; without a callback the five values are 0.
        const std::array<int32_t, 5> rewards = rewards_ ? rewards_(side) : std::array<int32_t, 5>{};
        const Side& s = sides_[static_cast<size_t>(side)];
        if (s.link < 0) continue;
        Net::PacketWriter body;
        body.SerializeBytes(common);
        for (int32_t value : rewards) body.Serialize(value);
        heldResults_[static_cast<size_t>(side)] = body.TakeBody();
        // A client already back in its mode scene gets it at once.
        if (s.reported == MatchStatus::Exit) SendHeldResult(side);
    }
}

// Cleared once sent, so a repeated Exit brings no second result. Without a link it stays held, and
// a client that takes the side again gets it when it reports Exit.
void MatchRelay::SendHeldResult(int side) {
    std::optional<std::vector<uint8_t>>& held = heldResults_[static_cast<size_t>(side)];
    const Side& s = sides_[static_cast<size_t>(side)];
    if (!held || s.link < 0) return;
    host_.Send(s.link, 10075, *held);
    held.reset();
}

} // namespace Server
