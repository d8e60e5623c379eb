// The animation event registry: actions per event type in registration order, removal, and the
// error lines of unbound or invalid types.
#include "mechanism/behaviours/AnimatorEvent.h"

#include "engine/core/Log.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vark::Mechanism::AnimatorEvent;
using Type = AnimatorEvent::Type;

// The actions in these tests are free functions and lambdas without captures, so they cannot carry
// a list of their own and write to this one instead. It is a static inside the function, so it
// outlives a single test and has to be emptied before anything is compared with it.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

void First() { Ran().push_back("first"); }
void Second() { Ran().push_back("second"); }

// Gives a test its own registry, an empty run list and an empty log. The last two are
// process-wide, so without the clearing in SetUp an earlier test's runs and error lines would be
// counted again.
class AnimatorEventTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Ran().clear();
        engine::Log::Clear();
    }
    // Counts the log lines since the last clear that contain the fragment. The comparison adds 0
    // or 1, so a line holding the fragment twice still counts once.
    static int Errors(const std::string& fragment) {
        int n = 0;
        for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    AnimatorEvent events;
};

TEST_F(AnimatorEventTest, ActionsOfATypeRunInRegistrationOrderAndOnlyForThatType) {
    events.Register(Type::Throw, First);
    events.Register(Type::Throw, Second);
    // Second is bound to both types, so a dispatch that ignored the type would show up as extra
    // entries in either list.
    events.Register(Type::ThrowEnd, Second);
    events.OnEvent(Type::Throw);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
    Ran().clear();
    events.OnEvent(Type::ThrowEnd);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"second"}));
    EXPECT_EQ(Errors("[Ani.Event]"), 0);
}

TEST_F(AnimatorEventTest, RemovalTakesOneActionANullActionTheSlotAndNoArgumentEverySlot) {
    struct Case {
        const char* what;
        void (*remove)(AnimatorEvent&);
        std::vector<std::string> throwRuns;  // what Throw then runs
        bool hitBound;                       // whether Hit still has its action
    };
    // First is bound to Throw and to Hit when the removal runs. The first row therefore shows that
    // removal goes by type and action together, and the last row that naming a type without that
    // action leaves Throw's binding alone.
    const Case cases[] = {
        {"one action", [](AnimatorEvent& e) { e.Remove(Type::Throw, First); }, {"second"}, true},
        {"a null action", [](AnimatorEvent& e) { e.Remove(Type::Throw, nullptr); }, {}, true},
        {"every slot", [](AnimatorEvent& e) { e.Remove(); }, {}, false},
        {"an action bound to another type", [](AnimatorEvent& e) { e.Remove(Type::ThrowStart, First); },
         {"first", "second"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new registry for the row, because the removal of the row before would otherwise still
        // be in effect.
        AnimatorEvent e;
        e.Register(Type::Throw, First);
        e.Register(Type::Throw, Second);
        e.Register(Type::Hit, First);
        c.remove(e);
        Ran().clear();
        e.OnEvent(Type::Throw);
        EXPECT_EQ(Ran(), c.throwRuns);
        EXPECT_EQ(e.Actions(Type::Hit).size(), c.hitBound ? 1u : 0u);
    }
}

TEST_F(AnimatorEventTest, AnUnboundTypeWritesTheActionFailedLineAndRunsNothing) {
    // Something is bound, so the error below comes from the missing action of StealBase and not
    // from a registry that is empty altogether.
    events.Register(Type::Throw, First);
    events.OnEvent(Type::StealBase);
    EXPECT_TRUE(Ran().empty());
    EXPECT_EQ(Errors("[Ani.Event] : (StealBase) event action failed!"), 1);
}

TEST_F(AnimatorEventTest, TypesOutsideTheElevenSlotsAreRefusedWithTheirLines) {
    // The end marker itself, a value beyond it and a negative one, so both ends of the range check
    // are exercised.
    const Type outside[] = {Type::Max, static_cast<Type>(12), static_cast<Type>(-1)};
    for (Type type : outside) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::Log::Clear();
        events.Register(type, First);
        events.OnEvent(type);
        events.Remove(type, First);
        // Two of the values are cast from plain numbers, so the expected text is built with
        // EnumName instead of being spelled out by hand.
        const std::string name = engine::EnumName(type);
        EXPECT_EQ(Errors("(" + name + ") event register failed!"), 1);
        EXPECT_EQ(Errors("(" + name + ") event action failed!"), 1);
        // The two lines are the one from Register and the one from OnEvent. A third would mean
        // that Remove had written something too.
        EXPECT_EQ(Errors("[Ani.Event]"), 2) << "removal is silent";
        EXPECT_TRUE(events.Actions(type).empty());
    }
    EXPECT_TRUE(Ran().empty());
}

TEST_F(AnimatorEventTest, AHandlerThatEmptiesTheRegistryLetsTheActionsBoundAtTheEventFinish) {
    // A lambda without captures can still name a static, which is how the handler reaches the
    // fixture's registry. The pointer is set again in the body because the fixture object is new
    // for the test while the static is not.
    static AnimatorEvent* registry = nullptr;
    registry = &events;
    events.Register(Type::Hit, [] {
        Ran().push_back("clear");
        // The registry is emptied while OnEvent is still going through Hit's actions. Second must
        // run all the same, and the slot must be empty afterwards.
        registry->Remove();
    });
    events.Register(Type::Hit, Second);
    events.OnEvent(Type::Hit);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"clear", "second"}));
    EXPECT_TRUE(events.Actions(Type::Hit).empty());

    // Many actions bound: all of them still run.
    Ran().clear();
    // The first event removed the handler along with everything else, so it has to be bound again.
    events.Register(Type::Hit, [] {
        Ran().push_back("clear");
        registry->Remove();
    });
    for (int i = 0; i < 20; ++i) events.Register(Type::Hit, Second);
    events.OnEvent(Type::Hit);
    // One clearing handler and 20 times Second make 21. The size is asserted first because front
    // and back need a list that is not empty.
    ASSERT_EQ(Ran().size(), 21u);
    EXPECT_EQ(Ran().front(), "clear");
    EXPECT_EQ(Ran().back(), "second");
    EXPECT_TRUE(events.Actions(Type::Hit).empty());
}

} // namespace
