// Time-outs and substitutions of a network match, and the server's lineup correction.
#include "app/Log.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"
#include "presentation/GameSound.h"
#include "tables/IngameCommonTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"

#include <algorithm>

namespace Match {

namespace {

constexpr const char* kTag = "[PROTOCOL]";

// Sides this client acts for. Unlike isAttackControl and isDefenseControl, this does not ask
// whether the game is a network game.
bool Computed(const Team& team) { return team.isControl() || team.isAI(); }

// A received time-out count never raises the local one and lowers it by at least one when they
// differ.
int32_t NextPauseCount(int32_t local, int32_t received) {
    // With 3 left locally, a received 3 keeps 3, a received 1 gives 1, and a received 5 gives
    // min(2, 5) = 2. With 0 left, a received 2 gives -1, which the next line lifts to 0.
    const int32_t next = received != local ? std::min(local - 1, received) : received;
    return std::max(next, 0);
}

// True when either side has substitutions waiting; false while there is no act or no change
// object.
bool HasChanges(const GameManager& gm) {
    return gm.gameAct && gm.gameAct->change &&
           (!gm.gameAct->change->offenseTeamChangeList.empty() || !gm.gameAct->change->defenseTeamChangeList.empty());
}

} // namespace

void MatchProtocol::Recv_E_MATCH_PAUSE(Net::PacketRead& reader) {
    // Home comes before away in both the flags and the counts. The whole body is read before the
    // match is looked at, so a short one changes nothing.
    const bool homeFlag = reader.ReadByte() != 0;
    const bool awayFlag = reader.ReadByte() != 0;
    const int32_t homeLeft = reader.ReadInt32();
    const int32_t awayLeft = reader.ReadInt32();
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->awayTeam || !gameMgr->homeTeam) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_PAUSE");
    Team& home = *gameMgr->homeTeam;
    Team& away = *gameMgr->awayTeam;
    home.pauseCount = NextPauseCount(home.pauseCount, homeLeft);
    away.pauseCount = NextPauseCount(away.pauseCount, awayLeft);
    GameInfo& info = *gameMgr->gameInfo;
    const bool mineAway = away.isMyTeam();
    // The server speaks of home and away, the match of mine and other. When my team is away, home
    // flag 1 and away flag 0 give isMyPause false and isOtherPause true.
    info.isMyPause = mineAway ? awayFlag : homeFlag;
    info.isOtherPause = mineAway ? homeFlag : awayFlag;
    // A repeated event during a pause still updates the counts and flags, but does not restart the
    // substitution time, the sound or the state. With both flags clear the state is left alone;
    // the pause is not ended here.
    if ((info.isMyPause || info.isOtherPause) && gameMgr->GetGameState() != GameStateType::Pause) {
        info.changePlayerTime = IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime);
        if (gameMgr->gameSound) gameMgr->gameSound->PlaySound(EffectSoundType::CallTime);
        gameMgr->SetGameState(GameStateType::Pause, true);
    }
}

void MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_PLAYER_CHANGE";
    const uint8_t phase = reader.ReadByte();
    const bool sideAway = reader.ReadBoolean();
    std::vector<ChangeData> changes;
    // Only phase 0 carries a substitution list. In the other phases the list stays empty and
    // passes the check below.
    if (phase == 0) changes = BodyCheck::ReadChanges(reader);
    // One bad inning refuses the whole list, so a side never gets part of its substitutions.
    if (!BodyCheck::ChangesValid(changes)) return Refuse(kName, "inning out of range");
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->awayTeam || !gameMgr->homeTeam || !gameMgr->gameAct ||
        !gameMgr->gameAct->change)
        return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    GameInfo& info = *gameMgr->gameInfo;
    GameAct::Change& change = *gameMgr->gameAct->change;
    const Team& side = sideAway ? *gameMgr->awayTeam : *gameMgr->homeTeam;
    const Team& mine = gameMgr->awayTeam->isMyTeam() ? *gameMgr->awayTeam : *gameMgr->homeTeam;
    switch (phase) {
    case 0:
        // Only my own flag is dropped at this point; the other side's stays set until phase 1.
        if (side.isMyTeam()) info.isMyPause = false;
        change.ChangePlayer(sideAway ? FieldType::Away : FieldType::Home, changes);
        if (Computed(side)) OnSend_N_MATCH_PAUSE(false, sideAway, false);
        break;
    case 1:
        info.pause = false;
        // Relies on the declared order of MatchPlayerStatus: every value before Play comes this
        // way. The figures are created anew and the waiting changes cleared, so the ChangePlayer
        // state is not entered.
        if (mine.matchPlayerState < MatchPlayerStatus::Play) {
            if (gameMgr->playerMgr) {
                gameMgr->playerMgr->CreatePitcher();
                gameMgr->playerMgr->CreateBatter();
                gameMgr->playerMgr->CreateDefender();
            }
            HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Setup);
            change.Clear();
            break;
        }
        info.isMyPause = false;
        info.isOtherPause = false;
        // Waiting substitutions are played out in the ChangePlayer state. With none, there is
        // nothing to show and completion is reported at once.
        if (HasChanges(*gameMgr))
            gameMgr->SetGameState(GameStateType::ChangePlayer, false);
        else if (Computed(side) || gameMgr->curModuleType() == PlayModuleType::NetPlay)
            OnSend_N_MATCH_STATUS(MatchStatus::ChangePlayerComplete);
        break;
    case 2: break;
    // An unknown phase applies no substitution but still releases the pause for a side computed
    // here.
    default:
        if (Computed(side)) OnSend_N_MATCH_PAUSE(false, sideAway, false);
        break;
    }
}

