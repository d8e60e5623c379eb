// The computer manager's substitutions: the rules that pick a relief pitcher or a pinch hitter,
// the substitution run that makes the change, the application of received change lists and the
// runners kept in step with the line-up.
#include "match/acts/GameAct.h"

#include "app/Log.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/ActState.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "presentation/GameSound.h"
#include "tables/AIBatterChangeConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace Match {

namespace {

constexpr const char* kTag = "[GameAct]";
// Wildcard in the rule tables: a column holding -1 is not compared. SlotClass returns the same
// value for a slot outside 0-10.
constexpr int kAny = -1;
// Pitcher slots: 0-4 starters, 5-9 relievers, 10 the closer.
constexpr int kCloserSlot = 10;
// Bench batters stand in batter slots 9-13.
constexpr int kBenchFirst = 9;
constexpr int kBenchLast = 13;

bool IsOutfield(PlayerPosition position) {
    return position == PlayerPosition::LF || position == PlayerPosition::CF || position == PlayerPosition::RF;
}

// The occupied bases as the runner codes of the computer's change rules.
class Bases {
public:
    // Takes a snapshot of the three runner lookups. It does not follow later runner changes, so it
    // suits one pass over the rules and should not be kept beyond it.
    static Bases Current() {
        using Vark::Mechanism::Instance;
        Bases bases;
        bases.first = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B) != nullptr;
        bases.second = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) != nullptr;
        bases.third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B) != nullptr;
        return bases;
    }

    // 0 empty, 1 first, 2 second, 3 third, 4 loaded, 5 first and second, 6 first and third,
    // 7 second and third; any other code fits every state.
    bool Fits(int code) const {
        // Codes 1 to 3 demand that no other base is occupied: with runners on first and third,
        // code 1 fails because of third, while 6 fits.
        switch (code) {
        case 0: return !first && !second && !third;
        case 1: return first && !second && !third;
        case 2: return !first && second && !third;
        case 3: return !first && !second && third;
        case 4: return first && second && third;
        case 5: return first && second && !third;
        case 6: return first && !second && third;
        case 7: return !first && second && third;
        default: return true;
        }
    }

    bool first = false;
    bool second = false;
    bool third = false;
};

// A missing team or game info counts as 0 runs, so the lead over a null team equals the other
// side's own score. Any side but Home reads the away score.
int TeamScore(const GameManager& gm, const Team* team) {
    if (!team || !gm.gameInfo) return 0;
    return team->fieldType() == FieldType::Home ? gm.gameInfo->homeScore() : gm.gameInfo->awayScore();
}

// The pitcher may be relieved: he entered before this inning or has faced three batters.
bool MayRelieve(const Player& pitcher, int inning) {
    const PitcherRecord* record = pitcher.pitcherRec();
    // Without a pitching record neither condition can be checked, so the pitcher stays in.
    if (!record) return false;
    return record->enterInning < inning || record->GetRecord(PitcherRecord::Type::OpponentBat) > 2;
}

// The slot class of a pitcher for the rule's position column; -1 matches every rule.
int SlotClass(int slot) {
    if (slot >= 0 && slot <= 4) return 10;
    if (slot >= 5 && slot <= 9) return 11;
    if (slot == kCloserSlot) return 12;
    return kAny;
}

// Holds what does not fit the integer value array: the two keys that pick the rule list, the bases
// and the stamina.
class PitcherRuleContext {
public:
    bool network = false;
    int slotClass = kAny;
    // The occupied bases, read at the first rule that asks for them.
    mutable std::optional<Bases> bases;
    // Stamina spent so far, not stamina left: a rule's stamina column is a lower limit on it.
    float usedStamina = 0.0f;
};

} // namespace

// The pitcher-change rules as they are checked: for each network flag and slot class the rules
// that may apply, each with only the columns that do not take any value.
class GameAct::Change::PitcherRuleSet {
public:
    // The integer values of the situation a rule compares.
    enum Value : uint8_t { Inning, Outs, Strikes, Balls, Lead, AbsLead, Hits, Homeruns, BSD, InningRuns, Runs, MatchOuts, kValues };

