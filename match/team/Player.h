#pragma once
// Match::Player: one card taking part in one match. It wraps the card and adds what exists only
// during the match: the card's lineup entry, the binding to its actor and figure, the stamina
// spent, the pitch count, the pitch usage and the in-match recorder. A card with a batter and a
// pitcher slot is one Player standing in both arrays of its Match::Team.
#include "common/Memo.h"
#include "engine/core/Vector3.h"
#include "match/live/CarelessPitchType.h"
#include "match/team/LineupData.h"
#include "match/team/PlayerAttribute.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "model/PitchUseRate.h"
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class BatterRecord;
class PitcherRecord;
class PlayerAnimation;
class PlayerBase;
class PlayerObject;
class TotalRecord;
class RealRecord;

namespace Vark::Mechanism {
class Actor;
}

namespace Match {

class GameManager;
class PlayerRecorder;

class Player {
public:
    // Switches the card's in-match stat layer on and takes its used stamina and lineup slots.
    // Unless bTool, the running match's game manager is kept.
    Player(std::shared_ptr<PlayerBase> playerBase, bool bTool);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new lineup entry from the card's current slots.
    void ResetLineupData();
    // Binds the player to its actor; false without one. A headless actor gets no figure.
    bool Initialize(bool bLeft, std::shared_ptr<Vark::Mechanism::Actor> actor, bool isTool);
    // As Initialize with the actor the player already holds; false without one.
    bool Rebind(bool bLeft, bool isTool);
    void InitAttribute(Vark::Mechanism::ActorAttribute* actorAttrib);
    void SetPlayerDefault();
    void Destroy();
    void Update() {}
    // Re-places the figure's foot marks unless the actor plays a fielder role.
    void LateUpdate();

    // ---- card ----
    std::string name() const;
    // The card's player table id; 0 without a card.
    int uniqueId() const;
    int cardTID() const;
    int teamTID() const;
    bool isAwayTeam() const { return !isHomeTeam; }

    // ---- actor ----
    bool isPitcher() const;
    bool isBatter() const;
    E_PLAYER_POSITION actorPosition() const;
    void SetActorPosition(E_PLAYER_POSITION role);
    bool isActorSetupDone() const;
    bool isActorSetupBatter() const;
    // Hands the batter actor's runner brain to the mechanics as the current runner.
    void SetupActorBatter();
    // The world position of the throwing hand; (0, 1.7, 18.44) without a model or hand.
    engine::Vector3 GetPitchHandPos() const;

    // ---- lineup ----
    // The pitcher position and index when the actor pitches or the entry holds a pitching
    // position, else the batter position and index.
    PlayerPosition position() const;
    int slotIndex() const;
    // Both at once: the pitcher slot and position while pitching, else the batter's.
    void LineupPlace(PlayerPosition& where, int& index) const;
    // Max and -1 without a lineup entry; the setters then do nothing.
    PlayerPosition batterPos() const { return lineupData ? lineupData->batter_pos : PlayerPosition::Max; }
    void batterPos(PlayerPosition value) {
        if (lineupData) lineupData->batter_pos = value;
    }
    int batterIdx() const { return lineupData ? lineupData->batter_idx : -1; }
    void batterIdx(int value) {
        if (lineupData) lineupData->batter_idx = value;
    }
    PlayerPosition pitcherPos() const { return lineupData ? lineupData->pitcher_pos : PlayerPosition::Max; }
    void pitcherPos(PlayerPosition value) {
        if (lineupData) lineupData->pitcher_pos = value;
    }
    int pitcherIdx() const { return lineupData ? lineupData->pitcher_idx : -1; }
    void pitcherIdx(int value) {
        if (lineupData) lineupData->pitcher_idx = value;
    }
    bool isLineupPitcher() const { return lineupData && lineupData->IsPitcherPosition(); }
    bool isLineupSubPlayer() const { return lineupData && lineupData->IsSubPosition(); }
    bool IsSwitchBatter() const;

    // ---- values ----
    // The pitcher overall for a lineup pitcher, else the batter overall, over the stat mask.
    int gameOverall() const;
    int realOverall() const { return 99; }
    float remainStaminaRate() const;
    // Pitch count 0: one real pitch of the match's current pitch; above 0: that many pitches at
    // the middle cost.
    void IncPitchCount(int count);

    // ---- records ----
    BatterRecord* batterRec() const;
    PitcherRecord* pitcherRec() const;
    BatterRecord* sBatterRec() const;
    PitcherRecord* sPitcherRec() const;
    TotalRecord* totalRec() const;
    RealRecord* realRec() const;
    // The recorder exists and the player has not entered the match yet.
    bool isChangable() const;

    // ---- figure ----
    void ActiveErrorMark(CarelessPitchType type);
    void ActivePitchPowerEffect(bool on);
    void ActiveHitPowerEffect(bool on);
    void RefreshShadow();

    std::shared_ptr<Vark::Mechanism::Actor> actor;
    // The match the player plays in; not owned.
    GameManager* gameMgr = nullptr;
    std::shared_ptr<PlayerBase> playerBase;
    std::unique_ptr<PlayerObject> playerObject;
    std::shared_ptr<PlayerAnimation> playerAnimation;
    // Held in place: a match builds some fifty players, and each would be two blocks.
    std::optional<PlayerAttribute> playerAttribute;
    std::unique_ptr<PlayerPitchUseRate> pitchUseRate;
    int uniformTID = 0;
    bool isHomeTeam = false;
    bool isLeftHand = false;
    bool bTool = false;
    std::unique_ptr<LineupData> lineupData;
    float useStaminaTotal = 0.0f;
    float useStaminaInGame = 0.0f;
    int pitchCount = 0;
    // Attached by the game recorder; not owned.
    PlayerRecorder* recorder = nullptr;
    // The hub actor last taken for this player: the hub's generation then, its side and player id.
    struct HubBinding {
        // Compared only, never followed.
        const Vark::Mechanism::Actor* actor = nullptr;
        uint64_t generation = 0;
        bool home = false;
        int playerID = 0;
    };
    HubBinding hubBinding;

private:
    // The stamina bounds of one pitch follow from the role, the physical stat and the tables.
    struct PitchCostKey {
        bool starter = false;
        float phys = 0.0f;
        uint64_t tables = 0;
        bool operator==(const PitchCostKey&) const = default;
    };
    struct PitchCost {
        float lo = 0.0f;
        float hi = 0.0f;
    };
    Memo<PitchCostKey, PitchCost> pitchCost;
};

} // namespace Match
