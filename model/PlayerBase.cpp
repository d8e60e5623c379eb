/*
 * Builds a player card from its table rows and answers for its stats, overall, pitches, positions
 * and equipment. Stats live in layers: a table layer filled by InitStatus and four bonus layers
 * written through the category methods. Reads add up the layers that a bit mask selects, and
 * Status keeps those sums, and the overall and power made from them, until a change makes them
 * stale. Construction must load the rows before the layers, since the layers are built and filled
 * from them. Clones share their status, condition, skills and upgrade with the source card.
 */
#include "model/PlayerBase.h"

#include "app/GameGlobal.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/EquipListTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Max itself is out of range. This check keeps the bonus writers from reaching a layer that is not
// a bonus category.
bool IsBonusCategory(PlayerBase::StatusCategory category) {
    int key = static_cast<int>(category);
    return key >= static_cast<int>(PlayerBase::StatusCategory::LevelUp) &&
           key < static_cast<int>(PlayerBase::StatusCategory::Max);
}

// The table layer, then the four bonus layers.
constexpr std::array<int, 5> kCardLayers = {PlayerBase::Status::Table, 0, 1, 2, 3};

// The sum of one value over the layers the mask selects.
template <class Read>
int SumLayers(const std::vector<std::pair<int, const StatUnit*>>& layers, Bit32Flag flag, Read read) {
    int sum = 0;
    for (const auto& [key, unit] : layers)
        if (flag.IsActive(key)) sum += read(*unit);
    return sum;
}

} // namespace

// ---- Status ----

void PlayerBase::Status::Add(int key, bool bOver) { Add(std::span<const int>(&key, 1), bOver); }

void PlayerBase::Status::Add(std::span<const int> keys, bool bOver) {
    // Every key already has its layer and its bits: nothing a read sums changes, so the count
    // stays, and the sums, overall and power kept over the layers stay good.
    // The bits first and the short layer list, not the tree: a card's layers are rarely in cache.
    if (std::ranges::all_of(keys, [this, bOver](int key) {
            // The overall bit matters only when the caller asks for it, so adding an existing key
            // with bOver false can still take this short way out.
            return statFlag.IsActive(key) && (!bOver || overFlag.IsActive(key)) && Item(key);
        }))
        return;
    // The blank layer is built at most once per call and copied for each missing key, so a new
    // card's five layers need one build.
    std::optional<StatUnit> blank;
    for (int key : keys) {
        if (!dicStatus.contains(key)) {
            if (!blank) {
                // A card lacking its stat or pitch row still gets a zero layer, so bonuses can land.
                std::optional<StatUnit> unit = StatUnit::Build(cardTID);
                blank = unit ? std::move(*unit) : StatUnit::Build();
            }
            StatUnit layer = *blank;
            // The callback holds this object's address, so a Status has to stay where it is while
            // its layers live. It is set on the copy, which leaves the blank one without an owner.
            layer.onRefresh = [this] { OnRefresh(); };
            dicStatus.emplace(key, std::move(layer));
            layers.clear();
            // The list points into dicStatus and is rebuilt after each insertion, which keeps it
            // complete and in key order for Item.
            for (const auto& [layerKey, unit] : dicStatus) layers.emplace_back(layerKey, &unit);
        }
        // The bits are set for layers that already exist too, so adding a key again with bOver
        // brings back an overall bit that Remove took away.
        statFlag.Active(key);
        if (bOver) overFlag.Active(key);
    }
    isUpdate = true;
    // The read mask may have changed.
    StatUnit::Changed();
}

void PlayerBase::Status::Remove(int key) {
    // Only the overall bit goes. The layer, its values and its statFlag bit stay, so a mask that
    // selects the key still sums it.
    overFlag.Remove(key);
    isUpdate = true;
}

