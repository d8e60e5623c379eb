/*
 * Turns a card's stats, its condition and a pitcher's tiredness into the numbers a match plays
 * with, and draws random pitches from scouting weights. RefreshAttributes is the hub: it works out
 * batter, runner and defender values, copies them into the actor's table and fills the five pitch
 * slots that the draws read. Results are kept under keys of what they were made from, so unchanged
 * sources cost a comparison instead of new work. Those keys lean on the layer change counter and
 * the table generation; a new input must enter a key too, or stale values stay in use.
 */
#include "match/team/PlayerAttribute.h"

#include "app/GameGlobal.h"
#include "app/Log.h"
#include "engine/core/Random.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "mechanism/Actor.h"
#include "model/PlayerBase.h"
#include "model/StatUnit.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/FloatListTable.h"
#include "tables/PlayerReportPitcherTBL.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <initializer_list>

namespace Match {

namespace {

using Type = Vark::Mechanism::ActorAttributeType;
// Put in front of the error lines logged here, for an unknown condition and for a pitch id that is
// in no slot.
constexpr const char* kTag = "[PlayerAttribute]";

// A weighted draw over weights in order: the index drawn, or -1 when none was. Weights of 0 or
// less are never drawn.
template <class Weight>
int WeightedDraw(int count, Weight weight) {
    // With weights 3, 0, 5 the sum is 8. A roll of 4 is not below 3 and becomes 1, passes the 0
    // unchanged, and is below 5, so index 2 is drawn. The weight callback runs twice per index and
    // must give the same answer both times.
    int sum = 0;
    for (int i = 0; i < count; ++i)
        if (weight(i) > 0) sum += weight(i);
    int r = engine::Random::Range(0, sum);
    for (int i = 0; i < count; ++i) {
        int w = weight(i);
        if (r < w) return i;
        if (w > 0) r -= w;
    }
    // Reached when no weight is above 0; the callers then choose a fallback of their own.
    return -1;
}

} // namespace

// The owner is a bare pointer, not owned, and its card may still change or go away, so the methods
// look the card up again at each call.
PlayerAttribute::PlayerAttribute(Player* owner) : player(owner) {}

void PlayerAttribute::Initialize(Vark::Mechanism::ActorAttribute* attrib) {
    // The table belongs to the actor. The parts worked out earlier stay valid, as they depend on
    // the card and not on the actor, and CopyKept notices the new table by its address and copies
    // them in full.
    actorAttrib_ = attrib;
    // The scouting row is the card's, found at its first read (most players never pitch).
    reportPitcher_ = nullptr;
    // An empty generation marks the row as not yet searched for this binding.
    reportGeneration_.reset();
}

void PlayerAttribute::FindReport() const {
    const ReportKey key{player->playerBase ? player->playerBase->cardTID() : 0, PlayerReportPitcherTBL::Generation()};
    reportGeneration_ = key.generation;
    // A kept null counts as a miss here, so a card without a row is looked up again whenever this
    // method runs.
    if (const auto* kept = report.Find(key); kept && *kept) {
        reportPitcher_ = *kept;
        return;
    }
    reportPitcher_ = report.Keep(key) = PlayerReportPitcherTBL::GetData(key.card);
}

const PlayerReportPitcherData* PlayerAttribute::reportPitcher() const {
    if (!player) return nullptr;
    // Once searched, a null row also stands as the answer until the table's generation moves, so a
    // card without a row does not cost a search at each draw.
    if (!reportGeneration_ || *reportGeneration_ != PlayerReportPitcherTBL::Generation()) FindReport();
    return reportPitcher_;
}

PlayerAttribute::StatsKey PlayerAttribute::StatsKeyOf(const PlayerBase& card) {
    // The condition has its own place in the key, so a new condition leads to new stats even if
    // the change counter stands still.
    return {StatUnit::Changes(), FloatListTable::Generation(), &card, card.conditionState()};
}

float PlayerAttribute::GetStat(PlayerStat stat) const {
    const auto index = static_cast<size_t>(stat);
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    // Only a known condition is ever kept.
    if (index < 10 && card)
        if (const auto* kept = stats.Find(StatsKeyOf(*card))) return (*kept)[index];
    // Max is answered with the lower status limit whether or not there is a card.
    if (stat == PlayerStat::Max) return GameGlobal::minStatusLimit();
    if (!card) return 0.0f;
    const ConditionState condition = card->conditionState();
    // A state outside the five logs its error at every read, so it is never kept.
    const bool known = condition >= ConditionState::Worst && condition < ConditionState::Max;
    // Reads one stat directly, without the memo: a card stat of 70 with a condition effect of 5
    // gives 75. For an unknown condition the effect is 0 and the error is logged.
    if (!known || index >= 10) return static_cast<float>(card->GetStat(stat)) + GetConditionStatValue();
    return ReadStats()[index];
}

// Gives the ten stats as one block, or null without a card or with an unknown condition. The
// result is the kept array and not a copy, so read it at once instead of storing it across a
// change of card, layer or condition.
const std::array<float, 10>* PlayerAttribute::KeptStats() const {
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    if (!card) return nullptr;
    if (const auto* kept = stats.Find(StatsKeyOf(*card))) return kept;
    const ConditionState condition = card->conditionState();
    if (condition < ConditionState::Worst || condition >= ConditionState::Max) return nullptr;
    return &ReadStats();
}

// Follows the player, the card and its status without testing them; callers check the card and the
// condition first. An unknown condition must not get here, since its zero effect would be kept and
// its error no longer logged at later reads.
const std::array<float, 10>& PlayerAttribute::ReadStats() const {
    const PlayerBase& card = *player->playerBase;
    const float bonus = GetConditionStatValue();
    std::array<float, 10>& into = stats.Keep(StatsKeyOf(card));
    // The ten card stats as GetStat reads each, in one pass over the layers.
    const std::array<int, 10> read = card.playerStatus->StatsOf(card.playerStatus->statusFlag());
    for (size_t i = 0; i < into.size(); ++i) into[i] = static_cast<float>(read[i]) + bonus;
    return into;
}

// The effect is added to the stat, so a table value below 0 lowers it. No card and an unknown
// condition both give 0, but just the latter is logged.
float PlayerAttribute::GetConditionStatValue() const {
    if (!player || !player->playerBase) return 0.0f;
    ConditionState state = player->playerBase->conditionState();
    switch (state) {
    case ConditionState::Worst: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_WORST);
    case ConditionState::Bad: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_BAD);
    case ConditionState::Normal: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_NORMAL);
    case ConditionState::Good: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_GOOD);
    case ConditionState::Best: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_BEST);
    default: Vark::Log::Error(kTag, "{0}. {1}", state, 0); return 0.0f;
    }
}

