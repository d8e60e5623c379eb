#pragma once
// Match::PlayerAttribute: the match values of one player's card: stats and pitch stats with the
// condition bonus and the stamina penalty, the ratios written into the actor's attribute table,
// and the weighted random pitch, course and target of computer pitching.
#include "common/Memo.h"
#include "engine/core/Vector2.h"
#include "mechanism/ActorAttribute.h"
#include "tables/Condition.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerStat.h"

#include <array>
#include <cstdint>
#include <optional>

class PlayerBase;
class PlayerReportPitcherData;

namespace Match {

class Player;

class PlayerAttribute {
public:
    explicit PlayerAttribute(Player* owner);

    // Attaches the actor's attribute table (may be none); the card's scouting row is read again.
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

    // Every part's values into the actor's table. A part whose inputs and tables are those it was
    // last worked out from is copied as kept; nothing is copied into a table that holds them.
    void RefreshAttributes();
    void RefreshAttributes_Batter();
    void RefreshAttributes_Runner();
    void RefreshAttributes_Pitcher();
    void RefreshAttributes_Defender();

    // Part values worked out before, by the inputs (bit for bit) and the tables they came from,
    // for any match player with the same inputs to take as they are. Two slots for each hash keep
    // the last two inputs that met there, the later first.
    class WorkedParts {
    public:
        struct Key {
            uint64_t tables = 0;
            std::array<uint32_t, 4> bits{};
            bool operator==(const Key&) const = default;
        };
        template <size_t N>
        using Slots = std::array<Memo<Key, Vark::Mechanism::ActorAttribute>, N>;
        Slots<256> batter;
        Slots<256> runner;
        Slots<1024> defender;
    };

    // The card's scouting row, with or without an actor: found at the first read after
    // Initialize and again once the table has been loaded or dropped since (a kept pointer would
    // outlive the row); none without a player.
    const PlayerReportPitcherData* reportPitcher() const;
    // The actor's table; not owned.
    Vark::Mechanism::ActorAttribute* actorAttrib() const { return actorAttrib_; }

private:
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
    bool SourcesHeld(const Sources& refreshed) const;

    // The ten match stats follow from the card's layers, the tables, the card and its condition.
    struct StatsKey {
        uint64_t changes = 0;
        uint64_t tables = 0;
        const PlayerBase* card = nullptr;
        ConditionState condition = ConditionState::Max;
        bool operator==(const StatsKey&) const = default;
    };
    // The key of the card now; the card must exist.
    static StatsKey StatsKeyOf(const PlayerBase& card);
    // The ten stats worked out afresh and kept.
    const std::array<float, 10>& ReadStats() const;

    // A part's values follow from its inputs and the play tables alone.
    struct PartKey {
        uint64_t tables = 0;
        std::array<float, 4> inputs{};
        bool operator==(const PartKey&) const = default;
    };
    using Part = Memo<PartKey, Vark::Mechanism::ActorAttribute>;
    // The part's values for these inputs: the kept ones, else worked out by make and kept.
    // A tool player's parts come from the tables alone.
    template <size_t N, class Make>
    const Vark::Mechanism::ActorAttribute& WorkOut(Part& part, WorkedParts::Slots<N> WorkedParts::*shared,
                                                   const std::array<float, 4>& inputs, Make make);
    WorkedParts* SharedParts() const;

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
    // The kept values of every part, or of the defender part, into the actor's table.
    void CopyKept();
    void CopyDefender();

    // The pitch slots follow from the card's pitch row and layers.
    struct PitchKey {
        const PlayerBase* card = nullptr;
        uint64_t changes = 0;
        bool operator==(const PitchKey&) const = default;
    };
    // The scouting row follows from the card and the table's loads.
    struct ReportKey {
        int card = 0;
        uint64_t generation = 0;
        bool operator==(const ReportKey&) const = default;
    };

    Player* player = nullptr;
    std::array<PlayerPitchStat, 5> pitchValue{};
    // The scouting row and the table's generation it was found in; unset until the first read.
    void FindReport() const;
    mutable const PlayerReportPitcherData* reportPitcher_ = nullptr;
    mutable std::optional<uint64_t> reportGeneration_;
    Vark::Mechanism::ActorAttribute* actorAttrib_ = nullptr;

    mutable Memo<StatsKey, std::array<float, 10>> stats;
    // The sources of the last whole refresh, while no part has been worked out since.
    Memo<Sources> refreshed;
    Part batterPart;
    Part runnerPart;
    Part defenderPart;
    Memo<Copied> copied;
    Memo<PitchKey> pitchSlots;
    // A found row only; a missing one is looked up (and logged) every time.
    mutable Memo<ReportKey, const PlayerReportPitcherData*> report;
};

} // namespace Match