// A kept sum is good only while both the mask and the StatUnit change count match, so each change
// to layer data has to move that count. The result refers to an entry that a later miss may
// overwrite: use it before asking for other masks.
const PlayerBase::Status::Sums& PlayerBase::Status::SumsOf(Bit32Flag flag) const {
    const uint64_t changes = StatUnit::Changes();
    for (const Sums& kept : sums)
        if (kept.valid && kept.changes == changes && kept.flag.Equals(flag)) return kept;
    Sums& fresh = sums[nextSums];
    // Entries are replaced in turn, so a few masks used alternately can each keep their sums.
    nextSums = (nextSums + 1) % sums.size();
    fresh = Sums{};
    for (const auto& [key, unit] : layers) {
        if (!flag.IsActive(key)) continue;
        for (size_t stat = 0; stat < fresh.stats.size(); ++stat) fresh.stats[stat] += unit->stats[stat];
        for (size_t slot = 0; slot < fresh.pitches.size(); ++slot) {
            const PlayerPitchStat& pitch = unit->pitchStats[slot];
            // An invalid pitch is left out for this layer only, and the same slot in other layers
            // still counts.
            if (!pitch.isValid()) continue;
            for (size_t value = 0; value < pitch.stats.size(); ++value) fresh.pitches[slot][value] += pitch.stats[value];
        }
    }
    fresh.valid = true;
    fresh.changes = changes;
    fresh.flag = flag;
    return fresh;
}

// The lookup is written once, in the const version. The cast gives back the write access that a
// non-const caller already has.
StatUnit* PlayerBase::Status::Item(int idx) { return const_cast<StatUnit*>(std::as_const(*this).Item(idx)); }

const StatUnit* PlayerBase::Status::Item(int idx) const {
    // The read list holds every layer in key order, in one short array.
    for (const auto& [key, unit] : layers) {
        if (key == idx) return unit;
        // Keys ascend, so a larger one proves the key is absent: with 0, 1 and 3 in the list, a
        // search for 2 ends at 3.
        if (key > idx) break;
    }
    return nullptr;
}

int PlayerBase::Status::GetStat(PlayerStat statType, Bit32Flag flag) const {
    const int index = static_cast<int>(statType);
    // A type past the ten stats reads -1 from each layer, as StatUnit::Get gives it.
    if (index < 0 || index >= static_cast<int>(std::tuple_size_v<decltype(StatUnit::stats)>))
        return LimitStat(SumLayers(layers, flag, [](const StatUnit&) { return -1; }));
    // The lower limit applies to the total and not to each layer, so a bonus of -5 on a table
    // value of 60 gives 55.
    return LimitStat(SumsOf(flag).stats[static_cast<size_t>(index)]);
}

int PlayerBase::Status::GetStat(PitchType pitchType, Bit32Flag flag) const {
    // This adds the figure each layer gives for the whole pitch. SumsOf does not hold that figure,
    // so the layers are walked on every call.
    return LimitStat(SumLayers(layers, flag, [pitchType](const StatUnit& unit) { return unit.Get(pitchType); }));
}

int PlayerBase::Status::GetStat(PitchType pitchType, PitchStatType statType, Bit32Flag flag) const {
    const int slot = static_cast<int>(pitchType);
    const int value = static_cast<int>(statType);
    // A slot out of range, an invalid pitch or a type past the six adds 0, as StatUnit::Get reads them.
    if (slot < 0 || slot >= static_cast<int>(std::tuple_size_v<decltype(StatUnit::pitchStats)>) || value < 0 ||
        value >= static_cast<int>(PitchStatType::Max))
        return LimitStat(0);
    return LimitStat(SumsOf(flag).pitches[static_cast<size_t>(slot)][static_cast<size_t>(value)]);
}

// One lookup in the kept sums serves all six values, each with the same lower limit as the single
// read.
std::array<int, 6> PlayerBase::Status::GetStats(PitchType pitchType, Bit32Flag flag) const {
    std::array<int, 6> values{};
    const int slot = static_cast<int>(pitchType);
    // A slot out of range or an invalid pitch adds 0, as StatUnit::Get reads them.
    if (slot >= 0 && slot < static_cast<int>(std::tuple_size_v<decltype(StatUnit::pitchStats)>))
        values = SumsOf(flag).pitches[static_cast<size_t>(slot)];
    // Limiting the smallest int yields the lower limit itself, so it is fetched once and not for
    // each value.
    const int floor = LimitStat(std::numeric_limits<int>::min());
    for (int& sum : values) sum = std::max(sum, floor);
    return values;
}