// The type makes no difference: condition shifts the pitch stats by the same amount as the player
// stats.
float PlayerAttribute::GetConditionPitchStatValue(PitchStatType) const { return GetConditionStatValue(); }

float PlayerAttribute::GetPitchStat(int pitchTID, PitchStatType type) const {
    if (type == PitchStatType::Max) return GameGlobal::minStatusLimit();
    if (!player || !player->playerBase) return 0.0f;
    // Worked out at each call because the stamina part changes from pitch to pitch: a stat of 60
    // with condition 5 and a penalty of 10 gives 55. The result is not held to a range here.
    return static_cast<float>(player->playerBase->GetPitchStat(pitchTID, type)) + GetConditionPitchStatValue(type) -
           GetReduceStatByStamina(type);
}

float PlayerAttribute::GetReduceStatByStamina(PitchStatType type) const {
    // Tiredness counts only while the actor holds the pitcher role; a player without an actor has
    // no role and loses nothing.
    if (!player || player->actorPosition() != E_PLAYER_POSITION::ePP_P) return 0.0f;
    using Row = DefaultPitcherData;
    const float remain = DefaultPitcherTBL::GetData(Row::Stamina_MAX_Value) - player->useStaminaTotal;
    // The five areas sit in neighbouring rows, so band - 1 is the offset from the first. Keep
    // these rows together and in falling order, as the search below relies on both.
    auto area = [](int band) {
        return DefaultPitcherTBL::GetData(static_cast<int>(Row::Stamina_Panelty_1_Area) + band - 1) * 100.0f;
    };
    if (remain > area(1)) return 0.0f;
    // Band 5 stands for everything at or below the last area, which the loop does not test. With
    // areas 80, 60, 40, 20 and 10, a remainder of 50 lies above 40 and not above 60, so it is band
    // 2; 80 is still band 1 and 5 stays band 5.
    int band = 5;
    for (int k = 1; k <= 4; ++k) {
        if (area(k + 1) < remain && remain <= area(k)) {
            band = k;
            break;
        }
    }
    // Each stat has its own five penalty rows, reached with the same offset, so band 2 reads the
    // second of them. Other pitch stats do not tire.
    switch (type) {
    case PitchStatType::Control:
        return DefaultPitcherTBL::GetData(static_cast<int>(Row::Stamina_Panelty_1_Area_Con) + band - 1);
    case PitchStatType::Stuff:
        return DefaultPitcherTBL::GetData(static_cast<int>(Row::Stamina_Panelty_1_Area_Stuff) + band - 1);
    case PitchStatType::Movement:
        return DefaultPitcherTBL::GetData(static_cast<int>(Row::Stamina_Panelty_1_Area_Move) + band - 1);
    default: return 0.0f;
    }
}

