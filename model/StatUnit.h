#pragma once
// StatUnit: one stat layer of a card, ten stats by PlayerStat and five pitches by PitchType, with
// a callback for changes of the ten stats. Every change made through the setters raises one count
// shared by all units, so sums kept over layers can tell that none of them changed.
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerStat.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class StatUnit {
public:
    StatUnit() = default;
    // A copy is detached: it does not take the callback, and assigning a copy keeps the target's.
    StatUnit(const StatUnit& other) : stats(other.stats), pitchStats(other.pitchStats) {}
    StatUnit& operator=(const StatUnit& other) {
        stats = other.stats;
        pitchStats = other.pitchStats;
        Changed();
        return *this;
    }
    StatUnit(StatUnit&& other) noexcept
        : stats(other.stats), pitchStats(other.pitchStats), onRefresh(std::move(other.onRefresh)) {}
    StatUnit& operator=(StatUnit&& other) noexcept {
        stats = other.stats;
        pitchStats = other.pitchStats;
        onRefresh = std::move(other.onRefresh);
        Changed();
        return *this;
    }

    // Stat setters take an index below 10 only; each ends with the refresh callback.
    void Set(PlayerStat type, int value);
    // Set with the sum, then the callback once more.
    void Add(PlayerStat type, int value);
    void Set(int value);
    void Add(int value);
    // -1 for an index of 10 or more.
    int Get(PlayerStat type) const;
    int CalcStat(PlayerStat statType);

    // Pitch setters act on a slot below 5 holding a valid pitch and call no callback.
    void Set(PitchType pitchType, int value);
    void Add(PitchType pitchType, int value);
    void Set(PitchType pitchType, PitchStatType statType, int value);
    void Add(PitchType pitchType, PitchStatType statType, int value);
    // The first valid pitch only.
    void Set(PitchStatType statType, int value);
    // Every valid pitch.
    void Add(PitchStatType statType, int value);
    // -1 for a slot of 5 or more, 0 for an invalid pitch, else its average.
    int Get(PitchType pitchType) const;
    // 0 for a slot out of range or an invalid pitch.
    int Get(PitchType pitchType, PitchStatType statType) const;
    // The sum of all six stats of every valid pitch over their count (0 without one); the stat
    // type is not read.
    int Get(PitchStatType statType) const;

    // Every stat to 0, pitch ids kept, then the callback.
    void Reset();
    // This unit takes the other's stats and pitches as far as both reach, then the callback.
    void CopyTo(const StatUnit& statUnit);
    // The other's ten stats added to this unit's, its pitch ids and pitch stats copied; no callback.
    void AddTo(const StatUnit& statUnit);
    // The five pitch slots replaced; no callback.
    void SetPitches(const std::array<PlayerPitchStat, 5>& pitches);
    void OnRefresh() const;

    // Zero stats and the pitch ids of the card's pitch row; none without its player, pitch or
    // stat row.
    static std::optional<StatUnit> Build(int cardTID);
    // Zero stats with the given pitch ids; none unless exactly five are given.
    static std::optional<StatUnit> Build(std::span<const int> pitchTIDs);
    static StatUnit Build();

    // The count of changes made to any unit through the setters and assignments; it never falls.
    static uint64_t Changes() { return changes.load(std::memory_order_relaxed); }
    // Raises the count; for holders of units that change them in other ways (adding or dropping
    // a layer).
    static void Changed() { changes.fetch_add(1, std::memory_order_relaxed); }

    // Write them through the setters, which raise the count of changes.
    std::array<int, 10> stats{};
    std::array<PlayerPitchStat, 5> pitchStats{};
    std::function<void()> onRefresh;

private:
    static inline std::atomic<uint64_t> changes{0};

    PlayerPitchStat* ValidPitch(PitchType pitchType);
    const PlayerPitchStat* ValidPitch(PitchType pitchType) const;
};