// RefreshStatus fills both overalls and both powers together, so the other three getters can reuse
// its work for the same mask.
int PlayerBase::Status::GetBatterOverall(Bit32Flag flag) {
    if (NeedsRefresh(flag)) RefreshStatus(flag);
    return batterOverall;
}

int PlayerBase::Status::GetPitcherOverall(Bit32Flag flag) {
    if (NeedsRefresh(flag)) RefreshStatus(flag);
    return pitcherOverall;
}

int PlayerBase::Status::GetBatterPower(Bit32Flag flag) {
    if (NeedsRefresh(flag)) RefreshStatus(flag);
    return batterPower;
}

int PlayerBase::Status::GetPitcherPower(Bit32Flag flag) {
    if (NeedsRefresh(flag)) RefreshStatus(flag);
    return pitcherPower;
}

void PlayerBase::Status::RefreshStatus(Bit32Flag flag) {
    // The mask and the table generation are noted with the results because either can change while
    // the layers do not, and the overall depends on table weights.
    adjustFlag = flag;
    tablesAt = TableManager::Generation();
    const std::array<int, 10> stats = StatsOf(flag);
    auto power = [&stats](PlayerStat first, PlayerStat last) {
        int sum = 0;
        // The range includes both ends, so the stats of each side must stay consecutive in
        // PlayerStat.
        for (int s = static_cast<int>(first); s <= static_cast<int>(last); ++s) sum += stats[static_cast<size_t>(s)];
        return sum;
    };
    pitcherPower = power(PlayerStat::P_Control, PlayerStat::P_Mental);
    batterPower = power(PlayerStat::B_Contact, PlayerStat::B_Throw);
    const int maxStat = engine::Math::TruncToInt(GameGlobal::maxStatusLimit());
    // Both overalls get the same number, because OverallOf picks the stats by the card's main
    // position. The upper limit applies here only, and power has none.
    pitcherOverall = batterOverall = std::min(OverallOf(stats), maxStat);
    isUpdate = false;
}

std::array<int, 10> PlayerBase::Status::StatsOf(Bit32Flag flag) const {
    const Sums& sums = SumsOf(flag);
    const int floor = LimitStat(std::numeric_limits<int>::min());
    std::array<int, 10> stats{};
    for (size_t s = 0; s < stats.size(); ++s) stats[s] = std::max(sums.stats[s], floor);
    return stats;
}

// This works out the overall afresh without touching the kept values, and without the upper limit
// RefreshStatus applies.
int PlayerBase::Status::CulcOverall(Bit32Flag flag) const { return OverallOf(StatsOf(flag)); }

int PlayerBase::Status::OverallOf(const std::array<int, 10>& stats) const {
    const PlayerData* row = PlayerTBL::GetData(cardTID);
    const PlayerDefineOverallValueData* weights =
        row ? PlayerDefineOverallValueTBL::GetData(static_cast<int>(row->mainposition)) : nullptr;
    // A card without a row, or a position without weights, rates at the minimum and not at 0.
    if (!weights) return engine::Math::TruncToInt(GameGlobal::minStatusLimit());
    const auto& w = weights->statWeight;
    struct Term {
        PlayerStat stat;
        float weight;
    };
    // Physical takes the fifth weight and mental the fourth.
    const std::array<Term, 5> terms =
        Manage::Utility::IsPitcherPosition(row->mainposition)
            ? std::array<Term, 5>{{{PlayerStat::P_Control, w[0]},
                                   {PlayerStat::P_Stuff, w[1]},
                                   {PlayerStat::P_Movement, w[2]},
                                   {PlayerStat::P_Physical, w[4]},
                                   {PlayerStat::P_Mental, w[3]}}}
            : std::array<Term, 5>{{{PlayerStat::B_Contact, w[0]},
                                   {PlayerStat::B_Power, w[1]},
                                   {PlayerStat::B_Running, w[2]},
                                   {PlayerStat::B_Defense, w[3]},
                                   {PlayerStat::B_Throw, w[4]}}};
    float sum = 0.0f;
    for (const Term& term : terms) sum += static_cast<float>(stats[static_cast<size_t>(term.stat)]) * term.weight;
    // Rounding down happens once, after the sum. Stats of 80, 70, 60, 50 and 41 with weights of
    // 0.2 each make 60.2, so the overall is 60.
    return engine::Math::FloorToInt(sum);
}

