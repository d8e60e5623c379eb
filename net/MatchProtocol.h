#pragma once
// Match::MatchProtocol: the match's end of the match-server link. Senders turn the live match into
// notices for the side this client computes; handlers read the server's events whole, check every
// value and only then apply them to the match.
#include "match/changes/ChangeData.h"
#include "match/game/FieldType.h"
#include "match/game/GameStateType.h"
#include "match/game/MatchPlayerStatus.h"
#include "match/game/MatchStatus.h"
#include "match/live/InningType.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"

#include <cstdint>
#include <string>
#include <vector>

class UserPlayPattern;

namespace Match {

class GameManager;

class MatchProtocol : public Vark::Mechanism::CallBackManager::Sender {
public:
    // One message handed to the network layer: its id, its name, its body and whether it goes
    // ciphered.
    class Message {
    public:
        int32_t id = 0;
        std::string name;
        std::vector<uint8_t> body;
        bool aes = false;
    };

    explicit MatchProtocol(GameManager* gameMgr) : gameMgr(gameMgr) {}

    // ---- phases ----
    void OnSend_N_MATCH_STATUS(MatchStatus status);
    void OnSend_N_PLAYER_STATUS(MatchPlayerStatus status);

    // ---- pitch cycle ----
    void OnSend_N_MATCH_SWITCH_DEFFORM();
    void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    void OnSend_N_MATCH_BUNT();
    void OnSend_N_MATCH_SWING();
    void OnSend_N_MATCH_HIT();
    void OnSend_N_MATCH_THROWEND();
    void OnSend_N_MATCH_BALL_COUNT(bool decreaseStamina);

    // ---- play sync, from the side that decides it, in the game states in which the peer
    // applies it; otherwise "Send failed - Game Status : " and the state ----
    void OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION role);
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vark::Mechanism::OChangeToBaseInfo Info) override;
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Vark::Mechanism::DRunToBaseInfo& Info) override;
    void OnSend_N_MATCH_DEFENDER_THROW(Vark::Mechanism::DThrowInfo& Info,
                                      Vark::Mechanism::DThrowCatchInfo& catchInfo) override;
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Vark::Mechanism::DThrowRoundingInfo Info) override;
    void OnSend_N_MATCH_TAG(Vark::Mechanism::DTagInfo& Info, Vark::Mechanism::BASE_TAG_TYPE tagType) override;
    void OnSend_N_MATCH_FORMATION_BEHAV(Vark::Mechanism::DFieldFormationBehaviour& behav) override;
    // The judge's verdicts on a runner; ePP_RUNNER_TOTAL when there is none to judge.
    void OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer, bool bOut);
    void OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer, bool bOut);

    // ---- turn end, time-outs and substitutions ----
    void OnSend_N_MATCH_SITUATION();
    void OnSend_N_MATCH_PLAYPATTERN(const UserPlayPattern* pattern);
    void OnSend_N_MATCH_EMOTICON(int emoticonID, bool isAttackTeam);
    void OnSend_N_MATCH_DEFENDER_ERROR(int errorCardTID);
    void OnSend_N_MATCH_PAUSE(bool pause, bool bAway, bool bDecease);
    void OnSend_N_MATCH_PLAYER_CHANGE(bool bAway, const std::vector<ChangeData>& lstDatas);

    // ---- the requests of the server-kept computer matches ----
    Net::Result OnSend_R_MATCH_INGAME_INNING_CHANGE();
    Net::Result OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas);
    Net::Result OnSend_N_MATCH_INGAME_TURNEND();

    // ---- receiving ----
    // Hands a message of the match-server link to its handler; false for an id handled elsewhere.
    bool OnRecvMessageAx(int32_t pType, Net::PacketRead& reader);

    void Recv_E_PLAYER_STATUS(Net::PacketRead& reader);
    void Recv_E_MATCH_STATUS(Net::PacketRead& reader);
    void Recv_E_MATCH_INFO(Net::PacketRead& reader);
    void Recv_E_BM_USER_OUT(Net::PacketRead& reader);

    void Recv_E_MATCH_BATTER_ADMISSION(Net::PacketRead& reader);
    void Recv_E_MATCH_RUNNER_INFO(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead& reader);
    void Recv_E_MATCH_THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_BUNT(Net::PacketRead& reader);
    void Recv_E_MATCH_SWING(Net::PacketRead& reader);
    void Recv_E_MATCH_HIT(Net::PacketRead& reader);
    void Recv_E_MATCH_THROWEND(Net::PacketRead& reader);
    void Recv_E_MATCH_BALL_COUNT(Net::PacketRead& reader);

    // The peer's play-sync messages: in a refused game state "... failed - Game Status : " and
    // the state, and the body is dropped.
    void Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader);
    void Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead& reader);
    void Recv_E_MATCH_TAG(Net::PacketRead& reader);
    void Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader);

    void Recv_E_MATCH_GAME_SCORE(Net::PacketRead& reader);
    void Recv_E_MATCH_INNING_CHANGE(Net::PacketRead& reader);
    void Recv_E_MATCH_SITUATION(Net::PacketRead& reader);
    void Recv_E_MATCH_EMOTICON(Net::PacketRead& reader);

    void Recv_E_MATCH_PAUSE(Net::PacketRead& reader);
    void Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead& reader);
    void Recv_E_MATCH_TEAM_ADJUST(Net::PacketRead& reader);

    Net::Result OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    Net::Result OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);
    void Recv_E_VERSUS_BUFF_SYNC(Net::PacketRead& reader);

    // This client computes the batting side, the fielding side (network games only).
    bool isAttackControl() const;
    bool isDefenseControl() const;

    // The messages handed over, in order.
    std::vector<Message> sent;
    // The match it speaks for, not owned.
    GameManager* gameMgr = nullptr;