    // A value lies in [low, high].
    class Range {
    public:
        Value value = Inning;
        int low = 0;
        int high = 0;
    };

    // One table row reduced to the conditions that must be compared. Its ranges, runner code and
    // stamina limit must all hold together; a row without any condition applies whenever its list
    // is checked.
    class Rule {
    public:
        // Points into the table's own rows, for the candidate columns that FirstCandidate reads
        // later. The rows given to the constructor must therefore outlive the set and stay where
        // they are.
        const AIPlayerChangeData* row = nullptr;
        std::vector<Range> ranges;
        int runnerState = kAny;
        bool hasStamina = false;
        float stamina = 0.0f;
    };

    // The rules for a network flag and a slot class, in file order, and the values they read.
    class List {
    public:
        // Order matters: the first applicable rule with an available candidate wins.
        std::vector<const Rule*> rules;
        // Bit n is set when some rule in the list compares Value n. GetPitcherChange uses the mask
        // to skip lookups, so the Value numbers must stay below 32.
        uint32_t reads = 0;
    };

    explicit PitcherRuleSet(const std::vector<AIPlayerChangeData>& rows) { Build(rows); }
    // The lists point into the set's own rules.
    PitcherRuleSet(const PitcherRuleSet&) = delete;
    PitcherRuleSet& operator=(const PitcherRuleSet&) = delete;

    // Hands out a prepared list. Mode and position were settled in Build, and PitcherRuleApplies
    // does not check those columns again.
    const List& For(bool network, int slotClass) const {
        return lists[network ? 1 : 0][static_cast<size_t>(ClassIndex(slotClass))];
    }

private:
    static constexpr int kClasses = 4;
    // 10, 11, 12, then any other class.
    static int ClassIndex(int slotClass) { return slotClass >= 10 && slotClass <= 12 ? slotClass - 10 : 3; }

    void Build(const std::vector<AIPlayerChangeData>& rows) {
        // The lists keep addresses of elements of compiled. Reserving room for every row first
        // keeps emplace_back from moving the rules and leaving those pointers dangling.
        compiled.reserve(rows.size());
        for (auto& byClass : lists)
            for (List& list : byClass) list.rules.reserve(rows.size());
        for (const AIPlayerChangeData& row : rows) {
            const Rule& rule = compiled.emplace_back(Compile(row));
            uint32_t reads = 0;
            for (const Range& range : rule.ranges) reads |= 1u << range.value;
            for (int network = 0; network < 2; ++network) {
                // Mode 1 keeps a row out of the network lists and mode 2 out of the local ones;
                // any other mode lands in both.
                if ((row.mode == 1 && network) || (row.mode == 2 && !network)) continue;
                for (int index = 0; index < kClasses; ++index) {
                    // The fourth index stands for no known slot class and takes rows of every
                    // position. For one network flag, a row with position 11 lands at indexes 1
                    // and 3, and one with position -1 at all four.
                    const int slotClass = index < 3 ? 10 + index : kAny;
                    if (row.position != kAny && slotClass != kAny && row.position != slotClass) continue;
                    List& list = lists[static_cast<size_t>(network)][static_cast<size_t>(index)];
                    list.rules.push_back(&rule);
                    list.reads |= reads;
                }
            }
        }
    }

