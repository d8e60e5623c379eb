#pragma once
// Match::PlayerAttribute: the match values of one player's card: stats and pitch stats with the
// condition bonus and the stamina penalty, the ratios written into the actor's attribute table,
// and the weighted random pitch, course and target of computer pitching.
#include "engine/core/Vector2.h"
#include "mechanism/ActorAttribute.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerStat.h"

#include <array>
#include <cstdint>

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
    static bool Keep(Derived& part, const std::array<float, 4>& inputs);

    Derived batterPart;
    Derived runnerPart;
    Derived defenderPart;
};

} // namespace Match