int PlayerBase::Status::LimitStat(int stat) {
    return std::max(stat, engine::Math::TruncToInt(GameGlobal::minStatusLimit()));
}

// ---- Skills, Stamina ----

void PlayerBase::Skills::AddSkill(int _skillID) {
    // A skill is listed once, at the place it was first added, which keeps the indexes of
    // GetSkillIDByIndex steady.
    if (std::find(lstPlayerSkill.begin(), lstPlayerSkill.end(), _skillID) == lstPlayerSkill.end())
        lstPlayerSkill.push_back(_skillID);
}

int PlayerBase::Skills::GetSkillIDByIndex(int index) const {
    if (index < 0 || index >= skillCount()) return 0;
    return lstPlayerSkill[static_cast<size_t>(index)];
}

void PlayerBase::Stamina::Calc(float pitchLimitStat, int curUseStamina, int accFatigue) {
    float used = _useStamina + static_cast<float>(curUseStamina);
    // Use adds up over calls and is held between 0 and the limit: 90 used plus 20 with a limit of
    // 100 stays at 100. Fatigue below is replaced, not added.
    _useStamina = engine::Math::Clamp(used, 0.0f, pitchLimitStat);
    _accFatigue = static_cast<float>(accFatigue);
}

// ---- Equipment ----

PlayerBase::Equipment::Equipment() {
    equips.reserve(SlotCount);
    // Each slot gets a unit from the start, so Equip and UnEquip change a unit in place and never
    // create or delete one.
    for (int i = 0; i < SlotCount; ++i) equips.push_back(std::make_unique<EquipUnit>());
}

void PlayerBase::Equipment::OnDestroy() {
    for (auto& unit : equips)
        if (unit) unit->OnDestroy();
    equips.clear();
}

int PlayerBase::Equipment::GetEquipCount() const {
    int n = 0;
    for (const auto& unit : equips)
        if (unit && unit->isEquip()) ++n;
    return n;
}

EquipUnit* PlayerBase::Equipment::GetEquipment(int slotID) const {
    if (slotID < 0 || slotID >= count()) return nullptr;
    return equips[static_cast<size_t>(slotID)].get();
}

// The pointers are borrowed: Equipment owns the units, and OnDestroy frees them.
std::vector<EquipUnit*> PlayerBase::Equipment::GetEquipmentList() const {
    std::vector<EquipUnit*> list;
    for (const auto& unit : equips)
        if (unit && unit->isEquip()) list.push_back(unit.get());
    return list;
}

const PlayerEquipData* PlayerBase::Equipment::GetPlayerEquipData(int equipID) const {
    // The first unit with the id decides. The result points to data the unit holds, so do not keep
    // it across Equip or UnEquip on that slot.
    for (const auto& unit : equips)
        if (unit && unit->equipID == equipID) return unit->equipData ? &*unit->equipData : nullptr;
    return nullptr;
}

// On a zero id, a bad slot or an id without a row, the worn item stays. The slot is the caller's
// choice, as the row's type is not compared with ConvertTypeToIndex.
bool PlayerBase::Equipment::Equip(int slotIDx, int equipID) {
    if (equipID == 0) return false;
    EquipUnit* unit = GetEquipment(slotIDx);
    if (!unit) return false;
    const PlayerEquipData* row = EquipListTBL::GetData(equipID);
    if (!row) return false;
    unit->Set(row);
    return true;
}