    // Turns the columns into closed ranges so that exact, minimum and sign conditions all go
    // through the same comparison.
    static Rule Compile(const AIPlayerChangeData& row) {
        constexpr int kMin = std::numeric_limits<int>::min();
        constexpr int kMax = std::numeric_limits<int>::max();
        Rule rule;
        rule.row = &row;
        const auto equal = [&rule](Value value, int column) {
            if (column != kAny) rule.ranges.push_back({value, column, column});
        };
        // A minimum becomes a range open at the top: a hits column of 3 gives [3, kMax] and holds
        // for 3 hits or more.
        const auto atLeast = [&rule](Value value, int column) {
            if (column != kAny) rule.ranges.push_back({value, column, kMax});
        };
        equal(Inning, row.inning);
        equal(Outs, row.outCount);
        equal(Strikes, row.strikeCount);
        equal(Balls, row.ballCount);
        // The lead column gives only the sign of the defending side's lead: 0 tied, 1 ahead, 2
        // behind. Other values add no range.
        if (row.lead == 0) rule.ranges.push_back({Lead, 0, 0});
        if (row.lead == 1) rule.ranges.push_back({Lead, 1, kMax});
        if (row.lead == 2) rule.ranges.push_back({Lead, kMin, -1});
        // Upper limit on the distance between the scores, whoever leads. A gap of 3 together with
        // lead 2 leaves leads from -3 to -1.
        if (row.scoreGap != kAny) rule.ranges.push_back({AbsLead, kMin, row.scoreGap});
        atLeast(Hits, row.hits);
        atLeast(Homeruns, row.homerun);
        atLeast(BSD, row.BSD);
        atLeast(InningRuns, row.inningRuns);
        atLeast(Runs, row.runs);
        atLeast(MatchOuts, row.outs);
        rule.runnerState = row.runnerState;
        rule.hasStamina = row.stamina != static_cast<float>(kAny);
        rule.stamina = row.stamina;
        return rule;
    }

    std::vector<Rule> compiled;
    // The first index is the network flag, the second comes from ClassIndex.
    std::array<std::array<List, kClasses>, 2> lists;
};

namespace {

using PitcherRuleSet = GameAct::Change::PitcherRuleSet;

bool PitcherRuleApplies(const PitcherRuleSet::Rule& rule, const PitcherRuleContext& c,
                        const std::array<int, PitcherRuleSet::kValues>& values) {
    // The integer ranges come first, so the runner lookups are made only for a rule that passed
    // them all and names a runner code. The bases then stay in the context for the rules after it.
    for (const PitcherRuleSet::Range& range : rule.ranges) {
        const int value = values[range.value];
        if (value < range.low || value > range.high) return false;
    }
    if (rule.runnerState != kAny) {
        if (!c.bases) c.bases = Bases::Current();
        if (!c.bases->Fits(rule.runnerState)) return false;
    }
    // Holds once the spent stamina reaches the limit: with a limit of 70, 69.5 fails and 70
    // passes.
    return !rule.hasStamina || !(c.usedStamina < rule.stamina);
}

// The first of the rule's six candidates (value v: pitcher slot v + 4) who may still come in.
std::shared_ptr<Player> FirstCandidate(const AIPlayerChangeData& row, const Team& team) {
    // Candidates are tried in column order, so the row itself sets the preference. A value of 1
    // means slot 5, the first reliever, and 6 means slot 10, the closer.
    for (int value : row.pitcherType) {
        const int slot = value + 4;
        if (slot < 0 || slot >= static_cast<int>(team.pitchers.size())) continue;
        const std::shared_ptr<Player>& candidate = team.pitchers[static_cast<size_t>(slot)];
        if (candidate && candidate->isChangable()) return candidate;
    }
    return nullptr;
}

// What the pinch-hitting rules read of the batter and the match, read once for every rule.
class BatterRuleContext {
public:
    // The record pointer is borrowed from the batter, who must outlive the context. The match
    // fields have to be filled in before the first rule is checked, because ReadScore dereferences
    // gm.
    explicit BatterRuleContext(const Player& batter) : record(batter.batterRec()) {
        pitcherCard = batter.playerBase && batter.playerBase->isPitcher();
    }
    // The batter's at-bats and whether he has a hit, read at the first rule that asks.
    void ReadRecord() const {
        if (recordRead) return;
        // Set even when there is no record; the batter then counts as hitless with 0 at-bats.
        recordRead = true;
        bats = record ? record->GetRecord(BatterRecord::Type::Bat) : 0;
        hasHit = record && record->HIT() > 0;
    }

    // The batting side's lead, read at the first rule that gets to the situation.
    void ReadScore() const {
        if (scoreRead) return;
        scoreRead = true;
        const int a = TeamScore(*gm, attack);
        const int b = TeamScore(*gm, defense);
        // Type and unit come from the same difference: at 3 to 5 the type is 2 and the unit -2, at
        // 5 to 3 they are 1 and 2.
        scoreType = a == b ? 0 : (a - b >= 1 ? 1 : 2);
        scoreUnit = a - b;
    }