void MatchProtocol::Recv_E_MATCH_TEAM_ADJUST(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_TEAM_ADJUST";
    struct Adjust {
        int32_t cardTID = 0;
        uint8_t pitcherPosition = 0, pitcherIndex = 0, batterPosition = 0, batterIndex = 0;
    };
    const uint8_t sideValue = reader.ReadByte();
    // The count is one byte, so at most 255 entries of 8 bytes each; two entries take 16 bytes,
    // and the substitution list follows directly.
    std::vector<Adjust> adjusts(reader.ReadByte());
    for (Adjust& adjust : adjusts) {
        adjust.cardTID = reader.ReadInt32();
        adjust.pitcherPosition = reader.ReadByte();
        adjust.pitcherIndex = reader.ReadByte();
        adjust.batterPosition = reader.ReadByte();
        adjust.batterIndex = reader.ReadByte();
    }
    const std::vector<ChangeData> changes = BodyCheck::ReadChanges(reader);
    // All entries are checked before the first is applied. The indices are unsigned, so only the
    // upper end needs a test: 14 passes, 15 refuses the whole message.
    for (const Adjust& adjust : adjusts)
        if (!BodyCheck::Defined<PlayerPosition>(adjust.pitcherPosition) ||
            !BodyCheck::Defined<PlayerPosition>(adjust.batterPosition) || adjust.pitcherIndex > 14 ||
            adjust.batterIndex > 14)
            return Refuse(kName, "position out of range");
    if (!BodyCheck::ChangesValid(changes)) return Refuse(kName, "inning out of range");
    if (!gameMgr || !gameMgr->awayTeam || !gameMgr->homeTeam) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    // Here 0 means away and anything else home, the reverse of the flag in E_MATCH_PLAYER_CHANGE,
    // where true means away.
    Team& side = sideValue == 0 ? *gameMgr->awayTeam : *gameMgr->homeTeam;
    for (const Adjust& adjust : adjusts) {
        std::shared_ptr<Player> player = side.FindPlayer(adjust.cardTID);
        // A card the side does not have is skipped and the remaining entries still apply.
        if (!player || !player->playerBase) continue;
        player->playerBase->pitcherPosition = PlayerDefinePositionIdTBL::ParsePosition(adjust.pitcherPosition);
        player->playerBase->batterPosition = PlayerDefinePositionIdTBL::ParsePosition(adjust.batterPosition);
        player->playerBase->pitcherIndex = adjust.pitcherIndex;
        player->playerBase->batterIndex = adjust.batterIndex;
        // The four fields are written first, so the reset and the placement work with the server's
        // values.
        player->ResetLineupData();
        side.LocatePosition(player);
    }
    // Substitutions run after the corrections, on the corrected lineup. The outgoing card comes
    // first in this call, whereas the ChangeData constructor takes the incoming one first.
    for (const ChangeData& data : changes) side.ChangePlayer(data.inning, data.outCardTID, data.inCardTID);
    // Covers the waiting changes of both sides, not just the corrected one.
    if (HasChanges(*gameMgr))
        gameMgr->SetGameState(GameStateType::ChangePlayer, true);
    else if (Computed(side))
        OnSend_N_MATCH_STATUS(MatchStatus::ChangePlayerComplete);
}

} // namespace Match
