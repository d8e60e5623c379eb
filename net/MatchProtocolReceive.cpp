// The match server's phase events, the players' states and the snapshot of a match, applied to
// the running match once the whole body has been read and checked.
#include "app/Log.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"

#include <array>

namespace Match {

namespace {

// Applies what the match server reports to the local match: phase changes, the status of both
// players, a full snapshot and a user's leaving. Each handler reads its fields into locals first,
// tests ranges where it has any, and only then touches gameMgr and the objects it holds. Player
// statuses go through SetControl and then HandOver, which together settle who controls each team
// and whether this client is the main one. The snapshot is applied in a fixed order, from counts
// and score through records and substitutions to runners and figures. Several handlers also answer
// the server with a status of their own.
constexpr const char* kTag = "[PROTOCOL]";
using MPS = MatchPlayerStatus;

// Who plays the other side, from the status of one side: the hand-over rules of a player status.
void HandOver(MatchProtocol& protocol, GameManager& gm, MPS status, const Team& self, const Team& other,
              MPS otherStatus) {
    // The caller guarantees gameInfo; it is dereferenced without a test. The method runs once per
    // side with self and other swapped, so each case describes what self's status means for the
    // opposite team.
    GameInfo& info = *gm.gameInfo;
    switch (status) {
    case MPS::View:
        if (other.isControl()) {
            info.SetMainClient(true);
            gm.OnSynchMatchState();
        }
        break;
    case MPS::Wait:
        if (other.isMyTeam()) info.SetMainClient(true);
        if (self.isMyTeam() && gm.GetGameState() == GameStateType::None) gm.SetGameState(GameStateType::Wait, true);
        break;
    case MPS::Disconnect:
        // Three outcomes: if the other side is watching or under control here, this client takes
        // over and resynchronises; if it is still in Init or Ready nothing happens; in the
        // remaining statuses this client reports Play.
        if (otherStatus == MPS::View || other.isControl()) {
            info.SetMainClient(true);
            gm.OnSynchMatchState();
        } else if (otherStatus != MPS::Init && otherStatus != MPS::Ready) {
            protocol.OnSend_N_PLAYER_STATUS(MPS::Play);
        }
        break;
    case MPS::Init:
    case MPS::Ready:
    case MPS::Loading:
        if (other.isMyTeam()) info.SetMainClient(true);
        break;
    default: break;
    }
}

// Play is the only status that leaves a team to its player. Any other gives the team to the AI and
// also clears the main-client flag, which HandOver may set again afterwards.
void SetControl(GameInfo& info, Team& team, MPS status) {
    if (status == MPS::Play) {
        team.controlType = ControlType::Player;
        return;
    }
    info.SetMainClient(false);
    team.controlType = ControlType::AI;
}

// One record entry of a snapshot: a card, a record type and its value.
struct RecordEntry {
    int32_t cardTID = 0;
    uint8_t type = 0;
    uint8_t value = 0;
};

// One substitution of a snapshot: the inning and the cards going out and coming in.
struct ChangeEntry {
    uint8_t inning = 0;
    int32_t outCardTID = 0;
    int32_t inCardTID = 0;
};

// Runs of one half inning; type is cast to InningType when applied. runs is signed so that a
// negative value can be recognised and refused.
struct ScoreEntry {
    uint8_t inning = 0;
    uint8_t type = 0;
    int16_t runs = 0;
};

// A leading byte gives the number of entries, so a list holds at most 255. Nothing is judged here;
// RecordsValid does that once the whole body is read.
std::vector<RecordEntry> ReadRecords(Net::PacketRead& reader) {
    std::vector<RecordEntry> list(reader.ReadByte());
    for (RecordEntry& entry : list) {
        entry.cardTID = reader.ReadInt32();
        entry.type = reader.ReadByte();
        entry.value = reader.ReadByte();
    }
    return list;
}

std::vector<ChangeEntry> ReadChanges(Net::PacketRead& reader) {
    std::vector<ChangeEntry> list(reader.ReadByte());
    for (ChangeEntry& entry : list) {
        // Each entry starts with a value that is not used. It still has to be read, or the inning
        // and both cards would be taken from the wrong bytes.
        reader.ReadInt32();
        entry.inning = reader.ReadByte();
        entry.outCardTID = reader.ReadInt32();
        entry.inCardTID = reader.ReadInt32();
    }
    return list;
}

// A template because pitcher and batter records each have their own RecordMax. RecordMax itself is
// refused, since only types below it are accepted. An empty list is valid.
template <class RecordType>
bool RecordsValid(const std::vector<RecordEntry>& list) {
    for (const RecordEntry& entry : list)
        if (entry.type >= static_cast<int>(RecordType::RecordMax)) return false;
    return true;
}

bool ChangesValid(const std::vector<ChangeEntry>& list) {
    for (const ChangeEntry& entry : list)
        if (!BodyCheck::Inning(entry.inning)) return false;
    return true;
}

} // namespace

void MatchProtocol::Recv_E_MATCH_STATUS(Net::PacketRead& reader) {
    const uint8_t value = reader.ReadByte();
    if (value >= static_cast<int>(MatchStatus::Max)) return Refuse("E_MATCH_STATUS", "status out of range");
    if (!gameMgr || !gameMgr->gameInfo) return;
    GameInfo& info = *gameMgr->gameInfo;
    Vark::Log::Output(kTag, "Recv - E_MATCH_STATUS");
    // Once the local status is Max, later phase messages are ignored.
    if (info.matchStatus == MatchStatus::Max) return;
    const auto status = static_cast<MatchStatus>(value);
    // Must run before the new status is stored, as it depends on the old one: only the step from
    // Buff to Ready reports Loading.
    if (status == MatchStatus::Ready && info.matchStatus == MatchStatus::Buff) OnSend_N_PLAYER_STATUS(MPS::Loading);
    info.matchStatus = status;
    switch (status) {
    // Start changes no game state here; it is answered with the same status.
    case MatchStatus::Start: OnSend_N_MATCH_STATUS(MatchStatus::Start); break;
    case MatchStatus::Intro: gameMgr->SetGameState(GameStateType::StadiumIntro, true); break;
    case MatchStatus::Prepare2Throw: gameMgr->SetGameState(GameStateType::Ready2Hit, true); break;
    case MatchStatus::TurnEnd: gameMgr->SetGameState(GameStateType::TurnEnd, true); break;
    case MatchStatus::End:
        // Writes the line of the last settled pitch if one is still pending. SyncLine reads count,
        // score and runners live, so it has to come before the change to GameEnd.
        LogSync();
        gameMgr->SetGameState(GameStateType::GameEnd, true);
        break;
    default: break;
    }
}

void MatchProtocol::Recv_E_PLAYER_STATUS(Net::PacketRead& reader) {
    // An unused number precedes each status, and the away side comes first. Both are skipped to
    // keep the reads aligned.
    reader.ReadInt32();
    const uint8_t awayValue = reader.ReadByte();
    reader.ReadInt32();
    const uint8_t homeValue = reader.ReadByte();
    if (awayValue >= static_cast<int>(MPS::Max) || homeValue >= static_cast<int>(MPS::Max))
        return Refuse("E_PLAYER_STATUS", "status out of range");
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->awayTeam || !gameMgr->homeTeam) return;
    Vark::Log::Output(kTag, "Recv - E_PLAYER_STATUS");
    GameInfo& info = *gameMgr->gameInfo;
    Team& away = *gameMgr->awayTeam;
    Team& home = *gameMgr->homeTeam;
    const auto A = static_cast<MPS>(awayValue);
    const auto H = static_cast<MPS>(homeValue);
    away.matchPlayerState = A;
    home.matchPlayerState = H;
    // Both SetControl calls come before either HandOver. SetControl clears the main-client flag
    // for a status other than Play, so running one afterwards would undo a take-over that HandOver
    // had just made.
    SetControl(info, home, H);
    SetControl(info, away, A);
    HandOver(*this, *gameMgr, H, home, away, A);
    HandOver(*this, *gameMgr, A, away, home, H);
    // With both players watching, the home player's client becomes the main one and the away
    // player's does not. This comes after the HandOver calls so that its choice is the one that
    // stands.
    if (A == MPS::View && H == MPS::View) {
        info.SetMainClient(home.isMyTeam());
        gameMgr->OnSynchMatchState();
    }
    // Passes the settled control on to the mechanics. A missing team counts as neither controlled
    // nor AI.
    if (Vark::Mechanism::EventManager* events = Vark::Mechanism::Instance::EVENT_MANAGER.get()) {
        const Team* defense = gameMgr->defenseTeam();
        const Team* attack = gameMgr->attackTeam();
        events->OnSetup_ControlType(defense && defense->isControl(), defense && defense->isAI(),
                                    gameMgr->isAutoDefense(), attack && attack->isControl(), attack && attack->isAI(),
                                    gameMgr->isAutoRunning());
    }
}

