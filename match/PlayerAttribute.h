#pragma once
// Match::PlayerAttribute: the match values of one player's card: stats and pitch stats with the
// condition bonus and the stamina penalty, the ratios written into the actor's attribute table,
// and the weighted random pitch, course and target of computer pitching.
#include "engine/core/Vector2.h"
#include "mechanism/ActorAttribute.h"
#include "tables/Condition.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerStat.h"

#include <array>
#include <cstdint>

class PlayerBase;
class PlayerReportPitcherData;

namespace Match {

class Player;

class PlayerAttribute {
public:
    explicit PlayerAttribute(Player* owner);

    // Re-reads the card's scouting row and attaches the actor's attribute table (may be none).
    void Initialize(Vark::Mechanism::ActorAttribute* attrib);

    // Max gives the global lower stat limit; otherwise the card's stat plus the condition bonus.
    float GetStat(PlayerStat stat) const;
    // The ten stats as GetStat reads them, while the card and its condition let them be kept;
    // none without a card or with a condition outside the five.
    const std::array<float, 10>* KeptStats() const;
    // The DefaultCommon row CONDITION_EFFECT_<state> of the card's condition; 0 with an error line
    // for any other state.
    float GetConditionStatValue() const;
    float GetConditionPitchStatValue(PitchStatType type) const;
    // Max gives the global lower stat limit; otherwise the card's pitch stat plus the condition
    // bonus minus the stamina penalty.
    float GetPitchStat(int pitchTID, PitchStatType type) const;
    // The penalty of the remaining stamina band; 0 unless the actor pitches.
    float GetReduceStatByStamina(PitchStatType type) const;
    float GetAttrib(Vark::Mechanism::ActorAttributeType type) const;

    // Pitch slots.
    int GetPitchTID(PitchType type) const;
    PitchType GetPitchTypeByID(int pitchTID) const;
    PitchType GetFirstPitchType() const;
    int GetFirstPitchTID() const;
    // None, with the error line "Not Exist Pitch : <id>", for a pitch the player lacks.
    const PlayerPitchStat* GetPitch(int pitchTID) const;
    const PlayerPitchStat* GetPitch(PitchType type) const;
    const std::array<PlayerPitchStat, 5>& PitchStat() const { return pitchValue; }

    // Weighted draws over the scouting row.
    int GetRandomPitchTID() const;
    int GetRandomPitchCourse() const;
    // A point in a ninth of the strike zone: the middle course with penalty, else a random one.
    engine::Vector2 GetRandomPitchPos(bool penalty) const;
    PitchType GetRandomPitchType() const;

    void RefreshAttributes();
    // Part values worked out once are reused by any player (on this thread) with the same inputs
    // while the tables hold. While not shared, every part is worked out from the tables and
    // nothing is kept for others.
    static void ShareWorkedParts(bool shared);
    void RefreshAttributes_Batter();
    void RefreshAttributes_Runner();
    void RefreshAttributes_Pitcher();
    void RefreshAttributes_Defender();

    Player* player = nullptr;
    std::array<PlayerPitchStat, 5> pitchValue{};
    const PlayerReportPitcherData* reportPitcher = nullptr;
    // The actor's table; not owned.
    Vark::Mechanism::ActorAttribute* actorAttrib = nullptr;

private:
    // The values one part of the refresh wrote last, from the inputs they came from. The values
    // follow from the inputs and the play tables alone, so while those stay the part only copies
    // them into the actor's table.
    struct Derived {
        bool valid = false;
        uint64_t tables = 0;
        std::array<float, 4> inputs{};
        Vark::Mechanism::ActorAttribute values;
    };
    // True when the kept values of the part came from these inputs; otherwise the part is
    // marked for these inputs and its values must be worked out again.
    bool Keep(Derived& part, const std::array<float, 4>& inputs);
    // What every part's inputs follow from: the card's layers, the tables, the card, its
    // condition, the position played and the aptitudes read.
    struct Sources {
        uint64_t changes = 0;
        uint64_t tables = 0;
        const PlayerBase* card = nullptr;
        ConditionState condition = ConditionState::Max;
        PlayerPosition position = PlayerPosition::Max;
        int aptitude = 0;
        int catcherAptitude = 0;
        bool operator==(const Sources&) const = default;
    };
    // The sources now; false when they cannot be kept (no card, an unknown condition).
    bool ReadSources(Sources& into) const;
    // The sources now equal those of the last whole refresh.
    bool SourcesHeld() const;

    // The ten match stats as of one count of card layer changes, one table generation, one card
    // and one condition.
    struct Stats {
        bool valid = false;
        uint64_t changes = 0;
        uint64_t tables = 0;
        const PlayerBase* card = nullptr;
        ConditionState condition = ConditionState::Max;
        std::array<float, 10> values{};
    };
    // The ten stats worked out afresh.
    void ReadStats(Stats& into) const;
    // The kept values of every part, or of the defender part, into the actor's table.
    void CopyKept();
    void CopyDefender();

    mutable Stats stats;
    // The sources of the last whole refresh, while no part has been worked out since.
    Sources refreshed;
    bool refreshedValid = false;
    Derived batterPart;
    Derived runnerPart;
    Derived defenderPart;
    // The table the kept values were last copied into, its version after the copy and the
    // parts' versions copied.
    struct Copied {
        const Vark::Mechanism::ActorAttribute* table = nullptr;
        uint64_t to = 0;
        uint64_t batter = 0;
        uint64_t runner = 0;
        uint64_t defender = 0;
        bool operator==(const Copied&) const = default;
    };
    Copied copied;
    // The card and the table generation reportPitcher was found at.
    int reportCard = 0;
    uint64_t reportGeneration = 0;
    // The card and the count of layer changes the pitch slots were last copied at.
    const PlayerBase* pitchCard = nullptr;
    uint64_t pitchChanges = 0;
    bool pitchValid = false;
};

} // namespace Match