    const BatterRecord* record = nullptr;
    bool pitcherCard = false;
    int inning = 0;
    const GameManager* gm = nullptr;
    const Team* attack = nullptr;
    const Team* defense = nullptr;
    mutable bool scoreRead = false;
    mutable int scoreType = 0;
    mutable int scoreUnit = 0;
    mutable bool recordRead = false;
    mutable int bats = 0;
    mutable bool hasHit = false;
};

bool BatterRuleApplies(const AIBatterChangeData& row, const BatterRuleContext& c) {
    // Equality rejects the row: a batter column of 0 keeps it for pitcher cards, 1 keeps it for
    // all others.
    if (row.batter == c.pitcherCard) return false;
    // The inning is a minimum here, unlike the exact match in the pitcher rules: a row for inning
    // 7 also holds in the 9th.
    if (c.inning < row.inning) return false;
    if (row.hitCondition != kAny) {
        c.ReadRecord();
        if (c.hasHit) return false;
        // Condition 1 wants exactly 3 at-bats, 2 exactly 4, and 3 at least 5, all without a hit. A
        // batter who is 0 for 4 passes 2 and fails 1 and 3.
        if ((row.hitCondition == 1 && c.bats != 3) || (row.hitCondition == 2 && c.bats != 4) ||
            (row.hitCondition == 3 && c.bats < 5))
            return false;
    }
    // Left to the end so that a row rejected by batter, inning or hits costs no score lookup.
    c.ReadScore();
    return ActState::IsEqualSituation(row.situationID, c.scoreType, c.scoreUnit);
}

// A bench card may bat for the batter at that position: same main position, both outfielders,
// or a batter at position 0.
bool FitsPosition(PlayerPosition batterPosition, const Player& bench) {
    if (batterPosition == PlayerPosition::DH) return true;
    // A card without base data gets Max, which is not an outfield position, so it cannot pass as
    // an outfielder.
    const PlayerPosition main = bench.playerBase ? bench.playerBase->mainPosition() : PlayerPosition::Max;
    return main == batterPosition || (IsOutfield(main) && IsOutfield(batterPosition));
}

// The lowest bench slot that fits wins; the players' strength is not compared.
std::shared_ptr<Player> BenchBatterFor(const Team& team, const Player& batter) {
    for (int slot = kBenchFirst; slot <= kBenchLast; ++slot) {
        std::shared_ptr<Player> bench = team.FindBatterByIndex(slot);
        if (bench && bench->isChangable() && FitsPosition(batter.batterPos(), *bench)) return bench;
    }
    return nullptr;
}

PlayerManager* RunnerFigures() { return Instance::gameMgr ? Instance::gameMgr->playerMgr.get() : nullptr; }

} // namespace

// ---- the computer's choices ----

