// The state machine: requests, forced changes, re-entered states, module UI swaps and the panel
// fan-out.
#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/GameStateUI.h"
#include "match/modules/GameModule.h"
#include "match/modules/GameModuleUI.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Match::GameStateType;
using Match::PlayModuleType;

using Journal = std::vector<std::string>;

// Builds a journal entry such as "M.enter:Wait". M stands for the module and U for the module UI;
// both write to one journal, so their relative order can be checked.
std::string Step(const char* who, const char* what, GameStateType state) {
    return std::string(who) + "." + what + ":" + std::string(engine::EnumName(state));
}

class RecordingModule : public Match::Module {
public:
    RecordingModule(Journal& journal, PlayModuleType type) : journal(journal), type(type) {}

    PlayModuleType GetModuleType() override { return type; }
    // The entry is written before the hook runs. When the hook changes the state itself, the
    // nested entries therefore follow the one that caused them.
    void OnEnter(GameStateType state) override {
        journal.push_back(Step("M", "enter", state));
        if (onEnter) onEnter(state);
    }
    void OnUpdate(GameStateType state) override {
        journal.push_back(Step("M", "update", state));
        if (onUpdate) onUpdate(state);
    }
    void OnExit(GameStateType state) override { journal.push_back(Step("M", "exit", state)); }

    Journal& journal;
    PlayModuleType type;
    std::function<void(GameStateType)> onEnter;
    std::function<void(GameStateType)> onUpdate;
};

// Initialize writes its entry even when it reports failure through initOk, so a failed attempt
// also leaves a trace. Destroy only writes an entry and releases nothing.
class RecordingModuleUI : public Match::ModuleUI {
public:
    RecordingModuleUI(Journal& journal, PlayModuleType type, bool initOk = true)
        : journal(journal), type(type), initOk(initOk) {}

    PlayModuleType GetModuleType() override { return type; }
    bool Initialize() override {
        journal.push_back("U.init:" + std::string(engine::EnumName(type)));
        return initOk;
    }
    void Destroy() override { journal.push_back("U.destroy:" + std::string(engine::EnumName(type))); }
    void OnEnter(GameStateType state) override { journal.push_back(Step("U", "enter", state)); }
    void OnUpdate(GameStateType state) override { journal.push_back(Step("U", "update", state)); }
    void OnExit(GameStateType state) override { journal.push_back(Step("U", "exit", state)); }
    void OnModuleChanged(PlayModuleType module) override {
        journal.push_back("U.changed:" + std::string(engine::EnumName(module)));
    }

    Journal& journal;
    PlayModuleType type;
    bool initOk;
};

// The manager is not initialised here; it gets only the state machine, the module holder and the
// module UI holder. Both current objects are put in directly, so the journal starts without init
// or enter entries.
class GameStateTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.gameModuleUI = std::make_unique<Match::GameModuleUI>();
        auto module = std::make_unique<RecordingModule>(journal, PlayModuleType::SinglePlay);
        // The raw pointer is taken before ownership moves to the holder. Tests use it to set hooks
        // and to check that the module was not exchanged; it is valid only as long as that module
        // stays installed.
        module_ = module.get();
        gm.gameModule->curModule = std::move(module);
        // The factory covers both ways of failing: SingleView yields no object at all, NetView
        // yields one whose Initialize returns false. The other types work.
        gm.gameModuleUI->onGetModuleUI = [this](PlayModuleType type) -> std::unique_ptr<Match::ModuleUI> {
            if (type == PlayModuleType::SingleView) return nullptr;
            return std::make_unique<RecordingModuleUI>(journal, type, type != PlayModuleType::NetView);
        };
        gm.gameModuleUI->curModuleUI = std::make_unique<RecordingModuleUI>(journal, PlayModuleType::SinglePlay);
    }

    Match::GameState& machine() { return *gm.gameState; }
    // A forced change is carried out before the call returns, whereas one that is not forced
    // normally waits for the physics step.
    void Force(GameStateType state) { gm.SetGameState(state, true); }
    // Counts log lines and not just whether the text occurs, so that a warning given twice is
    // noticed.
    int Warnings(const std::string& text) {
        int count = 0;
        for (const auto& line : LogLines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    Match::GameManager gm;
    Journal journal;
    RecordingModule* module_ = nullptr;
};

TEST_F(GameStateTest, RequestAppliesAtTheEndOfTheNextPhysicsStepAfterOneMoreUpdate) {
    Force(GameStateType::Wait);
    journal.clear();
    // Without force only the next state is noted. Update leaves the state alone; FixedUpdate first
    // updates the module in the old state and then makes the change. On the way out and on the way
    // in, the module comes before its UI.
    gm.SetGameState(GameStateType::StadiumIntro, false);
    EXPECT_EQ(machine().state, GameStateType::Wait);
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::StadiumIntro);
    machine().Update();
    EXPECT_EQ(machine().state, GameStateType::Wait);
    machine().FixedUpdate();
    EXPECT_EQ(machine().state, GameStateType::StadiumIntro);
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
    EXPECT_EQ(journal, (Journal{"U.update:Wait", "M.update:Wait", "M.exit:Wait", "U.exit:Wait",
                                "M.enter:StadiumIntro", "U.enter:StadiumIntro"}));
}