// Rebuilds the running match from a snapshot. All fields are read into locals and checked before
// the first change, so a refused body leaves the match as it was. The read order is the wire
// order, and it is not symmetric: home pitch count, order and records precede away, while away
// substitutions precede home.
void MatchProtocol::Recv_E_MATCH_INFO(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_INFO";
    const uint8_t watch = reader.ReadByte();
    const uint8_t status = reader.ReadByte();
    const int32_t homePitchCount = reader.ReadInt32();
    const int32_t awayPitchCount = reader.ReadInt32();
    const uint8_t homeOrder = reader.ReadByte();
    const uint8_t awayOrder = reader.ReadByte();
    const uint8_t inningType = reader.ReadByte();
    const uint8_t inning = reader.ReadByte();
    const uint8_t outs = reader.ReadByte();
    const uint8_t strikes = reader.ReadByte();
    const uint8_t balls = reader.ReadByte();
    const int16_t scoreCount = reader.ReadInt16();
    // A negative count gives an empty list instead of being converted to a huge size; the count
    // itself is refused further down. Nothing is allocated for it either when the reader has
    // already failed.
    std::vector<ScoreEntry> scores(scoreCount > 0 && !reader.Failed() ? scoreCount : 0);
    for (ScoreEntry& entry : scores) {
        entry.inning = reader.ReadByte();
        entry.type = reader.ReadByte();
        entry.runs = reader.ReadInt16();
    }
    const std::vector<RecordEntry> homePitchers = ReadRecords(reader);
    const std::vector<RecordEntry> homeBatters = ReadRecords(reader);
    const std::vector<RecordEntry> awayPitchers = ReadRecords(reader);
    const std::vector<RecordEntry> awayBatters = ReadRecords(reader);
    const std::vector<ChangeEntry> awayChanges = ReadChanges(reader);
    const std::vector<ChangeEntry> homeChanges = ReadChanges(reader);
    std::array<int32_t, 3> runners{};
    std::array<int32_t, 3> responsible{};
    // Each base carries two cards: the runner on it and the pitcher answerable for him.
    for (size_t i = 0; i < 3; ++i) {
        runners[i] = reader.ReadInt32();
        responsible[i] = reader.ReadInt32();
    }
    const int32_t win = reader.ReadInt32();
    const int32_t lose = reader.ReadInt32();
    const int32_t save = reader.ReadInt32();
    const int32_t homePauses = reader.ReadInt32();
    const int32_t awayPauses = reader.ReadInt32();

    if (status >= static_cast<int>(MatchStatus::Max)) return Refuse(kName, "status out of range");
    if (homePitchCount < 0 || awayPitchCount < 0) return Refuse(kName, "pitch count out of range");
    // Batting orders count from zero, so 0 to 8 covers the nine places.
    if (homeOrder > 8 || awayOrder > 8) return Refuse(kName, "batting order out of range");
    if (inningType > 1 || !BodyCheck::Inning(inning)) return Refuse(kName, "inning out of range");
    // The closing values are allowed, because a snapshot may show a finished count: 3 outs, 3
    // strikes or 4 balls pass, while 4 outs or 5 balls are refused.
    if (outs > 3 || strikes > 3 || balls > 4) return Refuse(kName, "count out of range");
    if (scoreCount < 0) return Refuse(kName, "score count out of range");
    for (const ScoreEntry& entry : scores)
        if (!BodyCheck::Inning(entry.inning) || entry.type > 1 || entry.runs < 0)
            return Refuse(kName, "inning score out of range");
    if (!RecordsValid<PitcherRecord::Type>(homePitchers) || !RecordsValid<PitcherRecord::Type>(awayPitchers) ||
        !RecordsValid<BatterRecord::Type>(homeBatters) || !RecordsValid<BatterRecord::Type>(awayBatters))
        return Refuse(kName, "record type out of range");
    if (!ChangesValid(awayChanges) || !ChangesValid(homeChanges)) return Refuse(kName, "substitution out of range");
    if (homePauses < 0 || awayPauses < 0) return Refuse(kName, "pause count out of range");
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->awayTeam || !gameMgr->homeTeam) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_INFO");

    GameInfo& info = *gameMgr->gameInfo;
    Team& home = *gameMgr->homeTeam;
    Team& away = *gameMgr->awayTeam;
    OnSend_N_PLAYER_STATUS(watch == 1 ? MPS::View : MPS::Play);
    info.matchStatus = static_cast<MatchStatus>(status);
    // A match still at Ready is answered with Ready and put into StartWait; the rest of the
    // snapshot is applied all the same.
    if (info.matchStatus == MatchStatus::Ready) {
        OnSend_N_MATCH_STATUS(MatchStatus::Ready);
        gameMgr->SetGameState(GameStateType::StartWait, true);
    }
    // A count of 0 would be taken for the pitch just thrown.
    if (auto pitcher = home.pitcher(); pitcher && homePitchCount > 0) pitcher->IncPitchCount(homePitchCount);
    if (auto pitcher = away.pitcher(); pitcher && awayPitchCount > 0) pitcher->IncPitchCount(awayPitchCount);
    home.SetBattingOrder(homeOrder);
    away.SetBattingOrder(awayOrder);
    info.SetInningType(static_cast<InningType>(inningType));
    info.SetInning(inning);
    // The counts are set after ChangeInning, so the snapshot's outs, strikes and balls stand
    // whatever that call leaves in them.
    gameMgr->ChangeInning(static_cast<InningType>(inningType), false, true);
    info.SetOutCount(outs);
    info.SetStrikeCount(strikes);
    info.SetBallCount(balls);
    if (info.gameScore)
        for (const ScoreEntry& entry : scores)
            info.gameScore->SetInningScore(entry.inning, static_cast<InningType>(entry.type), entry.runs);

    // Entries whose card is not found, or whose player has no recorder, are skipped without
    // refusing the snapshot.
    auto setPitchers = [](const Team& team, const std::vector<RecordEntry>& list) {
        for (const RecordEntry& entry : list) {
            auto player = team.FindPitcher(entry.cardTID);
            if (player && player->recorder)
                player->recorder->SetRecord(static_cast<PitcherRecord::Type>(entry.type), entry.value, false);
        }
    };
    auto setBatters = [](const Team& team, const std::vector<RecordEntry>& list) {
        for (const RecordEntry& entry : list) {
            auto player = team.FindBatter(entry.cardTID);
            if (player && player->recorder)
                player->recorder->SetRecord(static_cast<BatterRecord::Type>(entry.type), entry.value);
        }
    };
    setPitchers(home, homePitchers);
    setBatters(home, homeBatters);
    setPitchers(away, awayPitchers);
    setBatters(away, awayBatters);
    // Substitutions run after the records and in body order, which matters when a card brought in
    // by one entry is taken out by a later one.
    for (const ChangeEntry& entry : awayChanges) away.ChangePlayer(entry.inning, entry.outCardTID, entry.inCardTID);
    for (const ChangeEntry& entry : homeChanges) home.ChangePlayer(entry.inning, entry.outCardTID, entry.inCardTID);

    GameAct::Change::SynchRunner(runners[0], runners[1], runners[2]);
    const Team* attack = gameMgr->attackTeam();
    const Team* defense = gameMgr->defenseTeam();
    for (size_t i = 0; i < 3; ++i) {
        // A card of 0 means an empty base. For an occupied one the runner is looked up in the
        // attacking team and his pitcher in the defending team, which is why the half inning must
        // already be set.
        if (runners[i] == 0 || !attack || !defense) continue;
        auto runner = attack->FindPlayer(runners[i]);
        auto pitcher = defense->FindPitcher(responsible[i]);
        if (runner && pitcher) GameRecorder::OnEnterAtBat(runner, pitcher);
    }
    if (gameMgr->gameRecorder) gameMgr->gameRecorder->ApplyPitchers(win, lose, save, 0, 0);
    home.pauseCount = homePauses;
    away.pauseCount = awayPauses;
    // Figures are created only after batting orders, substitutions and runners are in place, and
    // the Setup event follows once they exist.
    if (gameMgr->playerMgr) {
        gameMgr->playerMgr->CreatePitcher();
        gameMgr->playerMgr->CreateBatter();
        gameMgr->playerMgr->CreateDefender();
    }
    HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Setup);
}

void MatchProtocol::Recv_E_BM_USER_OUT(Net::PacketRead& reader) {
    const uint8_t type = reader.ReadByte();
    reader.ReadInt32();
    if (!gameMgr || !gameMgr->gameInterface) return;
    Vark::Log::Output(kTag, "Recv - E_BM_USER_OUT");
    gameMgr->gameInterface->paneltyType = type;
    // The type is stored first because isPanelty is asked straight after; only when it says yes
    // does the client go to view mode.
    if (gameMgr->gameInterface->isPanelty()) gameMgr->gameInterface->OnViewMode();
}

} // namespace Match
