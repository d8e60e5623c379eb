/*
 * Translates a player record id into a display name, a text or a number for batter, pitcher,
 * real-season and total records. The work runs through one intermediate value: BatterCell,
 * PitcherCell, RealCell or TotalCell picks the field and builds a Cell, which then yields either
 * the text or the float, so both forms come from the same selection. An id that a record kind
 * doesn't offer gives no Cell, which becomes "-" or 0. The remaining functions wrap RecordCalc or
 * fetch the record of a player in a match.
 */
#include "model/RecordUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/RealRecord.h"
#include "model/RecordCalc.h"
#include "model/TotalRecord.h"
#include "model/Utility.h"

#include <cmath>
#include <optional>

namespace Manage::Record {

namespace {

using Id = UnitEnum::PlayerRecord;
using BatterStat = BatterRecord::Type;
using PitcherStat = PitcherRecord::Type;
using BaseStat = PlayerBaseRecord;

// Ties a record id to the text id of its label.
struct NameEntry {
    Id id;
    int stringId;
};

// Searched from the front by GetRecordName. Several record ids may share a label, as B_Game and
// P_Game do with 1110010, but a record id listed twice would only ever use its first entry.
constexpr NameEntry kNames[] = {
    {Id::B_Game, 1110010},        {Id::B_Bat, 1110011},          {Id::B_SacrificeHit, 1110012},
    {Id::B_Hit1, 1110013},        {Id::B_Hit2, 1110014},         {Id::B_Hit3, 1110015},
    {Id::B_Homerun, 1110006},     {Id::B_RBI, 1110007},          {Id::B_Runs, 1110008},
    {Id::B_StrikeOut, 1110016},   {Id::B_Balls, 1110017},        {Id::B_BallD, 1110018},
    {Id::B_StealTry, 1110019},    {Id::B_StealSuccess, 1110020}, {Id::B_SB, 1110009},
    {Id::B_AB, 1110021},          {Id::B_HIT, 1110022},          {Id::B_AVG, 1110005},
    {Id::B_OBP, 1110023},         {Id::B_SLG, 1110024},          {Id::B_OPS, 1110025},
    {Id::B_Error, 1110026},       {Id::P_Game, 1110010},         {Id::P_Outs, 1110027},
    {Id::P_Win, 1110028},         {Id::P_Lose, 1110029},         {Id::P_Save, 1110003},
    {Id::P_OpponentBat, 1110030}, {Id::P_SacrificeHit, 1110012}, {Id::P_PHit, 1110031},
    {Id::P_PHomerun, 1110032},    {Id::P_PRuns, 1110033},        {Id::P_PStrikeOut, 1110034},
    {Id::P_Balls, 1110017},       {Id::P_BallD, 1110018},        {Id::P_QS, 1110035},
    {Id::P_CG, 1110036},          {Id::P_SHO, 1110037},          {Id::P_Inning, 1110038},
    {Id::P_BSD, 1110039},         {Id::P_ERA, 1110040},          {Id::P_OBA, 1110041},
    {Id::P_WHIP, 1110042},        {Id::P_Hold, 1110004},         {Id::P_WinRate, 1110043},
    {Id::P_Kp9, 1110044},         {Id::P_BBp9, 1110045},         {Id::P_BBpK, 1110046},
    {Id::P_Error, 1110026},       {Id::P_WIN_LOSE, 900387},      {Id::P_SAVE_HOLD, 900388},
};

// One shown value: a whole number, a rate in a format, an innings text or a pair of numbers.
struct Cell {
    // Tells which of the fields below carry the value; the others hold zeros or empty strings.
    enum class Show { Count, Rate, Innings, Pair };

    // These factories fill the struct by position, so a change in the order of the fields must be
    // repeated in all four.
    static Cell Count(int64_t count) { return {Show::Count, count, 0.0f, {}, {}, 0}; }
    static Cell Rate(float rate, const char* format) { return {Show::Rate, 0, rate, format, {}, 0}; }
    static Cell Innings(float innings, std::string text) { return {Show::Innings, 0, innings, {}, std::move(text), 0}; }
    static Cell Pair(int64_t first, int64_t second) { return {Show::Pair, first, 0.0f, {}, {}, second}; }