int PlayerBase::Equipment::UnEquip(int slotID) {
    EquipUnit* unit = GetEquipment(slotID);
    if (!unit) return 0;
    // The id is read before Reset so that the caller learns what was taken off.
    int id = unit->equipID;
    unit->Reset();
    return id;
}

bool PlayerBase::Equipment::IsEmpty(int slotID) const {
    if (slotID < 0 || slotID >= count()) return false;
    return equips[static_cast<size_t>(slotID)] == nullptr;
}

// Batter and pitcher types share the six slots. Elbow and ankle guards both map to 4, so they
// compete for one slot, and -1 for other types is refused by GetEquipment.
int PlayerBase::Equipment::ConvertTypeToIndex(EquipType equipType) {
    switch (equipType) {
    case EquipType::BatterGoggles:
    case EquipType::PitcherGoggles: return 0;
    case EquipType::Bat:
    case EquipType::PitcherBubblegum: return 1;
    case EquipType::BatterGlove:
    case EquipType::PitcherNecklace: return 2;
    case EquipType::BatterDefGlove:
    case EquipType::PitcherGlove: return 3;
    case EquipType::ElbowGuard:
    case EquipType::AnkleGuard:
    case EquipType::PitcherRosinbag: return 4;
    case EquipType::BatterSpikes:
    case EquipType::PitcherSpikes: return 5;
    default: return -1;
    }
}

int PlayerBase::Equipment::GetStatValue(PlayerStat stat) const {
    int sum = 0;
    // Only the first addStat entry of a worn item counts here. Two items whose first entries give
    // 3 and 5 for the stat make 8.
    for (const auto& unit : equips)
        if (unit && unit->isEquip() && unit->equipData->addStat[0].statType == static_cast<int>(stat))
            sum += unit->equipData->addStat[0].statValue;
    return sum;
}

// ---- PlayerBase ----

PlayerBase::PlayerBase(int uniqueID, const PlayerData& playerData) { Construct(uniqueID, &playerData); }

// An id without a row passes null on. SetPlayerData ignores that and the card is still built,
// without table data.
PlayerBase::PlayerBase(int uniqueID, int cardTID) { Construct(uniqueID, PlayerTBL::GetData(cardTID)); }

void PlayerBase::Construct(int uniqueID, const PlayerData* row) {
    cardUID = uniqueID;
    // The rows come before Constructor, which needs the card id for the layers and the stat rows
    // to fill them.
    SetPlayerData(row);
    isSpecialMotion = IsSpecialMotion(cardTID());
    rosterNO = -1;
    Constructor();
}

void PlayerBase::Constructor() {
    playerStatus = std::make_shared<Status>(cardTID());
    // All five layers get the overall bit, so bonuses count in overall and power from the start.
    playerStatus->Add(kCardLayers, true);
    InitStatus();
    PlayerReportBatterTBL::GetData(cardTID());
    PlayerReportPitcherTBL::GetData(cardTID());
    condition = std::make_shared<Condition>();
    playerSkill = std::make_shared<Skills>();
    playerUpgrade = std::make_shared<Upgrade>();
}

void PlayerBase::SetPlayerData(const PlayerData* row) {
    // A null row leaves the card exactly as it was.
    if (!row) return;
    playerData = row->Clone();
    const int id = row->cardTID;
    // The card keeps its own copies of the rows, and a missing row becomes an empty optional that
    // readers test for.
    auto copyOf = [](const auto* found) {
        using Row = std::remove_cvref_t<decltype(*found)>;
        return found ? std::optional<Row>(*found) : std::nullopt;
    };
    playerStat = copyOf(PlayerStatTBL::GetData(id));
    playerBallStat = copyOf(PlayerBallStatTBL::GetData(id));
    playerBaseRecord = copyOf(PlayerBaseRecordTBL::GetData(id));
    positionData = copyOf(PlayerPositionTBL::GetData(id));
    // Both records are replaced, so one fetched earlier through batterRec or pitcherRec is no
    // longer the one this card uses.
    realRecord = std::make_unique<RealRecord>(*this);
    gameTotalRecord = std::make_unique<GameTotalRecord>(*this);
    if (positionData) positionStat = positionData->position;
    // During construction there is no status yet and Constructor fills the layer. This call serves
    // a later change of row.
    if (playerStatus) InitStatus();
    // The pitch row is read with the layers.
    StatUnit::Changed();
}