TEST_F(GameStateTest, RequestMadeDuringTheModuleUpdateTakesEffectInTheSameStep) {
    Force(GameStateType::Ready2Hit);
    // The pending request is looked at after the module's update, so a request made inside it
    // needs no second step. Were it looked at first, the state would still be Ready2Hit here.
    module_->onUpdate = [this](GameStateType state) {
        if (state == GameStateType::Ready2Hit) gm.SetGameState(GameStateType::ThrowRelease, false);
    };
    machine().FixedUpdate();
    EXPECT_EQ(machine().state, GameStateType::ThrowRelease);
}

TEST_F(GameStateTest, SecondRequestWarnsWithThePendingStateAndWins) {
    gm.SetGameState(GameStateType::Wait, false);
    gm.SetGameState(GameStateType::TeamIntro, false);
    // The warning names the request that is about to be lost, Wait, and not the current state or
    // the new request. It does not block anything: TeamIntro overwrites Wait.
    EXPECT_EQ(Warnings("[GameState] : Already Change GameState : Wait"), 1);
    machine().FixedUpdate();
    EXPECT_EQ(machine().state, GameStateType::TeamIntro);
}

TEST_F(GameStateTest, SameStateReentersWithoutExitAndWarns) {
    Force(GameStateType::Ready2Hit);
    journal.clear();
    // Entering the same state again skips the exit calls but runs both enter calls. Enter code
    // must therefore cope with running twice without an exit in between.
    Force(GameStateType::Ready2Hit);
    EXPECT_EQ(Warnings("[GameState] : Same GameState : Ready2Hit"), 1);
    EXPECT_EQ(journal, (Journal{"M.enter:Ready2Hit", "U.enter:Ready2Hit"}));
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
}

TEST_F(GameStateTest, ForcedChangeInsideOnEnterNestsAndTheUIEntersTheForcedStateTwice) {
    // The hook forces PlayerCompare while the change to BatterAdmission is only half done: its
    // module has been entered, its UI has not.
    module_->onEnter = [this](GameStateType state) {
        if (state == GameStateType::BatterAdmission) gm.SetGameState(GameStateType::PlayerCompare, true);
    };
    Force(GameStateType::PitcherAdmission);
    journal.clear();
    Force(GameStateType::BatterAdmission);
    EXPECT_EQ(machine().state, GameStateType::PlayerCompare);
    // The nested change runs to its end first, so the UI leaves BatterAdmission without having
    // entered it. The outer change then goes on to its own UI step, which uses the state current
    // by then, and PlayerCompare is entered a second time. UI code has to bear both.
    EXPECT_EQ(journal, (Journal{"M.exit:PitcherAdmission", "U.exit:PitcherAdmission", "M.enter:BatterAdmission",
                                "M.exit:BatterAdmission", "U.exit:BatterAdmission", "M.enter:PlayerCompare",
                                "U.enter:PlayerCompare", "U.enter:PlayerCompare"}));
}

TEST_F(GameStateTest, LeavingChangeInningPassesThroughChangeInningEnd) {
    Force(GameStateType::ChangeInning);
    journal.clear();
    // This request is not forced, yet ChangeInningEnd is entered at once; only BatterAdmission
    // waits for the physics step. Callers can thus find a new state right after an unforced
    // request.
    gm.SetGameState(GameStateType::BatterAdmission, false);
    EXPECT_EQ(machine().state, GameStateType::ChangeInningEnd);
    machine().FixedUpdate();
    EXPECT_EQ(machine().state, GameStateType::BatterAdmission);
    EXPECT_EQ(journal.front(), "M.exit:ChangeInning");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "M.enter:ChangeInningEnd"), 1);
}

