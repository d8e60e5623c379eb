#pragma once
// Match::MatchProtocol: the match-server messages of one match. Each sender checks who computes
// the side it reports and records the message it hands to the network layer.
#include "match/changes/ChangeData.h"
#include "match/game/FieldType.h"
#include "match/game/GameStateType.h"
#include "match/game/MatchPlayerStatus.h"
#include "match/game/MatchStatus.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "net/PacketRead.h"
#include "net/Result.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class UserPlayPattern;

namespace Match {

class GameManager;

class MatchProtocol : public Vark::Mechanism::CallBackManager::Sender {
public:
    using Value = std::variant<int64_t, double, bool>;

    // One message handed to the network layer: its number (0 for a request by name), its name
    // and its values in order.
    class Message {
    public:
        int32_t id = 0;
        std::string name;
        std::vector<Value> values;
        // A play-sync message's body, as laid out for the peer.
        std::vector<uint8_t> body;
    };

    explicit MatchProtocol(GameManager* gameMgr) : gameMgr(gameMgr) {}

    void OnSend_N_MATCH_STATUS(MatchStatus status);
    void OnSend_N_PLAYER_STATUS(MatchPlayerStatus status);
    void OnSend_N_MATCH_PAUSE(bool pause, bool bAway, bool bDecease);
    void OnSend_N_MATCH_PLAYER_CHANGE(bool bAway, const std::vector<ChangeData>& lstDatas);
    void OnSend_N_MATCH_SWING();
    void OnSend_N_MATCH_BUNT();
    void OnSend_N_MATCH_BALL_COUNT(bool flag);
    void OnSend_N_MATCH_HIT();
    void OnSend_N_MATCH_PLAYPATTERN(const UserPlayPattern* pattern);
    void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    void OnSend_N_MATCH_SITUATION();
    void OnSend_N_MATCH_SWITCH_DEFFORM();
    void OnSend_N_MATCH_THROWEND();
    // Play sync of a network match, from the side that decides it, in the game states in which
    // the peer applies it; otherwise "Send failed - Game Status : " and the state. The base reach
    // also needs the runner of the role.
    void OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION role);
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vark::Mechanism::OChangeToBaseInfo Info) override;
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Vark::Mechanism::DRunToBaseInfo& Info) override;
    void OnSend_N_MATCH_DEFENDER_THROW(Vark::Mechanism::DThrowInfo& Info,
                                      Vark::Mechanism::DThrowCatchInfo& catchInfo) override;
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Vark::Mechanism::DThrowRoundingInfo Info) override;
    void OnSend_N_MATCH_TAG(Vark::Mechanism::DTagInfo& Info, Vark::Mechanism::BASE_TAG_TYPE tagType) override;
    void OnSend_N_MATCH_FORMATION_BEHAV(Vark::Mechanism::DFieldFormationBehaviour& behav) override;
    // The judgement messages of the match protocol itself.
    void OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role);
    void OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION errorPlayer, bool bOut);

    // The requests of the server-kept computer matches.
    Net::Result OnSend_R_MATCH_INGAME_INNING_CHANGE();
    Net::Result OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas);
    Net::Result OnSend_N_MATCH_INGAME_TURNEND();

    // The messages handed over, in order.
    std::vector<Message> sent;
    // The match it speaks for, not owned.
    GameManager* gameMgr = nullptr;

protected:
    void Send(int32_t id, std::string name, std::vector<Value> values);
    // This client computes the offence, the defence.
    bool IsAttackControl() const;
    bool IsDefenseControl() const;
    bool CanSendPlaySync() const;
    // The game states in which the peer applies a play-sync message of this id; both ends use
    // the same set.
    static bool PlaySyncState(int32_t id, GameStateType state);
    bool CanSend(int32_t id, bool defence, const char* failLine) const;
    void SendBody(int32_t id, std::string name, std::vector<uint8_t> body);

public:
    // ---- the match server's events (values as received, checked before use) ----
    // The phase the server announces becomes the live phase; a phase that starts a state moves
    // the match there at once.
    void OnRecv_N_MATCH_STATUS(int status);
    // The status of a side's user and whether this client is the main client. A side whose user
    // left or watches is played by the computer.
    void OnRecv_N_PLAYER_STATUS(int side, int status, bool mainClient);
    // A substitution of either side with the cards on first, second and third.
    void OnRecv_N_MATCH_PLAYER_CHANGE(int side, const std::vector<ChangeData>& lstDatas,
                                      const std::vector<int32_t>& runnerIDs);
    // The peer's play-sync messages: in a refused game state "... failed - Game Status : " and
    // the state, and the body is dropped.
    void Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader);
    void Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_TAG(Net::PacketRead& reader);
    void Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader);
    // Hands a received message to its handler by id; false for an id that is not play sync.
    bool OnRecvPlaySync(int32_t id, Net::PacketRead& reader);

private:
    // ControlEnd goes back to Control; false (logged) when the state refuses the message.
    bool AcceptPlaySync(int32_t id, bool backToControl, const char* failLine);
};

} // namespace Match