float PlayerAttribute::GetAttrib(Type type) const { return actorAttrib_ ? actorAttrib_->GetAttrib(type) : 0.0f; }

// ---- pitch slots ----

int PlayerAttribute::GetPitchTID(PitchType type) const {
    // A type outside the five slots gives 0, the id that the other methods here read as no pitch.
    int slot = static_cast<int>(type);
    return slot >= 0 && slot < 5 ? pitchValue[static_cast<size_t>(slot)].pitchTID : 0;
}

PitchType PlayerAttribute::GetPitchTypeByID(int pitchTID) const {
    // Without this test an id of 0 would match the first empty slot and pass for a real pitch.
    if (pitchTID <= 0) return PitchType::Max;
    for (int slot = 0; slot < 5; ++slot)
        if (pitchValue[static_cast<size_t>(slot)].pitchTID == pitchTID) return static_cast<PitchType>(slot);
    return PitchType::Max;
}

PitchType PlayerAttribute::GetFirstPitchType() const {
    for (int slot = 0; slot < 5; ++slot)
        if (pitchValue[static_cast<size_t>(slot)].pitchTID > 0) return static_cast<PitchType>(slot);
    return PitchType::Max;
}

int PlayerAttribute::GetFirstPitchTID() const { return GetPitchTID(GetFirstPitchType()); }

const PlayerPitchStat* PlayerAttribute::GetPitch(int pitchTID) const {
    PitchType type = GetPitchTypeByID(pitchTID);
    // Asking by id for a pitch he does not have is logged, while the overload by type returns null
    // silently for a slot out of range.
    if (type == PitchType::Max) {
        Vark::Log::Error(kTag, "Not Exist Pitch : {0}", pitchTID);
        return nullptr;
    }
    return GetPitch(type);
}

const PlayerPitchStat* PlayerAttribute::GetPitch(PitchType type) const {
    int slot = static_cast<int>(type);
    // Points into the player's own slots: the next pitcher refresh may overwrite what the caller
    // sees. An empty slot is returned too, with its id of 0 or less.
    return slot >= 0 && slot < 5 ? &pitchValue[static_cast<size_t>(slot)] : nullptr;
}

// ---- weighted draws ----

int PlayerAttribute::GetRandomPitchTID() const {
    const PlayerReportPitcherData* row = reportPitcher();
    int slot = WeightedDraw(5, [this, row](int i) {
        // An empty slot weighs 0 whatever the scouting row says, so it cannot be drawn.
        if (pitchValue[static_cast<size_t>(i)].pitchTID <= 0) return 0;
        return row ? row->pitchWeight[static_cast<size_t>(i)] : 0;
    });
    // With no scouting row, or no weight on a filled slot, the first filled slot is thrown.
    return slot < 0 ? GetFirstPitchTID() : pitchValue[static_cast<size_t>(slot)].pitchTID;
}

int PlayerAttribute::GetRandomPitchCourse() const {
    // Entries 1 to 9 of the course list are the nine courses.
    const PlayerReportPitcherData* row = reportPitcher();
    // The index is shifted by one for the list alone: entry 1 is course 0 and entry 9 is course 8,
    // so callers receive 0 to 8.
    int course = WeightedDraw(9, [row](int i) {
        return row ? row->courseWeight[static_cast<size_t>(i + 1)] : 0;
    });
    // Course 4 is the middle of the three by three grid and serves when no course has a weight.
    return course < 0 ? 4 : course;
}