TEST_F(GameStateTest, RequestingChangeInningEndFromChangeInningIsNotDoubled) {
    Force(GameStateType::ChangeInning);
    journal.clear();
    // Here the requested state is the very one that is normally put in between. It must be entered
    // once, and without the warning about an unchanged state.
    gm.SetGameState(GameStateType::ChangeInningEnd, true);
    EXPECT_EQ(machine().state, GameStateType::ChangeInningEnd);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "M.enter:ChangeInningEnd"), 1);
    EXPECT_EQ(Warnings("Same GameState"), 0);
}

TEST_F(GameStateTest, NonForcedModuleTypeWaitsForTheTurnEnd) {
    Force(GameStateType::Ready2Hit);
    // The unforced change only stores the type, both for the next turn and for the next inning.
    // Passing through TurnEnd is what brings it into effect.
    gm.gameModule->Change(PlayModuleType::SinglePlay, false, GameStateType::Ready2Hit);
    EXPECT_EQ(gm.gameModule->nextModuleType, PlayModuleType::SinglePlay);
    EXPECT_EQ(gm.gameModule->nextInningModuleType, PlayModuleType::SinglePlay);
    // Same type: nothing to swap, the module stays.
    Force(GameStateType::TurnEnd);
    Force(GameStateType::BatterAdmission);
    // Compares the object and not its type, so a module rebuilt with the same type would fail.
    EXPECT_EQ(gm.gameModule->curModule.get(), module_);
}

TEST_F(GameStateTest, ModuleUIIsReplacedOnLeavingTurnEndAndEnteredOnce) {
    // The module UI of another type than the module's is replaced by the module's own.
    gm.gameModuleUI->curModuleUI = std::make_unique<RecordingModuleUI>(journal, PlayModuleType::Basic_AI);
    Force(GameStateType::TurnEnd);
    // The next type equals that of the module in place, so the module stays and only its UI is of
    // the wrong type.
    gm.gameModule->nextModuleType = PlayModuleType::SinglePlay;
    journal.clear();
    Force(GameStateType::Ready2Hit);
    // The swap falls between leaving and entering: the old UI gets its exit before it is
    // destroyed. The new UI is entered as part of the swap, hence before the module, and the usual
    // enter after the module is left out so that it does not come twice.
    EXPECT_EQ(journal, (Journal{"M.exit:TurnEnd", "U.exit:TurnEnd", "U.destroy:Basic_AI", "U.init:SinglePlay",
                                "U.changed:SinglePlay", "U.enter:Ready2Hit", "M.enter:Ready2Hit"}));
    EXPECT_EQ(gm.gameModuleUI->curModuleUI->GetModuleType(), PlayModuleType::SinglePlay);
}

TEST_F(GameStateTest, InningModuleBecomesTheNextModuleOnEnteringChangeInning) {
    struct Case {
        PlayModuleType inning;
        PlayModuleType expected;
    };
    // Basic_AI takes the place of the planned NetView. None leaves NetView standing, and so does
    // SinglePlay, which is the type of the module already in place.
    for (const Case& c : {Case{PlayModuleType::Basic_AI, PlayModuleType::Basic_AI},
                          Case{PlayModuleType::None, PlayModuleType::NetView},
                          Case{PlayModuleType::SinglePlay, PlayModuleType::NetView}}) {
        Force(GameStateType::TurnEnd);
        gm.gameModule->nextModuleType = PlayModuleType::NetView;
        gm.gameModule->nextInningModuleType = c.inning;
        gm.gameModule->OnChangeInning();
        EXPECT_EQ(gm.gameModule->nextModuleType, c.expected) << engine::EnumName(c.inning);
    }
}

TEST_F(GameStateTest, UnknownModuleTypeIsRefusedWithAnErrorAndTheModuleStays) {
    for (PlayModuleType type : {PlayModuleType::None, PlayModuleType::Max})
        EXPECT_EQ(Match::GameModule::Create(type), nullptr);
    EXPECT_TRUE(LogContains("Failed GameModule Create : None"));
    EXPECT_TRUE(LogContains("Failed GameModule Create : Max"));
    // An unknown type must not cost the match its module: when creation yields nothing, the old
    // object stays installed.
    gm.gameModule->nextModuleType = PlayModuleType::Max;
    gm.gameModule->OnChange();
    EXPECT_EQ(gm.gameModule->curModule.get(), module_);
}