std::shared_ptr<Player> GameAct::GetPitcherChange(GameManager* gm) {
    if (!gm || !gm->gameInfo) return nullptr;
    Team* defense = gm->defenseTeam();
    Team* attack = gm->attackTeam();
    if (!defense) return nullptr;
    const std::shared_ptr<Player>& pitcher = defense->DefenderAt(PlayerPosition::P);
    // Someone pitching whose card is not a pitcher's is left alone by these rules.
    if (!pitcher || !pitcher->playerBase || !pitcher->playerBase->isPitcher()) return nullptr;
    const GameInfo& info = *gm->gameInfo;
    // Checked before any rule, so no table row can take a pitcher out too early.
    if (!MayRelieve(*pitcher, info.inning())) return nullptr;

    PitcherRuleContext c;
    c.network = gm->isNetworkGame();
    c.slotClass = SlotClass(pitcher->pitcherIdx());
    const PitcherRuleSet::List& rules = Instance::pitcherRules().For(c.network, c.slotClass);
    if (rules.rules.empty()) return nullptr;

    // Only the values some rule of the list compares are read.
    using Value = PitcherRuleSet::Value;
    const auto reads = [&rules](Value value) { return (rules.reads & (1u << value)) != 0; };
    // Values that no rule of the list compares may stay at 0, since no range of this list indexes
    // them.
    std::array<int, PitcherRuleSet::kValues> values{};
    values[Value::Inning] = info.inning();
    values[Value::Outs] = info.outCount;
    values[Value::Strikes] = info.strikeCount;
    values[Value::Balls] = info.ballCount;
    if (reads(Value::Lead) || reads(Value::AbsLead)) {
        // Seen from the fielding side: 4 runs against 6 give a lead of -2 and an absolute lead of
        // 2.
        const int lead = TeamScore(*gm, defense) - TeamScore(*gm, attack);
        values[Value::Lead] = lead;
        values[Value::AbsLead] = std::abs(lead);
    }
    using Type = PitcherRecord::Type;
    if (reads(Value::Hits) || reads(Value::Homeruns) || reads(Value::BSD) || reads(Value::InningRuns)) {
        const PitcherRecord& inningRecord = GameRecorder::InningPitcherRecord();
        values[Value::Hits] = inningRecord.GetRecord(Type::PHit);
        values[Value::Homeruns] = inningRecord.GetRecord(Type::PHomerun);
        values[Value::BSD] = inningRecord.BSD();
        values[Value::InningRuns] = inningRecord.GetRecord(Type::ER);
    }
    if (reads(Value::Runs) || reads(Value::MatchOuts))
        if (const PitcherRecord* matchRecord = pitcher->pitcherRec()) {
            values[Value::Runs] = matchRecord->GetRecord(Type::ER);
            values[Value::MatchOuts] = matchRecord->GetRecord(Type::Outs);
        }
    c.usedStamina = pitcher->useStaminaTotal;

    for (const PitcherRuleSet::Rule* rule : rules.rules) {
        if (!PitcherRuleApplies(*rule, c, values)) continue;
        // A rule that applies but has no available candidate does not end the search; the next
        // applicable rule gets its turn.
        if (std::shared_ptr<Player> candidate = FirstCandidate(*rule->row, *defense)) return candidate;
    }
    return nullptr;
}

// Uses no rule table: as soon as the pitcher may be relieved, the first available slot in order
// replaces him.
std::shared_ptr<Player> GameAct::GetPitcherChange_AllStar(GameManager* gm) {
    if (!gm || !gm->gameInfo) return nullptr;
    Team* defense = gm->defenseTeam();
    std::shared_ptr<Player> pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher || !MayRelieve(*pitcher, gm->gameInfo->inning())) return nullptr;

    const auto slot = [&](int index) -> std::shared_ptr<Player> {
        if (index < 0 || index >= static_cast<int>(defense->pitchers.size())) return nullptr;
        return defense->pitchers[static_cast<size_t>(index)];
    };
    std::shared_ptr<Player> closer = slot(kCloserSlot);
    // Only inning 9 itself favours the closer. In a 10th inning he is reached as the last slot of
    // the loop.
    if (closer && gm->gameInfo->inning() == 9 && closer->isChangable()) return closer;
    // Starts at slot 1, so the pitcher in slot 0 is not brought in as relief.
    for (int index = 1; index <= kCloserSlot; ++index) {
        std::shared_ptr<Player> candidate = slot(index);
        if (candidate && candidate->isChangable()) return candidate;
    }
    return nullptr;
}

std::shared_ptr<Player> GameAct::GetBatterChange(GameManager* gm) {
    if (!gm || !gm->gameInfo) return nullptr;
    Team* attack = gm->attackTeam();
    Team* defense = gm->defenseTeam();
    if (!attack) return nullptr;
    const std::shared_ptr<Player>& batter = attack->BatterAt(attack->curBattingOrder);
    if (!batter) return nullptr;
    const BatterRecord* record = batter->batterRec();
    // A batter without an at-bat in his record is not replaced, whatever the table says.
    if (!record || record->GetRecord(BatterRecord::Type::Bat) == 0) return nullptr;

    BatterRuleContext c(*batter);
    c.gm = gm;
    c.attack = attack;
    c.defense = defense;
    c.inning = gm->gameInfo->inning();
    for (const AIBatterChangeData& row : AIBatterChangeConstTBL::GetData()) {
        if (!BatterRuleApplies(row, c)) continue;
        if (std::shared_ptr<Player> bench = BenchBatterFor(*attack, *batter)) return bench;
        if (batter->isChangable()) return batter;
    }
    return nullptr;
}