void PlayerBase::SetPlayerData(int cardTID) { SetPlayerData(PlayerTBL::GetData(cardTID)); }

void PlayerBase::InitStatus() {
    StatUnit* table = baseStatus();
    if (!table) return;
    // Clearing first matters when the new row has no stats or pitches: values from the earlier row
    // would otherwise stay. Bonus layers are not touched.
    table->Reset();
    if (playerStat)
        for (int i = 0; i < 10; ++i) table->Set(static_cast<PlayerStat>(i), playerStat->stats[static_cast<size_t>(i)]);
    if (playerBallStat) table->SetPitches(playerBallStat->ballStat);
}

std::shared_ptr<BatterRecord> PlayerBase::batterRec() const {
    return gameTotalRecord ? gameTotalRecord->batterRecord : nullptr;
}

std::shared_ptr<PitcherRecord> PlayerBase::pitcherRec() const {
    return gameTotalRecord ? gameTotalRecord->pitcherRecord : nullptr;
}

// The main position in the row decides, not the position the card currently fills.
bool PlayerBase::IsPitcher() const {
    return playerData && Manage::Utility::IsPitcherPosition(playerData->mainposition);
}

bool PlayerBase::IsLeftThrowHand(bool bPitcher) const {
    if (!playerData) return false;
    if (bPitcher) {
        int hand = static_cast<int>(playerData->throwhand);
        // The range test relies on the left-hand throwing styles being consecutive in
        // PlayerPitcherHand, from L_Over to L_Under.
        return hand >= static_cast<int>(PlayerPitcherHand::L_Over) && hand <= static_cast<int>(PlayerPitcherHand::L_Under);
    }
    return playerData->hithand == PlayerHand::LTRH || playerData->hithand == PlayerHand::LTLH;
}

bool PlayerBase::IsLeftHit() const {
    return playerData && (playerData->hithand == PlayerHand::RTRH || playerData->hithand == PlayerHand::LTRH);
}

// Only the fields of the card's own kind are written, and the other pair keeps its values.
void PlayerBase::SetPosition(PlayerPosition position) {
    if (isPitcher())
        pitcherPosition = position;
    else
        batterPosition = position;
}

void PlayerBase::SetIndex(int index) {
    if (isPitcher())
        pitcherIndex = index;
    else
        batterIndex = index;
}

bool PlayerBase::IsStarter() const {
    if (isPitcher()) return pitcherIndex >= 0;
    // Batter slots 0 to 8 are the batting order, so a bench batter at 9 is no starter. For
    // pitchers any slot from 0 counts, relievers included.
    return batterIndex >= 0 && batterIndex <= 8;
}

bool PlayerBase::IsPanaltyPosition(PlayerPosition position) const {
    if (position == PlayerPosition::DH) return false;
    if (GetPositionStat(position) < 1) return true;
    // Even a rating of 60 does not help away from the main position. Only DH, or the main position
    // rated 1 or more, is free of the penalty.
    return position != mainPosition();
}

bool PlayerBase::IsPanaltyPositionEx(PlayerPosition position) const {
    if (position == PlayerPosition::DH || position == PlayerPosition::Max) return false;
    // Here only the rating counts: 49 passes and 48 does not, at the main position as well.
    return GetPositionStat(position) < 49;
}

bool PlayerBase::IsPlayerablePosition(PlayerPosition pos) const {
    if (!positionData) return false;
    // Max stands for no particular position, so any card with a position row passes.
    if (pos == PlayerPosition::Max) return true;
    int index = static_cast<int>(pos);
    if (index < 0 || index >= static_cast<int>(positionData->position.size())) return false;
    return positionData->position[static_cast<size_t>(index)] > 0;
}