engine::Vector2 PlayerAttribute::GetRandomPitchPos(bool penalty) const {
    engine::Rect zone = MatchUtility::strikeZoneSize();
    const float w = zone.width;
    const float h = zone.height;
    // A penalty skips the draw and aims at the middle cell.
    const int course = penalty ? 4 : GetRandomPitchCourse();
    // Courses run row by row, with row 0 at the highest y, and the zone is centred on x = 0. With
    // width 0.6, height 0.9 and zone.y 0.5, course 5 is column 2 of row 1: x runs from 0.1 to 0.3
    // and y from 0.8 to 1.1. The final point is drawn inside that cell.
    const float x0 = -w / 2.0f + static_cast<float>(course % 3) * w / 3.0f;
    const float y0 = zone.y + static_cast<float>(2 - course / 3) * h / 3.0f;
    const float x = engine::Random::Range(x0, x0 + w / 3.0f);
    const float y = engine::Random::Range(y0, y0 + h / 3.0f);
    return engine::Vector2(x, y);
}

// Goes by way of the id, so a pitch standing in two slots comes back as the earlier one, and no
// pitch at all as Max.
PitchType PlayerAttribute::GetRandomPitchType() const { return GetPitchTypeByID(GetRandomPitchTID()); }

// ---- attribute refresh ----

void PlayerAttribute::RefreshAttributes() {
    // The short way needs a table to copy into and an earlier complete refresh whose sources still
    // match.
    if (actorAttrib_ && refreshed.held() && SourcesHeld(refreshed.key())) {
        // Nothing the values come from has changed: the kept values go into the actor's table.
        // The pitch slots and the copy each skip themselves when nothing changed.
        if (!pitchSlots.Holds({refreshed.key().card, refreshed.key().changes})) RefreshAttributes_Pitcher();
        CopyKept();
        return;
    }
    Sources sources;
    // Read before the parts but kept only after them: WorkOut clears refreshed on a miss, so
    // keeping the sources earlier would lose them. Without a known condition or a table nothing is
    // kept, and the next call does the full work again.
    const bool known = ReadSources(sources);
    RefreshAttributes_Batter();
    RefreshAttributes_Runner();
    RefreshAttributes_Pitcher();
    RefreshAttributes_Defender();
    if (known && actorAttrib_)
        refreshed.Keep(sources);
    else
        refreshed.Clear();
}

// Returns whether the sources may be kept. With an unknown condition they are filled in but the
// answer is false; without a card they stay at their start values.
bool PlayerAttribute::ReadSources(Sources& into) const {
    if (!player || !player->playerBase) return false;
    const PlayerBase& card = *player->playerBase;
    into.changes = StatUnit::Changes();
    into.tables = FloatListTable::Generation();
    into.card = &card;
    into.condition = card.conditionState();
    into.position = player->position();
    // Both aptitudes are inputs of the defender part, the one for the current position and the one
    // as catcher, so both have to be remembered.
    into.aptitude = card.GetPositionStat(into.position);
    into.catcherAptitude = card.GetPositionStat(PlayerPosition::C);
    return into.condition >= ConditionState::Worst && into.condition < ConditionState::Max;
}

inline bool PlayerAttribute::SourcesHeld(const Sources& last) const {
    // Read cheapest first; a kept refresh had a known condition, so an equal condition is known too.
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    // A missing card ends the test before it is followed, and a different card fails by its
    // address alone.
    if (!card || card != last.card || last.changes != StatUnit::Changes() ||
        last.tables != FloatListTable::Generation() || card->conditionState() != last.condition)
        return false;
    // A lineup swap or a new actor role can move the position without touching the card, so it is
    // asked for again and not taken from the kept sources.
    const PlayerPosition position = player->position();
    return position == last.position && card->GetPositionStat(position) == last.aptitude &&
           card->GetPositionStat(PlayerPosition::C) == last.catcherAptitude;
}

// Match players share worked-out values with one another; a tool player gets null and works out
// his own.
PlayerAttribute::WorkedParts* PlayerAttribute::SharedParts() const {
    return player && !player->bTool ? &Instance::workedParts() : nullptr;
}

