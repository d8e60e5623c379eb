#pragma once
// Match::GameKeeper: the match progress kept for the server in the computer matches whose
// progress the server keeps. Record reports arrive as current values per side, card and counter;
// the keeper holds the latest value of each.
#include "match/ChangeData.h"
#include "match/FieldType.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "net/GameKeeperPlace.h"

#include "net/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Match {

class GameManager;

class GameKeeper {
public:
    template <class Type>
    class Entry {
    public:
        int32_t cardUID = 0;
        int32_t cardTID = 0;
        Type type{};
        int32_t value = 0;
    };

    // Which cards and counters one list may hold: a bit per hash of card and counter, set for
    // each entry of the first `covered` entries. A clear bit means the list holds no such entry,
    // so a new one is added without a search. A list whose size is not `covered` (cleared, or
    // added to other than by the keeper) has its bits worked out again at the next keep.
    class EntryFilter {
    public:
        void Clear() {
            bits.fill(0);
            covered = 0;
            unique = true;
        }

        std::array<uint64_t, 16> bits{};
        size_t covered = 0;
        // The covered entries hold each card and counter once.
        bool unique = true;
    };

    // The kept records of one side.
    class TeamData {
    public:
        void Clear() {
            batters.clear();
            pitchers.clear();
            streaks.clear();
            batterFilter.Clear();
            pitcherFilter.Clear();
            streakFilter.Clear();
        }

        std::vector<Entry<BatterRecord::Type>> batters;
        std::vector<Entry<PitcherRecord::Type>> pitchers;
        // Each value is the packed streak word.
        std::vector<Entry<StreakRecord::Type>> streaks;
        EntryFilter batterFilter;
        EntryFilter pitcherFilter;
        EntryFilter streakFilter;
    };

    using dgOnSend = std::function<Net::Result()>;
    using dgOnSendPlayerChange = std::function<Net::Result(FieldType, const std::vector<ChangeData>&)>;

    explicit GameKeeper(GameManager* manager) : gameMgr(manager) {}

    // Drops the kept data and unbinds every hook.
    void Clear();
    // Clears both sides' kept turn data; the current situation count counts as sent.
    void Reset();

    // Report through the bound hook; without one nothing is sent and the result is OK.
    static Net::Result OnSend_INGAME_TURNEND();
    static Net::Result OnSend_INGAME_GAMEEND();
    static Net::Result OnSend_INGAME_PLAYTYPE();
    // Holds the inning change while a sent report is answered; failure without a hook.
    static Net::Result OnSend_INGAME_INNING_CHANGE();
    static bool IsPauseInningChange() { return pauseInningChange; }
    static void UnPauseInningChange() { pauseInningChange = false; }
    // OK without sending when no hook is bound.
    static Net::Result OnSend_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas);
    static void UnbindHooks();

    // The side whose user id matches keeps the value of that card and counter; nothing happens
    // when neither side matches.
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value);
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value);
    void AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value);
    // The same, first trying the place where that counter was kept at the reporter's last report
    // of it; the place is set to where it is kept now.
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value,
                   GameKeeperPlace& place);
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value,
                   GameKeeperPlace& place);
    void AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value, GameKeeperPlace& place);

    // The kept data of the side with that user id; none when neither matches.
    TeamData* FindTeamData(int32_t userID);

    GameManager* gameMgr = nullptr;
    TeamData awayData;
    TeamData homeData;
    // The number of situation log entries already reported.
    int sentSituationCount = 0;

    static inline dgOnSend onSendTurnEnd;
    static inline dgOnSend onSendGameEnd;
    static inline dgOnSend onSendInningChange;
    static inline dgOnSend onSendPlayType;
    static inline dgOnSendPlayerChange onSendPlayerChange;

private:
    static inline bool pauseInningChange = false;
};

} // namespace Match