// Three passes follow the pointers: the cards, then the objects they point to, then the layers.
// Each pass starts loads for all cards before the next one reads them. These are only hints to the
// cache and change no result.
void PlayerBase::PrefetchForMatch(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    for (const auto& card : cards) {
        if (!card) continue;
        const auto* first = reinterpret_cast<const char*>(card.get());
        for (const char* line = first; line < first + sizeof(PlayerBase); line += 64) __builtin_prefetch(line);
    }
    for (const auto& card : cards) {
        if (!card) continue;
        if (card->playerStatus) __builtin_prefetch(card->playerStatus.get());
        if (card->condition) __builtin_prefetch(card->condition.get());
    }
    for (const auto& card : cards)
        if (card && card->playerStatus) card->playerStatus->PrefetchLayers();
}

int PlayerBase::GetPitchTID(PitchType pitchType) const {
    int slot = static_cast<int>(pitchType);
    if (!playerBallStat || slot < 0 || slot >= 5) return 0;
    return playerBallStat->ballStat[static_cast<size_t>(slot)].pitchTID;
}

PitchType PlayerBase::GetPitchType(int pitchTID) const {
    if (!playerBallStat) return PitchType::Max;
    // The first slot with the id wins. Max means no slot matched, and the stat reads by id pass it
    // on as their slot.
    for (int slot = 0; slot < 5; ++slot)
        if (playerBallStat->ballStat[static_cast<size_t>(slot)].pitchTID == pitchTID) return static_cast<PitchType>(slot);
    return PitchType::Max;
}

bool PlayerBase::IsValidPitch(PitchType pitchType) const {
    int slot = static_cast<int>(pitchType);
    if (!playerBallStat || slot < 0 || slot >= 5) return false;
    return playerBallStat->ballStat[static_cast<size_t>(slot)].isValid();
}

// Stat and pitch reads without a mask use statusFlag, while GetPower and overall use overallFlag,
// so a layer may count in one and not in the other.
int PlayerBase::GetStat(PlayerStat statType) const { return GetStat(statType, playerStatus->statusFlag()); }

int PlayerBase::GetStat(PlayerStat statType, Bit32Flag flag) const { return playerStatus->GetStat(statType, flag); }

int PlayerBase::GetPitchAverage(int pitchTID) const { return GetPitchAverage(GetPitchType(pitchTID)); }

int PlayerBase::GetPitchAverage(int pitchTID, Bit32Flag flag) const {
    return GetPitchAverage(GetPitchType(pitchTID), flag);
}

int PlayerBase::GetPitchAverage(PitchType pitchType) const {
    return GetPitchAverage(pitchType, playerStatus->statusFlag());
}

int PlayerBase::GetPitchAverage(PitchType pitchType, Bit32Flag flag) const {
    return playerStatus->GetStat(pitchType, flag);
}

int PlayerBase::GetPitchStat(int pitchTID, PitchStatType statType) const {
    return GetPitchStat(GetPitchType(pitchTID), statType);
}

int PlayerBase::GetPitchStat(int pitchTID, PitchStatType statType, Bit32Flag flag) const {
    return GetPitchStat(GetPitchType(pitchTID), statType, flag);
}

int PlayerBase::GetPitchStat(PitchType pitchType, PitchStatType statType) const {
    return GetPitchStat(pitchType, statType, playerStatus->statusFlag());
}

int PlayerBase::GetPitchStat(PitchType pitchType, PitchStatType statType, Bit32Flag flag) const {
    return playerStatus->GetStat(pitchType, statType, flag);
}

std::array<int, 6> PlayerBase::GetPitchStats(int pitchTID) const {
    return playerStatus->GetStats(GetPitchType(pitchTID), playerStatus->statusFlag());
}

// The caller chooses the side here, whatever the card's main position, whereas overall lets the
// card decide.
int PlayerBase::GetPower(bool isPitcher) const {
    Bit32Flag flag = playerStatus->overallFlag();
    return isPitcher ? playerStatus->GetPitcherPower(flag) : playerStatus->GetBatterPower(flag);
}

