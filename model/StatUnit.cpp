/*
 * Holds a card's ten player stats and five pitch slots, each slot with a pitch id and six values
 * of its own. Writes check their indexes first and ignore a bad one silently, then report through
 * Changed, and the player stat writes also through the onRefresh callback. Pitch writes reach a
 * slot only if it holds a valid pitch, so the pitch ids must be in place, from Build, SetPitches
 * or CopyTo, before pitch values are set.
 */
#include "model/StatUnit.h"

#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"

namespace {

constexpr int kStatCount = 10;
constexpr int kPitchCount = 5;

int StatIndex(PlayerStat type) { return static_cast<int>(type); }

// Guards the array index: an enum value outside 0 to 9 has no place in `stats`.
bool IsStat(PlayerStat type) { return StatIndex(type) >= 0 && StatIndex(type) < kStatCount; }

bool IsPitchStat(PitchStatType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < 6; }

} // namespace

void StatUnit::Set(PlayerStat type, int value) {
    if (!IsStat(type)) return;
    stats[static_cast<size_t>(StatIndex(type))] = value;
    Changed();
    OnRefresh();
}

void StatUnit::Add(PlayerStat type, int value) {
    if (!IsStat(type)) return;
    Set(type, stats[static_cast<size_t>(StatIndex(type))] + value);
    OnRefresh();
}

// Goes through the single-stat Set, so onRefresh runs for each stat in turn, while the later ones
// still hold their old values.
void StatUnit::Set(int value) {
    for (int i = 0; i < kStatCount; ++i) Set(static_cast<PlayerStat>(i), value);
}

void StatUnit::Add(int value) {
    for (int i = 0; i < kStatCount; ++i) Add(static_cast<PlayerStat>(i), value);
}

// Gives -1 for a type outside the ten, where the lookup of a single pitch value gives 0.
int StatUnit::Get(PlayerStat type) const {
    if (!IsStat(type)) return -1;
    return stats[static_cast<size_t>(StatIndex(type))];
}

int StatUnit::CalcStat(PlayerStat statType) { return Get(statType); }

// The pitch type serves directly as the slot number, 0 to 4. An empty slot is treated like a slot
// out of range, so callers need only one null test.
PlayerPitchStat* StatUnit::ValidPitch(PitchType pitchType) {
    int slot = static_cast<int>(pitchType);
    if (slot < 0 || slot >= kPitchCount) return nullptr;
    PlayerPitchStat& pitch = pitchStats[static_cast<size_t>(slot)];
    return pitch.isValid() ? &pitch : nullptr;
}

const PlayerPitchStat* StatUnit::ValidPitch(PitchType pitchType) const {
    // Casting const away is harmless because the lookup only reads, and the result becomes const
    // again on return.
    return const_cast<StatUnit*>(this)->ValidPitch(pitchType);
}

// Fills all six values of the pitch. Changed runs even when the slot is not valid and nothing is
// written.
void StatUnit::Set(PitchType pitchType, int value) {
    Changed();
    if (PlayerPitchStat* pitch = ValidPitch(pitchType)) pitch->stats.fill(value);
}

void StatUnit::Add(PitchType pitchType, int value) {
    Changed();
    if (PlayerPitchStat* pitch = ValidPitch(pitchType))
        for (int& stat : pitch->stats) stat += value;
}

void StatUnit::Set(PitchType pitchType, PitchStatType statType, int value) {
    Changed();
    PlayerPitchStat* pitch = ValidPitch(pitchType);
    if (pitch && IsPitchStat(statType)) pitch->stats[static_cast<size_t>(statType)] = value;
}

void StatUnit::Add(PitchType pitchType, PitchStatType statType, int value) {
    Changed();
    PlayerPitchStat* pitch = ValidPitch(pitchType);
    if (pitch && IsPitchStat(statType)) pitch->stats[static_cast<size_t>(statType)] += value;
}