    // Counts and both halves of a pair go through GetNumberString, a rate through its own format,
    // and innings use the text prepared when the cell was built. A pair of 10 and 3 is joined as
    // "10-3".
    std::string Text() const {
        switch (show) {
        case Show::Count: return Manage::Utility::GetNumberString(count);
        case Show::Rate: return engine::ToString(value, format);
        case Show::Innings: return innings;
        case Show::Pair:
            return engine::Format("{0}-{1}", Manage::Utility::GetNumberString(count),
                                  Manage::Utility::GetNumberString(second));
        }
        // Reached only if show holds a value outside the four enumerators; the same goes for the
        // last return of Value.
        return {};
    }
    float Value() const {
        switch (show) {
        case Show::Count: return static_cast<float>(count);
        case Show::Rate:
        case Show::Innings: return value;
        // Two numbers have no single value, so a win-lose or save-hold id counts as 0 wherever a
        // float is asked for.
        case Show::Pair: return 0.0f;
        }
        return 0.0f;
    }

    Show show;
    // The whole number of a Count, or the first half of a Pair.
    int64_t count;
    // The rate itself, or the innings as a decimal number.
    float value;
    std::string format;
    // Kept beside the decimal value because the text shows thirds: 12.333 innings read "12 1/3".
    std::string innings;
    int64_t second;
};

constexpr const char* kRate3 = "0.000";
constexpr const char* kRate2 = "0.00";

int IdValue(Id id) { return static_cast<int>(id); }
// Both bounds are markers and excluded, so the markers themselves never select a field.
bool InBatterRange(Id id) { return IdValue(id) > IdValue(Id::B_MinRange) && IdValue(id) < IdValue(Id::B_MaxRange); }
bool InPitcherRange(Id id) { return IdValue(id) > IdValue(Id::P_MinRange) && IdValue(id) < IdValue(Id::P_MaxRange); }

// Batter ids over a source of batter counters and derived values (a batter or a total record).
template <class Source>
std::optional<Cell> BatterCell(Id id, const Source& record) {
    if (!InBatterRange(id)) return std::nullopt;
    // Ids from B_Game to B_StealSuccess must run in the same order and without gaps as the batter
    // counters from 0: the distance from B_Game is the counter's index, with B_Game itself giving
    // 0. Inserting an id in one enum alone would shift what the later ids show.
    if (id <= Id::B_StealSuccess)
        return Cell::Count(record.GetRecord(static_cast<BatterStat>(IdValue(id) - IdValue(Id::B_Game))));
    switch (id) {
    // From here on ids lie past the run of raw counters, so each names its counter or derived
    // value outright.
    case Id::B_SB: return Cell::Count(record.GetRecord(BatterStat::StealSuccess));
    case Id::B_AB: return Cell::Count(record.AB());
    case Id::B_HIT: return Cell::Count(record.HIT());
    case Id::B_AVG: return Cell::Rate(record.AVG(), kRate3);
    case Id::B_OBP: return Cell::Rate(record.OBP(), kRate3);
    case Id::B_SLG: return Cell::Rate(record.SLG(), kRate3);
    case Id::B_OPS: return Cell::Rate(record.OPS(), kRate3);
    case Id::B_Error: return Cell::Count(record.GetRecord(BatterStat::BError));
    default: return std::nullopt;
    }
}

// Pitcher ids over a pitcher record or a total record's pitcher sums.
struct PitcherView {
    // One of the two pointers has to be set. pitcher is preferred when present, and total is then
    // used without a null test.
    const PitcherRecord* pitcher = nullptr;
    const TotalRecord* total = nullptr;