int PlayerBase::overall() const {
    Bit32Flag flag = playerStatus->overallFlag();
    return isPitcher() ? playerStatus->GetPitcherOverall(flag) : playerStatus->GetBatterOverall(flag);
}

StatUnit* PlayerBase::Layer(int key) const { return playerStatus ? playerStatus->Item(key) : nullptr; }

StatUnit* PlayerBase::CategoryLayer(StatusCategory category) const {
    // Null for any other category or a missing layer makes the writers below do nothing, without
    // an error.
    return IsBonusCategory(category) ? Layer(static_cast<int>(category)) : nullptr;
}

void PlayerBase::PlayerAddStatInfoInit() {
    // The table layer is skipped. Where the bonus layers exist with their bits, Add returns early,
    // so this does not clear their values.
    playerStatus->Add(std::span(kCardLayers).subspan(1), true);
}

void PlayerBase::PlayerAddStat(StatusCategory category, const StatUnit* addStat) {
    if (!addStat) return;
    // The source is const, so the layer is the side written, the opposite direction to
    // PitcherRecord::CopyTo.
    if (StatUnit* layer = CategoryLayer(category)) layer->CopyTo(*addStat);
}

void PlayerBase::SetPlayerAddStat(StatusCategory category, PlayerStat statType, int statValue) {
    if (StatUnit* layer = CategoryLayer(category)) layer->Set(statType, statValue);
}

void PlayerBase::AddPlayerAddStat(StatusCategory category, PlayerStat statType, int statValue) {
    if (StatUnit* layer = CategoryLayer(category)) layer->Add(statType, statValue);
}

void PlayerBase::ClearPlayerAddStat(StatusCategory category) {
    if (StatUnit* layer = CategoryLayer(category)) layer->Reset();
}

void PlayerBase::ClearPlayerAddStatAll() {
    // The loop stops before Max and covers the bonus layers only, so the table values stay.
    for (int key = static_cast<int>(StatusCategory::LevelUp); key < static_cast<int>(StatusCategory::Max); ++key)
        ClearPlayerAddStat(static_cast<StatusCategory>(key));
}

bool PlayerBase::isRankupMax() const {
    // The half is an integer and the test is strict: a range of 10 makes 6 the first rank to pass.
    // As the compare is unsigned, a negative rank counts as very large and passes too.
    return static_cast<unsigned>(playerRank()) > static_cast<unsigned>(rankRange() / 2);
}

void PlayerBase::ApplyCondition(int tID, int addCount, int today) {
    // The log does not end the call, and the condition still receives the id.
    if (tID < 1)
        engine::Log::Error(engine::Format("Condition Setting Error!! CarUID : {0} / CardTID : {1} / conditionTID {2}",
                                          cardUID, cardTID(), tID));
    if (condition) condition->Apply(tID, addCount, today);
}

void PlayerBase::SetCondition(ConditionState _state) {
    if (condition) condition->SetState(static_cast<int>(_state));
}

// Status, condition, skills and upgrade are shared, not copied, so a bonus written through the
// clone shows on the source as well. Other fields not assigned here, such as the records, stay as
// the factory built them.
std::shared_ptr<PlayerBase> PlayerBase::Clone() const {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardUID, cardTID());
    if (!card) return nullptr;
    card->useStamina = useStamina;
    card->isLock = isLock;
    card->batterPosition = batterPosition;
    card->batterIndex = batterIndex;
    card->pitcherPosition = pitcherPosition;
    card->pitcherIndex = pitcherIndex;
    card->playerStatus = playerStatus;
    card->condition = condition;
    card->playerSkill = playerSkill;
    card->playerUpgrade = playerUpgrade;
    return card;
}

bool PlayerBase::IsSpecialMotion(int cardTID) {
    if (cardTID <= 0) return false;
    const PlayerPartsData* parts = PlayerPartsTBL::GetData(cardTID);
    // A parts row alone is not enough, it has to name a motion.
    return parts && !parts->specialMotion.empty();
}