// ---- the substitution run ----

const GameAct::Change::PitcherRuleSet& Instance::pitcherRules() {
    // The compiled set is tied to the table's generation number because its rules point into the
    // table's rows. A new generation gets a set of its own.
    const uint64_t generation = AIPlayerChangeConstTBL::Generation();
    if (const auto* kept = keptPitcherRules.Find(generation)) return **kept;
    return *keptPitcherRules.Get(generation, [](std::shared_ptr<const PitcherRuleSet>& set) {
        set = std::make_shared<const PitcherRuleSet>(AIPlayerChangeConstTBL::GetData());
    });
}

// Starts at most one substitution per call, trying the pitcher before the batter. True means that
// a change is under way; a pitcher change that fails still lets the batter be checked.
bool GameAct::Change::CheckChangeAIPlayer() {
    if (!gameMgr || !gameMgr->gameInfo) return false;
    const bool basicMode = gameMgr->curModuleType() == PlayModuleType::Basic_AI;
    const auto computerPlays = [&](const Team* team) {
        if (!team) return false;
        // In Basic_AI the computer is whichever side is not the player's own; in other modules the
        // team's AI flag decides.
        return basicMode ? !team->isMyTeam() : team->isAI();
    };

    if (computerPlays(gameMgr->defenseTeam())) {
        std::shared_ptr<Player> incoming = gameMgr->isAllStar() ? GetPitcherChange_AllStar(gameMgr)
                                                                 : GetPitcherChange(gameMgr);
        if (incoming && Substitute(false, incoming)) return true;
    }
    if (computerPlays(gameMgr->attackTeam())) {
        std::shared_ptr<Player> incoming = GetBatterChange(gameMgr);
        if (incoming && Substitute(true, incoming)) return true;
    }
    return false;
}

// Takes one change through the change manager, then along one of three paths: announced over the
// match protocol, sent through the game keeper, or applied here.
bool GameAct::Change::Substitute(bool isAttack, const std::shared_ptr<Player>& incoming) {
    Team* team = isAttack ? gameMgr->attackTeam() : gameMgr->defenseTeam();
    std::shared_ptr<Player> current = team ? (isAttack ? team->curBatter() : team->pitcher()) : nullptr;
    if (!current) return false;
    // The three manager calls build on each other: the side is opened, the incoming and outgoing
    // cards are named, then the change list is filled. A failed step returns before the match
    // state is touched here.
    if (manager->Start(isAttack) != ChangeManager::ReturnCode::Start) return false;
    if (!manager->Change(incoming->cardTID(), current->cardTID())) return false;
    std::vector<ChangeData> changes;
    if (!manager->ChangeComplete(static_cast<uint8_t>(gameMgr->gameInfo->inning()), changes)) return false;

    const FieldType side = team->fieldType();
    const bool away = side == FieldType::Away;
    GameInfo& info = *gameMgr->gameInfo;
    if (gameMgr->isNetworkGame()) {
        if (isAttack) {
            info.isMyPause = team->isMyTeam();
            info.isOtherPause = !info.isMyPause;
        }
        if (MatchProtocol* protocol = Instance::matchProtocol) {
            // The pause goes out ahead of the change list. The line-up itself is not changed on
            // this path.
            protocol->OnSend_N_MATCH_PAUSE(true, away, true);
            protocol->OnSend_N_MATCH_PLAYER_CHANGE(away, changes);
        }
        return true;
    }

    if (gameMgr->gameSound) gameMgr->gameSound->PlaySound(EffectSoundType::CallTime);
    // The server applies the change and answers only when the keeper can report it; otherwise
    // the change is made here.
    if (gameMgr->gameKeeper && GameKeeper::onSendPlayerChange) {
        // No answer comes for a request that was refused or not queued: the match goes on without
        // the change instead of waiting in the pause.
        const Net::Result result = GameKeeper::OnSend_INGAME_PLAYER_CHANGE(side, changes);
        if (!result.isOK()) {
            Vark::Log::Error("[INGAME]", "player change not sent ({0}), played on without it", result.client());
            Clear();
            return false;
        }
        // The match now waits in Pause with the line-up still unchanged, because ChangePlayer is
        // not called on this path.
        gameMgr->SetGameState(GameStateType::Pause, true);
    } else {
        // The line-up is updated before the state switch, so the new state already finds the
        // incoming player.
        ChangePlayer(side, changes);
        gameMgr->SetGameState(GameStateType::ChangePlayer, false);
    }
    return true;
}