// Looks in two places before calling make: the player's own part, then the slots shared between
// players. Whatever make reads besides the tables must be in inputs, or a player with equal inputs
// would receive another's values. The shared member must also differ for each kind of part,
// because batter and runner may have the same ratio and would otherwise mix.
template <size_t N, class Make>
const Vark::Mechanism::ActorAttribute& PlayerAttribute::WorkOut(Part& part, WorkedParts::Slots<N> WorkedParts::*shared,
                                                                const std::array<float, 4>& inputs, Make make) {
    const PartKey key{FloatListTable::Generation(), inputs};
    if (const auto* kept = part.Find(key)) return *kept;
    // A part worked out alone no longer matches the sources of the last whole refresh.
    refreshed.Clear();
    // The lambda runs when the part has no values for this key, and fills them in from the shared
    // slots or through make.
    return part.Get(key, [&](Vark::Mechanism::ActorAttribute& values) {
        WorkedParts* all = SharedParts();
        if (!all) {
            make(values);
            return;
        }
        WorkedParts::Slots<N>& slots = all->*shared;
        WorkedParts::Key worked{key.tables, {}};
        // Shared entries are compared by the bits of the floats, so a hit means exactly the same
        // inputs; 0.0 and -0.0 count as different.
        std::memcpy(worked.bits.data(), inputs.data(), sizeof(worked.bits));
        uint64_t hash = 14695981039346656037ull;
        for (uint32_t word : worked.bits) hash = (hash ^ word) * 1099511628211ull;
        // The slots are used in pairs and the doubled remainder is the even index of one: with N =
        // 64 a remainder of 5 picks slots 10 and 11. The table generation is not in the hash but
        // is in the key, so entries from older tables simply do not match.
        auto* pair = &slots[static_cast<size_t>(hash ^ (hash >> 29)) % (N / 2) * 2];
        for (int i = 0; i < 2; ++i)
            if (const auto* found = pair[i].Find(worked)) {
                values = *found;
                return;
            }
        make(values);
        // The earlier of the two makes way.
        pair[1] = pair[0];
        // Stored once make has finished, so the slot receives complete values.
        pair[0].Keep(worked) = values;
    });
}

namespace {

// These all take the running ratio. The order of the list does not matter to RunsOf, which goes by
// enum value, but a runner value left out would be neither set nor copied.
constexpr std::array kRunnerTypes = {
    Type::R_Default_Speed,         Type::R_Default_SlidingJudge,          Type::R_Default_StealBase_SlidingJudge,
    Type::R_AddRun_Spurt,          Type::R_AddRun_Normal,                 Type::R_AddRun_Giveup,
    Type::R_AddTime_Groundball,    Type::R_AddTime_Flyball,               Type::R_AddDist_Halfway,
    Type::R_AddDist_Lead,          Type::R_AddRatio_CurvedMove,           Type::R_AddStat_RunSense,
    Type::R_AddStat_Steal_Judge_Delay, Type::R_AddStat_Steal_Return_Protage, Type::R_AddStat_Steal_ReverseReturn_Delay,
    Type::R_AddStat_Steal_Return_Delay, Type::R_AddStat_Steal_Accel_Length, Type::R_AddStat_Steal_DelayTime};

// The defence values in the order they are worked out: the speeds read the safe-zone speeds
// before them, the throw speed in m/s follows its km/h value.
constexpr std::array kDefenseTypes = {Type::Safe_Zone_Speed,       Type::Safe_Zone_Start_Speed,
                                      Type::Tough_Zone_Speed,      Type::Tough_Zone_Start_Speed,
                                      Type::Dynamic_Zone_Speed,    Type::Dynamic_Zone_Start_Speed,
                                      Type::Full_Speed_Reach_Dist, Type::Tough_Zone_Chance,
                                      Type::Dynamic_Zone_Chance,   Type::Linedrive_Chance,
                                      Type::Fence_Play_Delay};
// These follow the throw stat, while kDefenseTypes follows the defence stat.
constexpr std::array kThrowTypes = {Type::Base_Throw_Speed_KPH,
                                    Type::Throw_Speed_Deviation,
                                    Type::Throw_Front_Speed_Rate,
                                    Type::Throw_Back_Speed_Rate,
                                    Type::Throw_ForeHand_Speed_Rate,
                                    Type::Throw_BackHand_Speed_Rate,
                                    Type::Throw_TwoStep_Motion_Probability,
                                    Type::Throw_Wide_Probability,
                                    Type::Throw_CancelDelay_Probability,
                                    Type::Outfielder_Throw_OffTarget_Prob,
                                    Type::Throw_Juggle_Probability};
// Set one by one in the defender refresh and listed here so that the runs cover them; a value set
// there but found in no list has no sure way into the actor's table.
constexpr std::array kFieldingTypes = {Type::EasyCatch_Fumble_Probability, Type::Outfielder_Diving_Fail_Prob,
                                       Type::Catcher_Block_Probability};

// The defender part writes these, and Base_Throw_Speed with its km/h value.
constexpr std::array kDefenderWritten = {Type::D_Position, Type::C_Position, Type::Base_Throw_Speed,
                                         Type::Catcher_Steal_Throw_Delay};

// The types a part writes, as runs of neighbouring types: a part's values are copied run by run.
struct Run {
    size_t first = 0;
    size_t count = 0;
};

// Marks the listed types and scans them in enum order, joining neighbours. If types 3, 4, 5 and 9
// are marked, the runs are {3, 3} and {9, 1}, and R has to be 2. A type listed twice is marked
// once.
template <size_t R, size_t... N>
constexpr std::array<Run, R> RunsOf(const std::array<Type, N>&... lists) {
    std::array<bool, static_cast<size_t>(Type::Max)> written{};
    auto mark = [&written](const auto& list) {
        for (Type type : list) written[static_cast<size_t>(type)] = true;
    };
    (mark(lists), ...);
    std::array<Run, R> runs{};
    size_t made = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]) continue;
        // The type directly after the last run lengthens it; a gap starts a new one.
        if (made > 0 && runs[made - 1].first + runs[made - 1].count == i) {
            ++runs[made - 1].count;
            continue;
        }
        // In a constant evaluation a throw that is reached stops the build, so a wrong R shows up
        // when compiling and not in a match.
        if (made == R) throw "more runs than given";
        runs[made++] = Run{i, 1};
    }
    if (made != R) throw "fewer runs than given";
    return runs;
}

