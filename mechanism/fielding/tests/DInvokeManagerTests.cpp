#include "mechanism/fielding/DInvokeManager.h"

#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vark::Mechanism::DInvokeManager;
using Vark::Mechanism::Instance;

class DInvokeManagerTest : public mechanism_test::HubFixture {
protected:
    // Moves the play clock to t and runs the due calls.
    static void ClockTo(float t) {
        Instance::DEFENSE_MANAGER->CurTime = t;
        DInvokeManager::Update();
    }
    // Schedules a call that records its key when it fires.
    void Record(const std::string& key, float delay) {
        DInvokeManager::Invoke(key, [this, key] { fired.push_back(key); }, delay);
    }
    std::vector<std::string> fired;
};

TEST_F(DInvokeManagerTest, DueCallsFireInSchedulingOrderNotTargetOrder) {
    struct Case {
        const char* name;
        std::vector<float> clock;
        std::vector<std::vector<std::string>> firedAfterEach;
    };
    const Case cases[] = {
        {"one step past both", {1.1f, 1.6f}, {{}, {"A", "B"}}},
        {"small steps", {1.1f, 1.2f, 1.4f, 1.5f}, {{}, {"B"}, {"B"}, {"B", "A"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DInvokeManager::Reset();
        fired.clear();
        Instance::DEFENSE_MANAGER->CurTime = 0.0f;
        Record("A", 1.5f);
        Record("B", 1.2f);
        for (size_t i = 0; i < c.clock.size(); ++i) {
            ClockTo(c.clock[i]);
            EXPECT_EQ(fired, c.firedAfterEach[i]) << "at " << c.clock[i];
        }
    }
}

TEST_F(DInvokeManagerTest, CancelledCallNeverFires) {
    Record("OnHitCatch", 1.0f);
    Record("OnHitCatch", 2.0f);
    Record("OnCatchMoveDone", 1.0f);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnHitCatch"));
    DInvokeManager::RemoveInvoke("OnHitCatch");
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHitCatch"));
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnCatchMoveDone"));
    EXPECT_EQ(DInvokeManager::PendingCount(), 1u);
    EXPECT_EQ(DInvokeManager::PendingKeys(), std::vector<std::string>{"OnCatchMoveDone"});
    ClockTo(3.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"OnCatchMoveDone"});
    // Fired and cancelled entries stay listed but none is pending.
    EXPECT_EQ(DInvokeManager::Count(), 3u);
    EXPECT_EQ(DInvokeManager::PendingCount(), 0u);
}

TEST_F(DInvokeManagerTest, CallbacksScheduleAndResetWithinThePass) {
    // A call scheduled with no delay from a callback fires in the same update; the firing entry
    // already counts as ended inside its own callback.
    bool invokingInside = true;
    DInvokeManager::Invoke("First", [&] {
        invokingInside = DInvokeManager::IsInvoking("First");
        Record("Second", 0.0f);
    }, 0.5f);
    ClockTo(0.5f);
    EXPECT_FALSE(invokingInside);
    EXPECT_EQ(fired, std::vector<std::string>{"Second"});

    // A callback that empties the list ends the pass: later due entries do not run.
    fired.clear();
    DInvokeManager::Invoke("Reset", [] { DInvokeManager::Reset(); }, 0.0f);
    Record("After", 0.0f);
    ClockTo(1.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(DInvokeManager::Count(), 0u);
}

TEST_F(DInvokeManagerTest, NoCallOfOneMatchReachesTheNext) {
    Record("OnHitCatch", 1.0f);
    Instance::Destroy();
    // Without a defence manager nothing is kept or run.
    EXPECT_EQ(DInvokeManager::Count(), 0u);
    Record("Dropped", 0.0f);
    DInvokeManager::Update();
    EXPECT_EQ(DInvokeManager::Count(), 0u);

    Instance::Initialize();
    ClockTo(5.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHitCatch"));
}

TEST_F(DInvokeManagerTest, EntriesReusedAfterAResetCarryOnlyTheirNewKeysAndCallbacks) {
    auto held = std::make_shared<int>(0);
    DInvokeManager::Invoke("CatcherCatchFramingStart", [held] {}, 5.0f);
    Record("A", 5.0f);
    EXPECT_EQ(held.use_count(), 2);
    DInvokeManager::Reset();
    // The callbacks go with the reset, not with the entries' next use.
    EXPECT_EQ(held.use_count(), 1);
    Record("B", 1.0f);
    Record("CatcherCatchFramingEnd", 1.0f);
    Record("C", 1.0f);
    EXPECT_EQ(DInvokeManager::Count(), 3u);
    EXPECT_EQ(DInvokeManager::PendingKeys(), (std::vector<std::string>{"B", "CatcherCatchFramingEnd", "C"}));
    EXPECT_FALSE(DInvokeManager::IsInvoking("CatcherCatchFramingStart"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("A"));
    ClockTo(6.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "CatcherCatchFramingEnd", "C"}));
}

TEST_F(DInvokeManagerTest, DefenceResetEmptiesTheList) {
    Record("OnHitExpectDone", 1.0f);
    Instance::DEFENSE_MANAGER->Reset();
    EXPECT_EQ(DInvokeManager::Count(), 0u);
    ClockTo(2.0f);
    EXPECT_TRUE(fired.empty());
}

} // namespace