TEST_F(GameStateTest, ModuleUIChangeRules) {
    struct Case {
        const char* name;
        PlayModuleType type;
        bool force;
        bool result;
        PlayModuleType installed; // Max: none installed
    };
    // A false result has two outcomes. With the same type or without force the old UI stays, but
    // when the factory or Initialize fails the old one is already gone and nothing is installed.
    // Callers must then expect a null curModuleUI.
    const Case cases[] = {
        {"same type", PlayModuleType::SinglePlay, true, false, PlayModuleType::SinglePlay},
        {"not forced", PlayModuleType::NetPlay, false, false, PlayModuleType::SinglePlay},
        {"factory gives none", PlayModuleType::SingleView, true, false, PlayModuleType::Max},
        {"initialise fails", PlayModuleType::NetView, true, false, PlayModuleType::Max},
        {"new one", PlayModuleType::Basic_AI, true, true, PlayModuleType::Basic_AI},
    };
    for (const Case& c : cases) {
        // Installed anew for each row, since a row with a failing factory or Initialize leaves the
        // slot empty.
        gm.gameModuleUI->curModuleUI = std::make_unique<RecordingModuleUI>(journal, PlayModuleType::SinglePlay);
        journal.clear();
        EXPECT_EQ(gm.gameModuleUI->Change(c.type, c.force, GameStateType::Wait), c.result) << c.name;
        auto& ui = gm.gameModuleUI->curModuleUI;
        EXPECT_EQ(ui ? ui->GetModuleType() : PlayModuleType::Max, c.installed) << c.name;
    }
    // Without factory no module UI is made.
    gm.gameModuleUI->curModuleUI.reset();
    gm.gameModuleUI->onGetModuleUI = nullptr;
    EXPECT_FALSE(gm.gameModuleUI->Change(PlayModuleType::NetPlay, true, GameStateType::Wait));
    EXPECT_EQ(gm.gameModuleUI->curModuleUI, nullptr);
}

TEST_F(GameStateTest, NewModuleUIIsEnteredOnlyWhenForced) {
    gm.gameModuleUI->curModuleUI.reset();
    journal.clear();
    // An empty slot is filled even without force, while an installed UI is not replaced that way.
    // The new UI is initialised and told the module type but gets no enter call.
    EXPECT_TRUE(gm.gameModuleUI->Change(PlayModuleType::NetPlay, false, GameStateType::Wait));
    EXPECT_EQ(journal, (Journal{"U.init:NetPlay", "U.changed:NetPlay"}));
}

class Panel : public Match::IGameStateUI {
public:
    Panel(Journal& journal, std::string name, bool active) : journal(journal), name(std::move(name)), active(active) {}
    bool isActive() override { return active; }
    void OnEnter(GameStateType) override { journal.push_back(name + ".enter"); }
    void OnUpdate(GameStateType) override { journal.push_back(name + ".update"); }
    void OnExit(GameStateType) override { journal.push_back(name + ".exit"); }

    Journal& journal;
    std::string name;
    bool active;
};

TEST(GameStateUITest, EnterReachesEveryPanelUpdateAndExitOnlyActiveOnesInOrder) {
    Journal journal;
    Panel a(journal, "a", true);
    Panel b(journal, "b", false);
    // A group is itself a panel and can be nested. The entries of c, which sits in the inner
    // group, show that calls are passed down in place, after a and b.
    Match::GameStateUI inner;
    Panel c(journal, "c", true);
    inner.Add(&c);
    Match::GameStateUI root;
    root.Add(&a);
    root.Add(&b);
    root.Add(&inner);
    // Null is ignored by both Add and Del, so three entries remain, with the inner group counting
    // as one.
    root.Add(nullptr);
    root.Del(nullptr);
    EXPECT_EQ(root.gsUIs.size(), 3u);
    // Enter also goes to the inactive b, so a panel can prepare itself before it is shown. Update
    // and exit skip b, which means that it can be entered without a matching exit.
    root.OnEnter(GameStateType::Wait);
    root.OnUpdate(GameStateType::Wait);
    root.OnExit(GameStateType::Wait);
    EXPECT_EQ(journal, (Journal{"a.enter", "b.enter", "c.enter", "a.update", "c.update", "a.exit", "c.exit"}));
    // Removing a panel keeps the order of the others.
    root.Del(&a);
    journal.clear();
    root.OnEnter(GameStateType::Wait);
    EXPECT_EQ(journal, (Journal{"b.enter", "c.enter"}));
}

} // namespace
