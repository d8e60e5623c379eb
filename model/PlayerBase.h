#pragma once
// PlayerBase: one player card. It joins the card's table rows (player, stats, pitches, real
// season, position aptitudes) with its own state: unique id, lineup slot and position, stat
// layers, condition, skills, level and rank, used stamina and lock.
//
// The stats live in layers (Status): the table values under key Table, the server's level-up,
// rank-up, equipment and team-deck bonuses under the StatusCategory keys, in-match additions
// under AddInGame. A stat read sums the layers a mask selects and raises the sum to the lower
// stat limit; overall and power are cached until a layer changes.
#include "common/Bit32Flag.h"
#include "engine/core/Enum.h"
#include "model/EquipUnit.h"
#include "model/GameTotalRecord.h"
#include "model/RealRecord.h"
#include "model/StatUnit.h"
#include "tables/Condition.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/TableManager.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class PlayerBase {
public:
    ENGINE_ENUM_IN_CLASS(StatusCategory, int, (LevelUp, 0), (RankUp, 1), (Equip, 2), (TeamDeck, 3), (Max, 4))

    // The stat layers of one card by key, and the cached overall and power.
    class Status {
    public:
        static constexpr int Table = 30;
        static constexpr int AddInGame = 31;

        explicit Status(int cardTID) : cardTID(cardTID) {}
        Status(const Status&) = delete;
        Status& operator=(const Status&) = delete;

        // Creates the layer unless the key has one; the key then counts for stat reads, and for
        // overall and power when bOver is set.
        void Add(int key, bool bOver);
        // The same for several keys, with one look-up of the card's rows for all new layers.
        void Add(std::span<const int> keys, bool bOver);
        // The key stops counting for overall and power; the layer and its stat-read bit stay.
        void Remove(int key);
        // The layer under the key; none without one.
        StatUnit* Item(int idx);
        const StatUnit* Item(int idx) const;

        // The sum over the layers the mask selects, raised to the lower stat limit.
        int GetStat(PlayerStat statType, Bit32Flag flag) const;
        int GetStat(PitchType pitchType, Bit32Flag flag) const;
        int GetStat(PitchType pitchType, PitchStatType statType, Bit32Flag flag) const;
        // The six stats of the pitch in one pass over the layers.
        std::array<int, 6> GetStats(PitchType pitchType, Bit32Flag flag) const;
        // The ten stats of the mask from one read of the sums, each raised to the lower limit
        // (each as GetStat reads it).
        std::array<int, 10> StatsOf(Bit32Flag flag) const;

        // Cached; recomputed when stale, read with another mask than the last, or after the
        // tables (the card's row, the weights, the stat limits) were loaded again.
        int GetBatterOverall(Bit32Flag flag);
        int GetPitcherOverall(Bit32Flag flag);
        int GetBatterPower(Bit32Flag flag);
        int GetPitcherPower(Bit32Flag flag);
        void RefreshStatus(Bit32Flag flag);
        // The floor of the weighted sum of the five stats of the card's main position (single
        // precision); the lower stat limit without the player or weights row.
        int CulcOverall(Bit32Flag flag) const;
        // Raises to the lower stat limit only.
        static int LimitStat(int stat);

        Bit32Flag overallFlag() const { return overFlag; }
        Bit32Flag statusFlag() const { return statFlag; }
        void OnRefresh() { isUpdate = true; }
        // Empties the layers; the masks stay.
        void Clear() {
            dicStatus.clear();
            layers.clear();
            StatUnit::Changed();
        }
        void Destroy() { Clear(); }
        // Asks for the read list's lines ahead of a read (no effect on any value).
        void PrefetchLayers() const { __builtin_prefetch(layers.data()); }

        // Layers come through Add and go through Clear only, so the read list follows them.
        std::map<int, StatUnit> dicStatus;
        int cardTID = 0;
        bool isUpdate = true;
        int pitcherOverall = 0;
        int batterOverall = 0;
        int pitcherPower = 0;
        int batterPower = 0;
        Bit32Flag overFlag;
        Bit32Flag statFlag;
        Bit32Flag adjustFlag;

    private:
        // The raw sums (before the lower limit) of the ten stats and of the six values of each
        // valid pitch over the layers of one mask, as of one count of layer changes.
        struct Sums {
            bool valid = false;
            uint64_t changes = 0;
            Bit32Flag flag;
            std::array<int, 10> stats{};
            std::array<std::array<int, 6>, 5> pitches{};
        };

        bool NeedsRefresh(Bit32Flag flag) const {
            return isUpdate || !adjustFlag.Equals(flag) || tablesAt != TableManager::Generation();
        }
        int OverallOf(const std::array<int, 10>& stats) const;
        // The sums of the mask, summed again only when a layer changed since.
        const Sums& SumsOf(Bit32Flag flag) const;

        // The layers of dicStatus in key order, for the stat sums.
        std::vector<std::pair<int, const StatUnit*>> layers;
        // Two masks are read in turn: the stat mask and the overall mask.
        mutable std::array<Sums, 2> sums;
        mutable size_t nextSums = 0;
        // The tables' generation the cached overall and power were worked out at.
        uint64_t tablesAt = 0;
    };

    // Level and rank; plain stores.
    class Upgrade {
    public:
        void SetCardUpgradeData(uint8_t level, uint8_t rank) {
            cardLevel = level;
            cardRank = rank;
        }
        void SetCardLevel(uint8_t level) { cardLevel = level; }
        void SetCardRank(uint8_t rank) { cardRank = rank; }

        uint8_t cardLevel = 1;
        uint8_t cardRank = 1;
    };

    // The card's skill ids, each at most once.
    class Skills {
    public:
        int skillCount() const { return static_cast<int>(lstPlayerSkill.size()); }
        bool isExistPlayerSkill() const { return !lstPlayerSkill.empty(); }
        void Reset() { lstPlayerSkill.clear(); }
        void AddSkill(int _skillID);
        // 0 for an index out of range.
        int GetSkillIDByIndex(int index) const;
        std::string GetSkillImageNameByIndex(int) const { return {}; }
        std::string GetSkillInfoByIndex(int) const { return {}; }

        std::vector<int> lstPlayerSkill;
    };

    // Used stamina, kept within 0 and the pitcher's limit, and the accumulated fatigue.
    class Stamina {
    public:
        void Calc(float pitchLimitStat, int curUseStamina, int accFatigue);
        float useStamina() const { return _useStamina; }
        float accFatigue() const { return _accFatigue; }

        float _useStamina = 0.0f;
        float _accFatigue = 0.0f;
    };

    // Six equipment slots. Operations on a missing or empty array give their empty result.
    class Equipment {
    public:
        static constexpr int SlotCount = 6;

        Equipment();
        void OnDestroy();

        int count() const { return static_cast<int>(equips.size()); }
        bool isValid() const { return !equips.empty(); }
        int equipCount() const { return GetEquipCount(); }
        int GetEquipCount() const;
        // None for a slot out of range.
        EquipUnit* GetEquipment(int slotID) const;
        // The slots holding equipment, in slot order.
        std::vector<EquipUnit*> GetEquipmentList() const;
        const PlayerEquipData* GetPlayerEquipData(int equipID) const;
        // False for id 0, a slot out of range or an id the equipment list lacks.
        bool Equip(int slotIDx, int equipID);
        // The slot's equipment id (0 when empty or out of range); the slot is emptied.
        int UnEquip(int slotID);
        // True only when the slot has no unit.
        bool IsEmpty(int slotID) const;
        // -1 for types without a slot.
        static int ConvertTypeToIndex(EquipType equipType);
        // The first bonus of each equipped row, where it is on the stat.
        int GetStatValue(PlayerStat stat) const;

        std::vector<std::unique_ptr<EquipUnit>> equips;
    };

    PlayerBase(int uniqueID, const PlayerData& playerData);
    // Looks the player row up first; a card without a row answers the defaults.
    PlayerBase(int uniqueID, int cardTID);

    // Card identity; defaults (0, Max, TOTAL, empty text) without a player row.
    int cardTID() const { return playerData ? playerData->cardTID : 0; }
    // Applies the player row of the id; the Status keeps its card id.
    void cardTID(int value) { SetPlayerData(value); }
    int cardKindTID() const { return playerData ? playerData->cardKindTID : 0; }
    int cardTitleTID() const { return playerData ? playerData->cardTitleTID : 0; }
    int playerTID() const { return playerData ? playerData->playerTID : 0; }
    int year() const { return playerData ? playerData->year : 0; }
    int teamGroupTID() const { return playerData ? playerData->teamGroupTID : 0; }
    PlayerPosition mainPosition() const { return playerData ? playerData->mainposition : PlayerPosition::Max; }
    PlayerHand playerHand() const { return playerData ? playerData->hithand : PlayerHand::TOTAL; }
    PlayerHand batterHand() const { return playerHand(); }
    PlayerPitcherHand pitcherHand() const {
        return playerData ? playerData->throwhand : PlayerPitcherHand::TOTAL;
    }
    std::string name() const { return playerData ? playerData->name() : std::string(); }
    std::string fullName() const { return playerData ? playerData->fullName() : std::string(); }
    std::string backName() const { return playerData ? playerData->uniformBackName() : std::string(); }
    // The game total record's batter and pitcher records; none without them.
    std::shared_ptr<BatterRecord> batterRec() const;
    std::shared_ptr<PitcherRecord> pitcherRec() const;
    // Main position P, SP, RP or CP.
    bool isPitcher() const { return IsPitcher(); }
    bool IsPitcher() const;

    // Hands: a pitcher throws left from an L_ slot, anyone else when the hit hand is LTRH or LTLH.
    bool isLeftThrowHand() const { return IsLeftThrowHand(isPitcher()); }
    bool IsLeftThrowHand(bool bPitcher) const;
    // Hit hand RTRH or LTRH.
    bool isLeftHit() const { return IsLeftHit(); }
    bool IsLeftHit() const;

    // The pitcher pair for a pitcher card, the batter pair otherwise.
    PlayerPosition position() const { return isPitcher() ? pitcherPosition : batterPosition; }
    int slotIndex() const { return isPitcher() ? pitcherIndex : batterIndex; }
    void SetPosition(PlayerPosition position);
    void SetIndex(int index);
    // A pitcher with a slot, a batter in slots 0 to 8.
    bool IsStarter() const;
    // The aptitude at positions P to CP; 0 for DH and anything else.
    int GetPositionStat(PlayerPosition position) const {
        const int index = static_cast<int>(position);
        if (index < static_cast<int>(PlayerPosition::P) || index > static_cast<int>(PlayerPosition::CP)) return 0;
        return positionStat[static_cast<size_t>(index)];
    }
    void SetPositionStat(const std::array<int, 13>& stat) { positionStat = stat; }
    bool IsPanaltyPosition(PlayerPosition position) const;
    bool IsPanaltyPositionEx(PlayerPosition position) const;
    bool IsPlayerablePosition(PlayerPosition pos) const;
    bool IsMainPos(PlayerPosition pos) const { return pos == mainPosition(); }
    // In any roster, or in that roster.
    bool IsIncludeToRoster() const { return rosterNO >= 0; }
    bool IsIncludeToRoster(int roster) const { return rosterNO == roster; }

    // The card's pitch row: 0, Max or false past the last slot.
    int GetPitchTID(PitchType pitchType) const;
    PitchType GetPitchType(int pitchTID) const;
    bool IsValidPitch(PitchType pitchType) const;

    // Stat reads over the layers; statusFlag unless a mask is given.
    int GetStat(PlayerStat statType) const;
    int GetStat(PlayerStat statType, Bit32Flag flag) const;
    int GetPitchAverage(int pitchTID) const;
    int GetPitchAverage(int pitchTID, Bit32Flag flag) const;
    int GetPitchAverage(PitchType pitchType) const;
    int GetPitchAverage(PitchType pitchType, Bit32Flag flag) const;
    int GetPitchStat(int pitchTID, PitchStatType statType) const;
    int GetPitchStat(int pitchTID, PitchStatType statType, Bit32Flag flag) const;
    int GetPitchStat(PitchType pitchType, PitchStatType statType) const;
    int GetPitchStat(PitchType pitchType, PitchStatType statType, Bit32Flag flag) const;
    // The six stats of the pitch by PitchStatType, each as GetPitchStat reads it.
    std::array<int, 6> GetPitchStats(int pitchTID) const;
    // Pitcher or batter power with the overall mask.
    int GetPower(bool isPitcher) const;
    // Pitcher overall for a pitcher card, batter overall otherwise, with the overall mask.
    int overall() const;

    // Layers; none when the card has none under the key.
    StatUnit* baseStatus() const { return Layer(Status::Table); }
    StatUnit* addStatus() const { return Layer(Status::AddInGame); }
    StatUnit* levelUpStatus() const { return Layer(static_cast<int>(StatusCategory::LevelUp)); }
    StatUnit* rankUpStatus() const { return Layer(static_cast<int>(StatusCategory::RankUp)); }
    StatUnit* equipStatus() const { return Layer(static_cast<int>(StatusCategory::Equip)); }
    StatUnit* teamDeckStatus() const { return Layer(static_cast<int>(StatusCategory::TeamDeck)); }
    // The four bonus layers, each counting for the overall.
    void PlayerAddStatInfoInit();
    // These five ignore categories other than the four; PlayerAddStat also ignores a none layer.
    void PlayerAddStat(StatusCategory category, const StatUnit* addStat);
    void SetPlayerAddStat(StatusCategory category, PlayerStat statType, int statValue);
    void AddPlayerAddStat(StatusCategory category, PlayerStat statType, int statValue);
    void ClearPlayerAddStat(StatusCategory category);
    void ClearPlayerAddStatAll();

    // Level and rank from the upgrade object.
    uint8_t playerLevel() const { return playerUpgrade ? playerUpgrade->cardLevel : 0; }
    uint8_t playerRank() const { return playerUpgrade ? playerUpgrade->cardRank : 0; }
    // The stat row's rank range; 0 without one.
    uint8_t rankRange() const { return playerStat ? playerStat->rankRange : 0; }
    // The rank is above half the rank range.
    bool isRankupMax() const;

    // Normal without a condition object.
    ConditionState conditionState() const {
        return condition ? static_cast<ConditionState>(condition->state) : ConditionState::Normal;
    }
    // An id below 1 is logged and still applied.
    void ApplyCondition(int tID, int addCount, int today);
    void SetCondition(ConditionState _state);

    // Stores the row and its card's stat, pitch, record and position rows, with new records.
    void SetPlayerData(const PlayerData* row);
    void SetPlayerData(int cardTID);
    // A new card of the same ids sharing this card's Status, condition, skills and upgrade; none
    // when the card id has no player row.
    std::shared_ptr<PlayerBase> Clone() const;
    // Asks for the lines a match reads of these cards ahead of the reads (no effect on any value):
    // the cards' own, then their stat layers and conditions, then the layers' read lists, each
    // level over all the cards before the next, so their cache misses overlap.
    static void PrefetchForMatch(const std::vector<std::shared_ptr<PlayerBase>>& cards);
    // The card's parts row has a special motion; false for an id of 0 or below.
    static bool IsSpecialMotion(int cardTID);

    std::optional<PlayerData> playerData;
    std::optional<PlayerStatData> playerStat;
    std::optional<PlayerBallStatData> playerBallStat;
    std::optional<PlayerBaseRecordData> playerBaseRecord;
    std::optional<PlayerPositionData> positionData;
    int cardUID = 0;
    std::unique_ptr<RealRecord> realRecord;
    std::unique_ptr<GameTotalRecord> gameTotalRecord;
    std::shared_ptr<Status> playerStatus;
    int useStamina = 0;
    bool isLock = false;
    bool isSpecialMotion = false;
    int rosterNO = -1;
    PlayerPosition batterPosition = PlayerPosition::Max;
    PlayerPosition pitcherPosition = PlayerPosition::Max;
    int batterIndex = -1;
    int pitcherIndex = -1;
    std::array<int, 13> positionStat{};
    std::array<float, 14> pitchLocation{};
    std::shared_ptr<Condition> condition;
    std::shared_ptr<Skills> playerSkill;
    std::shared_ptr<Upgrade> playerUpgrade;

private:
    void Construct(int uniqueID, const PlayerData* row);
    void Constructor();
    void InitStatus();
    StatUnit* Layer(int key) const;
    // The bonus layer of one of the four categories; none for any other.
    StatUnit* CategoryLayer(StatusCategory category) const;
};
