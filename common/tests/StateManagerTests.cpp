/*
 * Checks the state machine by what its states write into a shared journal, so one comparison
 * covers both which steps ran and in what order. The fixture registers three recording states but
 * enters none, so each test starts with the zero key and no current object. The last test uses a
 * state that changes the machine from within its own Enter.
 */
#include "common/StateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Idle has the value 0, the same as the machine's value-initialised key, so a fresh machine
// already counts as being in Idle.
ENGINE_ENUM(TestState, (Idle, 0), (Walk, 1), (Run, 2))

// Records Enter, Execute and Exit calls into a shared journal.
class RecordingState : public IState {
public:
    // The journal is held by reference and must outlive the state.
    RecordingState(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void Enter() override { journal_.push_back(name_ + ".Enter"); }
    void Execute() override { journal_.push_back(name_ + ".Execute"); }
    void Exit() override { journal_.push_back(name_ + ".Exit"); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [key, name] : {std::pair{TestState::Idle, "Idle"}, {TestState::Walk, "Walk"}, {TestState::Run, "Run"}})
            machine.Add(key, std::make_shared<RecordingState>(name, journal));
    }
    // Declared before the machine so that it is destroyed after it: the states in the machine
    // refer to this vector.
    std::vector<std::string> journal;
    TStateManager<TestState> machine;
};

TEST_F(StateManagerTest, FreshMachineHasTheZeroKeyAndNoObject) {
    EXPECT_EQ(machine.currentState, TestState::Idle);
    EXPECT_EQ(machine.currentObject, nullptr);
    EXPECT_TRUE(machine.Initialize());
}

TEST_F(StateManagerTest, UnforcedChangeToTheZeroKeyIsRefusedAndEntersNothing) {
    // The key already matches although no state was ever entered, so starting in the zero state
    // takes a forced change.
    EXPECT_FALSE(machine.ChangeState(TestState::Idle, false));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.currentObject, nullptr);
}

TEST_F(StateManagerTest, ForcedChangeToTheZeroKeyEntersIt) {
    EXPECT_TRUE(machine.ChangeState(TestState::Idle, true));
    // There is no Idle.Exit before it, because a fresh machine has no current object to leave.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.Enter"}));
    EXPECT_EQ(machine.currentObject, machine.Find(TestState::Idle));
}

TEST_F(StateManagerTest, ChangeExitsTheOldStateThenEntersTheNew) {
    machine.ChangeState(TestState::Walk, false);
    machine.ChangeState(TestState::Run, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Walk.Enter", "Walk.Exit", "Run.Enter"}));
    EXPECT_EQ(machine.previousState, TestState::Walk);
    EXPECT_EQ(machine.previousObject, machine.Find(TestState::Walk));
    EXPECT_TRUE(machine.IsState(TestState::Run));
}

TEST_F(StateManagerTest, UnforcedChangeToTheCurrentStateIsRefused) {
    machine.ChangeState(TestState::Walk, false);
    journal.clear();
    EXPECT_FALSE(machine.ChangeState(TestState::Walk, false));
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateManagerTest, ForcedChangeToTheCurrentStateExitsAndEntersAgain) {
    machine.ChangeState(TestState::Walk, false);
    journal.clear();
    EXPECT_TRUE(machine.ChangeState(TestState::Walk, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"Walk.Exit", "Walk.Enter"}));
    // A forced change copies the current key to the previous one as usual, so both are now Walk
    // and the earlier Idle is forgotten.
    EXPECT_EQ(machine.previousState, TestState::Walk);
}

TEST_F(StateManagerTest, UpdateExecutesTheCurrentState) {
    machine.Update();
    EXPECT_TRUE(journal.empty());
    machine.ChangeState(TestState::Run, false);
    machine.Update();
    EXPECT_EQ(journal.back(), "Run.Execute");
}

TEST_F(StateManagerTest, DestroyExitsTheCurrentStateOnceAndKeepsTheKeys) {
    machine.ChangeState(TestState::Walk, false);
    machine.ChangeState(TestState::Run, false);
    journal.clear();
    machine.Destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"Run.Exit"}));
    machine.Update();
    // Update finds no current object after Destroy, so the journal still holds just the one Exit.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(machine.dicState.empty());
    EXPECT_EQ(machine.currentState, TestState::Run);
    EXPECT_EQ(machine.previousState, TestState::Walk);
    EXPECT_EQ(machine.previousObject, nullptr);
}

TEST_F(StateManagerTest, AddOfARegisteredKeyFailsAndKeepsTheRegistration) {
    auto before = machine.Find(TestState::Walk);
    EXPECT_THROW(machine.Add(TestState::Walk, std::make_shared<RecordingState>("Other", journal)),
                 engine::ArgumentException);
    // Add checks the key before it touches the map, so the throw comes with the old object still
    // in place.
    EXPECT_EQ(machine.Find(TestState::Walk), before);
}

TEST_F(StateManagerTest, RemovingTheCurrentKeyLeavesItsObjectCurrent) {
    machine.ChangeState(TestState::Walk, false);
    // The map and the machine each hold a share of the object, so erasing the map entry does not
    // end its life.
    auto walk = machine.currentObject;
    machine.Remove(TestState::Walk);
    EXPECT_EQ(machine.Find(TestState::Walk), nullptr);
    EXPECT_EQ(machine.currentObject, walk);
    machine.Update();
    EXPECT_EQ(journal.back(), "Walk.Execute");
}

TEST_F(StateManagerTest, ChangeToAnUnregisteredKeySucceedsWithNoObject) {
    machine.Remove(TestState::Run);
    // True means that the key changed, not that a state was entered.
    EXPECT_TRUE(machine.ChangeState(TestState::Run, false));
    EXPECT_EQ(machine.currentObject, nullptr);
    journal.clear();
    machine.Update();
    EXPECT_TRUE(journal.empty());
}

// A state whose Enter changes the state again: the nested change completes inside the outer.
class ForwardingState : public IState {
public:
    explicit ForwardingState(TStateManager<TestState>& owner) : owner_(owner) {}
    // ChangeState calls Enter as its last step, when Walk is already the current key and object.
    // The nested call therefore leaves this state properly and moves on to Run.
    void Enter() override { owner_.ChangeState(TestState::Run, false); }
    void Execute() override {}
    void Exit() override {}

private:
    TStateManager<TestState>& owner_;
};

TEST_F(StateManagerTest, NestedChangeRunsToCompletionInsideTheOuterCall) {
    // Add refuses a registered key, so the recording state has to go first.
    machine.Remove(TestState::Walk);
    machine.Add(TestState::Walk, std::make_shared<ForwardingState>(machine));
    EXPECT_TRUE(machine.ChangeState(TestState::Walk, false));
    EXPECT_EQ(machine.currentState, TestState::Run);
    // Run.Enter appears once: the outer call does nothing after Enter but return true, so it does
    // not overwrite the nested change.
    EXPECT_EQ(journal, (std::vector<std::string>{"Run.Enter"}));
}

} // namespace