void StatUnit::Set(PitchStatType statType, int value) {
    if (!IsPitchStat(statType)) return;
    Changed();
    for (PlayerPitchStat& pitch : pitchStats)
        if (pitch.isValid()) {
            pitch.stats[static_cast<size_t>(statType)] = value;
            return;
        }
}

void StatUnit::Add(PitchStatType statType, int value) {
    if (!IsPitchStat(statType)) return;
    Changed();
    for (PlayerPitchStat& pitch : pitchStats)
        if (pitch.isValid()) pitch.stats[static_cast<size_t>(statType)] += value;
}

// Reads the slot without the ValidPitch test, so -1 means only a slot out of range; an empty slot
// gives whatever average() returns for it.
int StatUnit::Get(PitchType pitchType) const {
    int slot = static_cast<int>(pitchType);
    if (slot < 0 || slot >= kPitchCount) return -1;
    return pitchStats[static_cast<size_t>(slot)].average();
}

int StatUnit::Get(PitchType pitchType, PitchStatType statType) const {
    const PlayerPitchStat* pitch = ValidPitch(pitchType);
    if (!pitch || !IsPitchStat(statType)) return 0;
    return pitch->stats[static_cast<size_t>(statType)];
}

int StatUnit::Get(PitchStatType) const {
    int sum = 0;
    int count = 0;
    for (const PlayerPitchStat& pitch : pitchStats) {
        if (!pitch.isValid()) continue;
        for (int stat : pitch.stats) sum += stat;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

void StatUnit::Reset() {
    Changed();
    stats.fill(0);
    for (PlayerPitchStat& pitch : pitchStats) pitch.Reset();
    OnRefresh();
}

// Data flows from the argument into this unit. The callback is not copied: this unit keeps its own
// onRefresh and calls it.
void StatUnit::CopyTo(const StatUnit& statUnit) {
    stats = statUnit.stats;
    pitchStats = statUnit.pitchStats;
    Changed();
    OnRefresh();
}

// Player stats are summed, 60 and 5 giving 65, but the pitches are replaced by the argument's, not
// added. OnRefresh is not called here.
void StatUnit::AddTo(const StatUnit& statUnit) {
    for (size_t i = 0; i < stats.size(); ++i) stats[i] += statUnit.stats[i];
    pitchStats = statUnit.pitchStats;
    Changed();
}

void StatUnit::SetPitches(const std::array<PlayerPitchStat, 5>& pitches) {
    pitchStats = pitches;
    Changed();
}

// The callback is optional; the test keeps an unset one from being called.
void StatUnit::OnRefresh() const {
    if (onRefresh) onRefresh();
}

// The card needs a row in all three tables, but only the ball table supplies data. The other two
// are tested for presence, so the player stats still have to be filled in by the caller.
std::optional<StatUnit> StatUnit::Build(int cardTID) {
    if (!PlayerTBL::GetData(cardTID)) return std::nullopt;
    const PlayerBallStatData* pitches = PlayerBallStatTBL::GetData(cardTID);
    if (!pitches) return std::nullopt;
    if (!PlayerStatTBL::GetData(cardTID)) return std::nullopt;
    std::array<int, kPitchCount> ids{};
    for (int i = 0; i < kPitchCount; ++i) ids[static_cast<size_t>(i)] = pitches->ballStat[static_cast<size_t>(i)].pitchTID;
    return Build(ids);
}

// Needs exactly five ids, one per slot in the given order; the size test comes before the
// indexing. Only the ids are set, not the pitch values.
std::optional<StatUnit> StatUnit::Build(std::span<const int> pitchTIDs) {
    if (pitchTIDs.size() != kPitchCount) return std::nullopt;
    StatUnit unit;
    for (int i = 0; i < kPitchCount; ++i)
        unit.pitchStats[static_cast<size_t>(i)].pitchTID = pitchTIDs[static_cast<size_t>(i)];
    return unit;
}

StatUnit StatUnit::Build() { return StatUnit(); }