// The run counts depend on how the enum is ordered. Moving or inserting a type may split or join
// runs, and these numbers must then be changed to match.
constexpr auto kBatterRuns = RunsOf<1>(std::array{Type::B_ChaseAccelRate});
constexpr auto kRunnerRuns = RunsOf<2>(kRunnerTypes);
constexpr auto kDefenderRuns = RunsOf<1>(kDefenderWritten, kDefenseTypes, kThrowTypes, kFieldingTypes);

// The runs are known when compiled, so each copy has its fixed size.
template <const auto& runs>
void CopyRuns(const Vark::Mechanism::ActorAttribute& from, Vark::Mechanism::ActorAttribute& to) {
    // Writes just the part's own runs, so the values of the other parts in the same table stay as
    // they are.
    float* into = to.WriteValues();
    [&]<size_t... I>(std::index_sequence<I...>) {
        (std::memcpy(into + runs[I].first, from.values().data() + runs[I].first, runs[I].count * sizeof(float)), ...);
    }(std::make_index_sequence<runs.size()>{});
}

} // namespace

// Needs a table and parts that still hold the values of the last whole refresh; RefreshAttributes
// checks both before calling.
inline void PlayerAttribute::CopyKept() {
    // Neither the parts nor the actor's table were written since the last copy: it still holds them.
    Copied now{actorAttrib_, actorAttrib_->version(), batterPart.value().version(), runnerPart.value().version(),
               defenderPart.value().version()};
    // The defence flag is raised even when the copy is skipped, as it is after a real copy.
    if (copied.Holds(now)) {
        actorAttrib_->SetIsDefenseRefresh(true);
        return;
    }
    CopyRuns<kBatterRuns>(batterPart.value(), *actorAttrib_);
    CopyRuns<kRunnerRuns>(runnerPart.value(), *actorAttrib_);
    CopyDefender();
    // The copies have written to the table, so its version is read again; with the version from
    // before, the next call would not recognise its own copy.
    now.to = actorAttrib_->version();
    copied.Keep(now);
}

// Reads the part's current values, so a defender part must have been worked out first.
void PlayerAttribute::CopyDefender() {
    CopyRuns<kDefenderRuns>(defenderPart.value(), *actorAttrib_);
    actorAttrib_->SetIsDefenseRefresh(true);
}

