#pragma once
// RecordManager: the signed-in user's ranking, ranking points and summary records per game type,
// as the game server reports them.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "model/UserRecord.h"

#include <array>
#include <cstdint>
#include <memory>

class RecordManager : public Singleton<RecordManager> {
    friend class Singleton<RecordManager>;

public:
    ENGINE_ENUM_IN_CLASS(GameType, int, (BasicMode, 0), (RankingBattle_Simul, 1), (RankingBattle_Network, 2),
                         (Max, 3))
    static constexpr int kGameTypeCount = static_cast<int>(GameType::Max);

    // Ranking and points 0, new records of the three game types, every value 0.
    void Initialize();
    void ResetRecords();
    void Destroy() {}

    // None before Initialize and for a type outside the three.
    UserRecord* GetRecordByGameType(GameType type);

    void SetRanking(int value) { ranking = value; }
    void SetRankingPoint(int value) { rankingPoint = value; }

    // Ignored for a game type of 3 or more; creates the game type's record when missing.
    void SetUserRecordByType(uint8_t gameType, int type, float value);
    // The value summed over the three game types, truncated to a whole number.
    float GetTotalWin(int type);

    int ranking = 0;
    int rankingPoint = 0;
    std::array<std::unique_ptr<UserRecord>, kGameTypeCount> userRecord;

private:
    RecordManager() = default;
};