protected:
    void Send(int32_t id, const char* name, Net::PacketWriter& pw, bool aes = false);
    void Send(int32_t id, const char* name, std::vector<uint8_t> body, bool aes = false);
    // The game states in which the peer applies a play-sync message of this id; both ends use
    // the same set.
    static bool PlaySyncState(int32_t id, GameStateType state);
    bool CanSend(int32_t id, bool defence, const char* failLine) const;
    // One line naming the message and why its body was refused; nothing of it is applied.
    static void Refuse(const char* name, const char* reason);

private:
    // ControlEnd goes back to Control; false (logged) when the state refuses the message.
    bool AcceptPlaySync(int32_t id, const char* failLine);
    // The judge's verdict on a runner: runner index, fielder of a throwing error, out.
    void SendVerdict(int32_t id, const char* name, E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                     bool bOut);
    // The verdict of E_MATCH_DEFENDER_BASE_REACH and E_MATCH_DEFENDER_BASE_TAG.
    void ApplyVerdict(Net::PacketRead& reader);
    // The half inning the server reports, when it differs from the local one.
    void FollowHalfInning(InningType type);

public:
    // ---- the settled pitch's line, "[SYNC] pitch ..." ----
    // A throw starts a pitch or a pick-off; the count event settles it and keeps its kind.
    void NoteSyncThrow() {
        ++syncThrows;
        syncFielders.clear();
    }
    // The pitch's play has ended here: a foul's or a ball in play's line holds the fielders as
    // they stand now, its first end. Both clients end it at the same time of the play, which the
    // replaying one started when the swing came, a few frames after the contact.
    void NoteSyncPlayEnd();
    void NoteSyncSettled();
    // At the next preparation, the inning change and the end: one line for a pitch settled since
    // the last line, else none.
    void LogSync();
    // The line of the match as this client holds it, for the pitch of that number and its kind.
    std::string SyncLine(int pitch, const std::string& kind) const;

private:
    int syncThrows = 0;
    bool syncPending = false;
    std::string syncKind;
    std::string syncFielders;
};

} // namespace Match