    int32_t Get(PitcherStat type) const { return pitcher ? pitcher->GetRecord(type) : total->GetRecord(type); }
    // Takes the matching member function of both classes and calls the one whose object is
    // present. The names may differ, as with BSD and P_BSD, but the two results must share a
    // common type because they meet in one conditional expression.
    template <class F>
    auto Derived(F pitcherValue, auto totalValue) const {
        return pitcher ? (pitcher->*pitcherValue)() : (total->*totalValue)();
    }
};

std::optional<Cell> PitcherCell(Id id, const PitcherView& view) {
    if (!InPitcherRange(id)) return std::nullopt;
    // The same offset rule as for batters: ids from P_Game to P_SHO must follow the order of the
    // pitcher counters, starting at 0.
    if (id <= Id::P_SHO) return Cell::Count(view.Get(static_cast<PitcherStat>(IdValue(id) - IdValue(Id::P_Game))));
    // A pitcher's own win rate is shown with three decimals, the one of a total record with two;
    // only the text differs, not the value.
    const char* winRateFormat = view.pitcher ? kRate3 : kRate2;
    switch (id) {
    case Id::P_Inning:
        return Cell::Innings(view.Derived(&PitcherRecord::Inning, &TotalRecord::Inning),
                             view.Derived(&PitcherRecord::InningString, &TotalRecord::InningString));
    case Id::P_BSD: return Cell::Count(view.Derived(&PitcherRecord::BSD, &TotalRecord::P_BSD));
    case Id::P_ERA: return Cell::Rate(view.Derived(&PitcherRecord::ERA, &TotalRecord::ERA), kRate2);
    case Id::P_OBA: return Cell::Rate(view.Derived(&PitcherRecord::OBA, &TotalRecord::OBA), kRate3);
    case Id::P_WHIP: return Cell::Rate(view.Derived(&PitcherRecord::WHIP, &TotalRecord::WHIP), kRate2);
    case Id::P_Hold: return Cell::Count(view.Get(PitcherStat::Hold));
    case Id::P_WinRate: return Cell::Rate(view.Derived(&PitcherRecord::WinRate, &TotalRecord::WinRate), winRateFormat);
    case Id::P_Kp9: return Cell::Rate(view.Derived(&PitcherRecord::Kp9, &TotalRecord::Kp9), kRate2);
    case Id::P_BBp9: return Cell::Rate(view.Derived(&PitcherRecord::BBp9, &TotalRecord::BBp9), kRate2);
    case Id::P_BBpK: return Cell::Rate(view.Derived(&PitcherRecord::BBpK, &TotalRecord::BBpK), kRate2);
    case Id::P_Error: return Cell::Count(view.Get(PitcherStat::PError));
    // A combined id reads two counters at once, so 10 wins and 3 losses show as "10-3".
    case Id::P_WIN_LOSE: return Cell::Pair(view.Get(PitcherStat::Win), view.Get(PitcherStat::Lose));
    case Id::P_SAVE_HOLD: return Cell::Pair(view.Get(PitcherStat::Save), view.Get(PitcherStat::Hold));
    default: return std::nullopt;
    }
}

// A real-life value shown as a number is cut to a whole number first.
int64_t Whole(float value) { return engine::Math::TruncToInt(value); }

// Real-season records store finished figures, so even AVG, OBP, SLG, ERA and WHIP are read and not
// calculated. Batter and pitcher ids share one switch without a look at the player's kind, and an
// id without a case, such as B_OPS, yields no cell.
std::optional<Cell> RealCell(Id id, const RealRecord& record) {
    // Stored values are floats; cutting them here lets them be shown like the integer counters of
    // the other records.
    auto count = [&](BaseStat type) { return Cell::Count(Whole(record.GetRecord(type))); };
    switch (id) {
    case Id::B_Homerun: return count(BaseStat::HOMERUN);
    case Id::B_RBI: return count(BaseStat::RBI);
    case Id::B_Runs: return count(BaseStat::Runs);
    case Id::B_Balls: return count(BaseStat::Balls);
    case Id::B_SB: return count(BaseStat::SB);
    case Id::B_AB: return count(BaseStat::AB);
    case Id::B_HIT: return count(BaseStat::HIT);
    case Id::B_AVG: return Cell::Rate(record.GetRecord(BaseStat::AVG), kRate3);
    case Id::B_OBP: return Cell::Rate(record.GetRecord(BaseStat::OBP), kRate3);
    case Id::B_SLG: return Cell::Rate(record.GetRecord(BaseStat::SLG), kRate3);
    case Id::P_Game: return count(BaseStat::GAME);
    case Id::P_Win: return count(BaseStat::WIN);
    case Id::P_Lose: return count(BaseStat::LOSE);
    case Id::P_Save: return count(BaseStat::SAVE);
    case Id::P_PStrikeOut: return count(BaseStat::SO);
    case Id::P_Balls: return count(BaseStat::P_Balls);
    case Id::P_Inning: return Cell::Innings(record.Inning(), record.InningString());
    case Id::P_ERA: return Cell::Rate(record.GetRecord(BaseStat::ERA), kRate2);
    case Id::P_WHIP: return Cell::Rate(record.GetRecord(BaseStat::WHIP), kRate2);
    case Id::P_Hold: return count(BaseStat::HOLD);
    case Id::P_WIN_LOSE:
        return Cell::Pair(Whole(record.GetRecord(BaseStat::WIN)), Whole(record.GetRecord(BaseStat::LOSE)));
    case Id::P_SAVE_HOLD:
        return Cell::Pair(Whole(record.GetRecord(BaseStat::SAVE)), Whole(record.GetRecord(BaseStat::HOLD)));
    default: return std::nullopt;
    }
}

// The batter side gets the first try, and its empty answer passes the id on to the pitcher side. A
// null pitcher pointer in the view makes PitcherCell read the sums of the total record.
std::optional<Cell> TotalCell(Id id, const TotalRecord& record) {
    if (auto cell = BatterCell(id, record)) return cell;
    return PitcherCell(id, PitcherView{nullptr, &record});
}

// A missing record shows as an empty one: zero counts, zero rates, "0" innings.
template <class T>
const T& OrEmpty(const T* record) {
    // One constant instance per record type, built on first use with all three ids 0 and kept for
    // the rest of the program, so the returned reference stays valid. T must therefore have a
    // constructor taking three integers.
    static const T empty(0, 0, 0);
    return record ? *record : empty;
}

// The dash means that the id does not apply to this kind of record. A missing record is different:
// it was replaced by an empty one earlier and shows "0" for a count.
std::string TextOf(const std::optional<Cell>& cell) { return cell ? cell->Text() : "-"; }
float ValueOf(const std::optional<Cell>& cell) { return cell ? cell->Value() : 0.0f; }

// The cast confirms that the object really is of the class its recordType announces; a mismatch
// gives 0. Passing the typed pointer on selects the overload for that class, not the IRecord one,
// which would lead back here without end.
template <class T>
float ValueAs(Id id, const IRecord* record) {
    const auto* typed = dynamic_cast<const T*>(record);
    return typed ? Utility::GetRecordValue(id, typed) : 0.0f;
}

} // namespace

std::string Utility::GetRecordName(UnitEnum::PlayerRecord recordType) {
    for (const NameEntry& entry : kNames)
        if (entry.id == recordType) return Manage::Utility::GetString(entry.stringId);
    // An id that is not in the table has an empty name.
    return {};
}

std::string Utility::GetRecordValueString(UnitEnum::PlayerRecord recType, const PitcherRecord* record) {
    // The view is filled by position, pitcher first, and holds plain addresses; it is used up
    // within this statement.
    return TextOf(PitcherCell(recType, PitcherView{&OrEmpty(record), nullptr}));
}

std::string Utility::GetRecordValueString(UnitEnum::PlayerRecord recType, const BatterRecord* record) {
    return TextOf(BatterCell(recType, OrEmpty(record)));
}

std::string Utility::GetRecordValueString(UnitEnum::PlayerRecord recType, const TotalRecord* record) {
    return TextOf(TotalCell(recType, OrEmpty(record)));
}

std::string Utility::GetRecordValueString(UnitEnum::PlayerRecord recType, const RealRecord* record) {
    return TextOf(RealCell(recType, OrEmpty(record)));
}

float Utility::GetRecordValue(UnitEnum::PlayerRecord recType, const PitcherRecord* record) {
    return ValueOf(PitcherCell(recType, PitcherView{&OrEmpty(record), nullptr}));
}

float Utility::GetRecordValue(UnitEnum::PlayerRecord recType, const BatterRecord* record) {
    return ValueOf(BatterCell(recType, OrEmpty(record)));
}

float Utility::GetRecordValue(UnitEnum::PlayerRecord recType, const TotalRecord* record) {
    return ValueOf(TotalCell(recType, OrEmpty(record)));
}

float Utility::GetRecordValue(UnitEnum::PlayerRecord recType, const RealRecord* record) {
    return ValueOf(RealCell(recType, OrEmpty(record)));
}

float Utility::GetRecordValue(UnitEnum::PlayerRecord recType, const IRecord* record) {
    // Without an object there is no recordType to ask, so null is answered before the dispatch.
    if (!record) return 0.0f;
    switch (record->recordType()) {
    case RecordType::Batter: return ValueAs<BatterRecord>(recType, record);
    case RecordType::Pitcher: return ValueAs<PitcherRecord>(recType, record);
    case RecordType::Real: return ValueAs<RealRecord>(recType, record);
    case RecordType::Total: return ValueAs<TotalRecord>(recType, record);
    // Streak records and unknown kinds have no value to offer under these ids.
    default: return 0.0f;
    }
}

bool Utility::IsBatterRecord(UnitEnum::PlayerRecord recordType) {
    int id = IdValue(recordType);
    // Two closed runs of ids, B_Game to B_StealTry and B_SB to B_OPS. Ids outside both give false,
    // which makes this test narrower than the range BatterCell works with.
    return (id >= IdValue(Id::B_Game) && id <= IdValue(Id::B_StealTry)) ||
           (id >= IdValue(Id::B_SB) && id <= IdValue(Id::B_OPS));
}

float Utility::ERA(int32_t games, int32_t pruns, int32_t outs) {
    // Returning here bypasses the 99.99 that RecordCalc::ERA gives for runs without an out: 2 runs
    // in 1 game with 0 outs are 0 here and 99.99 there.
    if (outs == 0) return 0.0f;
    return RecordCalc::ERA(games, pruns, outs);
}

float Utility::Inning(int32_t outs) { return RecordCalc::Inning(outs); }

int32_t Utility::AB(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD) {
    return RecordCalc::AB(bat, sacrificeHit, balls, ballD);
}

float Utility::AVG(int32_t hit, int32_t ab) {
    // The float division turns 0/0 into NaN, which becomes 0 below, while 3/0 stays infinite.
    // RecordCalc::AVG, used by the overload with raw counters, returns 0 in both cases.
    float avg = static_cast<float>(hit) / static_cast<float>(ab);
    return std::isnan(avg) ? 0.0f : avg;
}

float Utility::AVG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                   int32_t hit3, int32_t hr) {
    return RecordCalc::AVG(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr);
}

// The batter comes from the attacking team and the pitcher from the defending one. Each step may
// come up empty, so the result is null without a team or without a player in that role, and
// callers must test it.
IRecord* Utility::GetRecord(bool isBatter) {
    if (isBatter) {
        Match::Team* attack = Match::Instance::attackTeam();
        std::shared_ptr<Match::Player> batter = attack ? attack->curBatter() : nullptr;
        return batter ? batter->batterRec() : nullptr;
    }
    Match::Team* defense = Match::Instance::defenseTeam();
    std::shared_ptr<Match::Player> pitcher = defense ? defense->pitcher() : nullptr;
    return pitcher ? pitcher->pitcherRec() : nullptr;
}

// Goes by the player's own kind, so unlike the overload above it needs neither a current team nor
// a current batter.
IRecord* Utility::GetRecord(const Match::Player& player) {
    if (player.isPitcher()) return player.sPitcherRec();
    return player.sBatterRec();
}

} // namespace Manage::Record