void PlayerAttribute::RefreshAttributes_Batter() {
    if (!actorAttrib_) return;
    // Contact is the single input of this part; the unused places in the key are filled with 0 so
    // that equal ratios give equal keys.
    const float ratio = MatchUtility::Ratio_Stat(GetStat(PlayerStat::B_Contact));
    const auto& values = WorkOut(batterPart, &WorkedParts::batter, {ratio, 0.0f, 0.0f, 0.0f}, [ratio](Vark::Mechanism::ActorAttribute& into) {
        into.SetAttrib(Type::B_ChaseAccelRate, ratio);
    });
    CopyRuns<kBatterRuns>(values, *actorAttrib_);
}

void PlayerAttribute::RefreshAttributes_Runner() {
    if (!actorAttrib_) return;
    // Built like the batter part, but from the running stat and with its one ratio given to the
    // whole list.
    const float ratio = MatchUtility::Ratio_Stat(GetStat(PlayerStat::B_Running));
    const auto& values = WorkOut(runnerPart, &WorkedParts::runner, {ratio, 0.0f, 0.0f, 0.0f}, [ratio](Vark::Mechanism::ActorAttribute& into) {
        for (Type type : kRunnerTypes) into.SetAttrib(type, ratio);
    });
    CopyRuns<kRunnerRuns>(values, *actorAttrib_);
}

void PlayerAttribute::RefreshAttributes_Pitcher() {
    // Needs no actor table: the slots live in this object, so pitches can be drawn for a player
    // without one.
    if (!player || !player->playerBase) return;
    const PlayerBase& card = *player->playerBase;
    // The slots come from the card's pitch row and layers, which change only with a layer change.
    const PitchKey key{&card, StatUnit::Changes()};
    // Condition and stamina are not in this key because the slots hold the card's plain pitch
    // stats; GetPitchStat adds those two at each read.
    if (pitchSlots.Holds(key)) return;
    pitchSlots.Keep(key);
    for (int slot = 0; slot < 5; ++slot) {
        PlayerPitchStat& pitch = pitchValue[static_cast<size_t>(slot)];
        // All five slots are written each time, so a pitch the new card lacks does not linger from
        // the card before.
        pitch.pitchTID = card.GetPitchTID(static_cast<PitchType>(slot));
        const std::array<int, 6> stats = card.GetPitchStats(pitch.pitchTID);
        std::copy(stats.begin(), stats.end(), pitch.stats.begin());
    }
}

void PlayerAttribute::RefreshAttributes_Defender() {
    if (!actorAttrib_ || !player || !player->playerBase) return;
    const PlayerBase& card = *player->playerBase;
    // Aptitudes are whole percentages: 80 becomes 0.8.
    const float cPosition = static_cast<float>(card.GetPositionStat(PlayerPosition::C)) * 0.01f;
    const float dPosition = static_cast<float>(card.GetPositionStat(player->position())) * 0.01f;
    const float d = MatchUtility::Ratio_Stat(GetStat(PlayerStat::B_Defense));
    const float t = MatchUtility::Ratio_Stat(GetStat(PlayerStat::B_Throw));
    // All four inputs form the key, so a change of position alone is enough to work the part out
    // again. The returned values are not needed, as CopyDefender reads them from defenderPart.
    WorkOut(defenderPart, &WorkedParts::defender, {dPosition, cPosition, d, t}, [&](Vark::Mechanism::ActorAttribute& values) {
        // The positions first: the other values read them.
        values.SetPositionStat(Type::D_Position, dPosition);
        values.SetPositionStat(Type::C_Position, cPosition);
        for (Type type : kDefenseTypes) values.SetAttrib(type, d);
        for (Type type : kThrowTypes) values.SetAttrib(type, t);
        values.SetAttrib(Type::EasyCatch_Fumble_Probability, d);
        values.SetAttrib(Type::Outfielder_Diving_Fail_Prob, d);
        values.SetAttrib(Type::Catcher_Block_Probability, d);
        // Takes the catcher aptitude itself and not a stat ratio, also for a player who stands at
        // another position.
        values.SetAttrib(Type::Catcher_Steal_Throw_Delay, cPosition);
    });
    CopyDefender();
}

} // namespace Match