// Applies a finished change list to one side. runnerIDs holds the cards on first, second and third
// in that order; if the side is batting, a replaced runner is swapped on his base too.
void GameAct::Change::ChangePlayer(FieldType side, const std::vector<ChangeData>& changes,
                                   const std::vector<int32_t>& runnerIDs) {
    if (!gameMgr) return;
    Team* team = side == FieldType::Away ? gameMgr->awayTeam.get()
                 : side == FieldType::Home ? gameMgr->homeTeam.get()
                                           : nullptr;
    if (!team) {
        Vark::Log::Error(kTag, "ChangePlayer : no team of side {0}", static_cast<int>(side));
        return;
    }
    const bool batting = team == gameMgr->attackTeam();
    for (const ChangeData& change : changes) {
        // An entry the team refuses is skipped together with its runner swap; the remaining
        // entries are still applied.
        if (!team->ChangePlayer(change.inning, change.outCardTID, change.inCardTID)) continue;
        if (runnerIDs.empty() || !batting) continue;
        const size_t bases = std::min<size_t>(runnerIDs.size(), 3);
        for (size_t index = 0; index < bases; ++index) {
            if (runnerIDs[index] != change.outCardTID) continue;
            // Index 0 is first base: with IDs {0, 712, 0} and card 712 going out, the runner on
            // second is replaced.
            SynchRunner(static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) + index),
                        change.inCardTID);
            break;
        }
    }
    auto& list = batting ? offenseTeamChangeList : defenseTeamChangeList;
    const auto order = batting ? &ChangeInfo::SortOffense : &ChangeInfo::SortDefense;
    // The order function gives a three-way result, so below 0 puts a first. The stable sort leaves
    // entries that compare equal in their existing order.
    std::stable_sort(list.begin(), list.end(), [order](const auto& a, const auto& b) { return order(*a, *b) < 0; });
}

// ---- runners ----

void GameAct::Change::SynchRunner(E_PLAYER_POSITION role, int cardTID) {
    if (role < E_PLAYER_POSITION::ePP_RUNNER_1B || role > E_PLAYER_POSITION::ePP_RUNNER_3B) return;
    Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
    // Swaps only a runner who is there and carries another card. An empty base stays empty, and a
    // matching runner keeps his figure.
    if (!runner || !runner->GetActor() || runner->GetActor()->cardTID == cardTID) return;
    Vark::Mechanism::Instance::DestroyRunner(role);
    if (PlayerManager* players = RunnerFigures()) players->CreateRunner(role, cardTID);
}

// Compares all three bases with the given cards, 0 meaning an empty base, and rebuilds them
// together if one differs.
void GameAct::Change::SynchRunner(int id1, int id2, int id3) {
    const int ids[3] = {id1, id2, id3};
    bool mismatch = false;
    for (int index = 0; index < 3 && !mismatch; ++index) {
        const auto role = static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) + index);
        Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
        const int card = runner && runner->GetActor() ? runner->GetActor()->cardTID : 0;
        mismatch = runner ? card != ids[index] : ids[index] != 0;
    }
    if (!mismatch) return;
    // Clears the matching bases as well, which is why the loop below creates every runner again
    // and not just the one that differed.
    HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::ClearRunner);
    PlayerManager* players = RunnerFigures();
    if (!players) return;
    for (int index = 0; index < 3; ++index) {
        if (ids[index] == 0) continue;
        players->CreateRunner(
            static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) + index), ids[index]);
    }
}

} // namespace Match
