#pragma once
// Match::GameKeeper: the match progress kept for the server in the computer matches whose
// progress the server keeps. Record reports arrive as current values per side, card and counter;
// the keeper holds the latest value of each.
#include "common/Memo.h"
#include "match/changes/ChangeData.h"
#include "match/game/FieldType.h"
#include "match/live/InningType.h"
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
class GameSituationInfo;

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

    // One side's kept records of one kind. The entries are written only through the list, and
    // every change to which cards and counters it holds moves its revision on, so what is worked
    // out of them is kept by revision.
    template <class Type>
    class EntryList {
    public:
        const std::vector<Entry<Type>>& entries() const { return entries_; }
        size_t size() const { return entries_.size(); }
        bool empty() const { return entries_.empty(); }
        const Entry<Type>& operator[](size_t index) const { return entries_[index]; }
        const Entry<Type>& front() const { return entries_.front(); }
        auto begin() const { return entries_.begin(); }
        auto end() const { return entries_.end(); }
        uint64_t revision() const { return revision_; }

        // Appends the entry as it is, without a search.
        void Add(const Entry<Type>& entry);
        void Clear();
        // The first entry of that card and counter takes the value; without one, a new entry is
        // added. The place, if given, is set to where the value is kept.
        void Keep(int32_t cardUID, int32_t cardTID, Type type, int32_t value, GameKeeperPlace* place);
        // With each card and counter held once, the entry at the place, if it still holds them, is
        // the first one: it takes the value. False, with nothing written, otherwise.
        bool KeepAt(int32_t cardTID, Type type, int32_t value, const GameKeeperPlace& place);

    private:
        // Which cards and counters the list may hold: a bit per hash of card and counter, set for
        // each entry. A clear bit means the list holds no such entry, so a new one is added without
        // a search.
        class Filter {
        public:
            std::array<uint64_t, 16> bits{};
            // The entries hold each card and counter once.
            bool unique = true;
        };
        // The filter of the entries at this revision, worked out again if it is not the kept one.
        Filter& CurrentFilter() {
            Filter* kept = filter_.Find(revision_);
            return kept ? *kept : Refilter();
        }
        Filter& Refilter();
        // The held cards and counters changed; a filter kept up to date is kept at the new revision.
        void Written(bool filterKept) {
            ++revision_;
            if (filterKept) filter_.Keep(revision_);
        }

        std::vector<Entry<Type>> entries_;
        uint64_t revision_ = 0;
        Memo<uint64_t, Filter> filter_;
    };

    class xPlayerValue {
    public:
        int32_t cardTID = 0;
        int32_t statValue = 0;
    };

    // The kept records of one side.
    class TeamData {
    public:
        void Clear() {
            batters.Clear();
            pitchers.Clear();
            streaks.Clear();
            pitcherStamina.clear();
        }

        EntryList<BatterRecord::Type> batters;
        EntryList<PitcherRecord::Type> pitchers;
        // Each value is the packed streak word.
        EntryList<StreakRecord::Type> streaks;
        // Pitcher stamina by card; only AddPitcherStamina fills it, and nothing of the match calls it.
        std::vector<xPlayerValue> pitcherStamina;
    };

    // A runner's card and the card of the pitcher charged with him; (0, 0) for none.
    class xRunnerData {
    public:
        int32_t cardTID = 0;
        int32_t pitcherTID = 0;
    };

    using dgOnSend = std::function<Net::Result()>;
    using dgOnSendPlayerChange = std::function<Net::Result(FieldType, const std::vector<ChangeData>&)>;
    using dgOnRecv = std::function<Net::Result(Net::PacketRead&)>;

    explicit GameKeeper(GameManager* manager) : gameMgr(manager) {}

    // Drops the kept data and unbinds every hook.
    void Clear();
    // Clears both sides' kept turn data; the current situation count counts as sent.
    void Reset();
    // Only the current situation count counts as sent; the kept data stays.
    void ResetSimul();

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
    // The answers through their hooks; OK without one (nothing binds them).
    static Net::Result OnRecv_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    static Net::Result OnRecv_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);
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
    // The side whose user id matches keeps the card's stamina value, as a record value is kept.
    void AddPitcherStamina(int32_t userID, int32_t cardTID, int32_t value);

    // The kept data of the side with that user id; none when neither matches.
    TeamData* FindTeamData(int32_t userID);

    // ---- the live values a report carries, read from the match (0 without one) ----
    int playInning() const;
    InningType playInningType() const;
    // Runs of the half inning being played.
    int playInningScore() const;
    int outCount() const;
    int strikeCount() const;
    int ballCount() const;
    // The fielding side's current pitcher: his used stamina and his pitch count.
    float pitcherStamina() const;
    int pitchCount() const;
    // The batting side's current batting order.
    int batterIndex() const;
    // The runner on base 1 to 3; a runner without a charged pitcher is (0, 0), logged.
    xRunnerData GetRunnerData(int base) const;
    int winPitcherID() const;
    int losePitcherID() const;
    int savePitcherID() const;
    // Situations logged and not yet reported; the i-th of them, none past the log.
    int situationCount() const;
    const GameSituationInfo* GetSituation(int index) const;
    // The home side's data when the home team is the user's, else the away side's.
    const TeamData& userTeamData() const;
    // The user side's pitcher stamina values; nothing of the match fills them.
    const std::vector<xPlayerValue>& userPitcherStamina() const { return userTeamData().pitcherStamina; }

    // The development log of a report and of an inning-change request.
    void LOG_GameTurnEnd() const;
    void LOG_GameRecords() const;
    void LOG_GameSituations() const;
    void LOG_GameInningChange() const;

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
    static inline dgOnRecv onRecvInningChange;
    static inline dgOnRecv onRecvPlayerChange;

private:
    static inline bool pauseInningChange = false;
};

} // namespace Match
