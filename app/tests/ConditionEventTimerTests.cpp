/*
 * Drives the condition timer, the event timer and the event cache by hand and checks what gets
 * called and when. The wall clock is pinned, so a test moves time with Advance and then calls
 * OnUpdate or Update itself to let due work run. Both timers are singletons that the fixture sets
 * up and destroys around each test, while the cache is a local object fed with scripted events
 * that write to a log.
 */
#include "app/ConditionTimer.h"
#include "app/EventCache.h"
#include "app/EventTimer.h"
#include "engine/core/Clock.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Clock;

namespace {

class AppTimerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Clock::PinWall(true);
        // Destroy comes before Initialize so that actions left in the singleton by earlier code
        // can't fire in this test.
        ConditionTimer::Inst().Destroy();
        ConditionTimer::Inst().Initialize();
        EventTimer::Inst().Initialize();
    }
    void TearDown() override {
        ConditionTimer::Inst().Destroy();
        EventTimer::Inst().Destroy();
        EngineFixture::TearDown();
    }
    static void Advance(double s) { Clock::SetNow(Clock::Now().AddSeconds(s)); }
};

// Active only records the start and keeps the callback, so the event counts as running until the
// test calls Finish. The log is borrowed and must outlive the event.
class ScriptedEvent : public IEvent {
public:
    std::vector<std::string>* log;
    std::string name;
    dgEventFinish finish;
    ScriptedEvent(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    bool Active(dgEventFinish onFinish) override {
        log->push_back("start " + name);
        finish = std::move(onFinish);
        return true;
    }
    void Break() override { log->push_back("break " + name); }
    // Must follow Active, which stores the callback. The event passes itself, which lets the cache
    // compare it with the one it is playing.
    void Finish() { finish(this); }
};

} // namespace

// The action is due 30 s after the first OnStart and then a day (86400 s) later: at 29 s there are
// 0 calls, at 30 s 1, after 86399 s more still 1, and one second later 2.
TEST_F(AppTimerTest, ConditionTimerFiresWhenDueThenDaily) {
    int fired = 0;
    ConditionTimer::Inst().AddAction({1, [&] { ++fired; }});
    ConditionTimer::Inst().OnStart(30);
    ConditionTimer::Inst().OnStart(5);  // a later message does not move it
    Advance(29);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 0);
    Advance(1);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 1);
    Advance(86399);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 1);
    Advance(1);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 2);
    ConditionTimer::Inst().RemoveAction(1);
    Advance(86400);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 2);
}

TEST_F(AppTimerTest, ConditionChangeAlreadyDueStillFires) {
    int fired = 0;
    ConditionTimer::Inst().AddAction({1, [&] { ++fired; }});
    // A delay of 0 makes the action due at once, so the update one second later is already late.
    ConditionTimer::Inst().OnStart(0);
    Advance(1);
    ConditionTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, 1);
}

TEST_F(AppTimerTest, EventTimerOneShotRemovedInTheSameFrameWithoutSkippingTheNext) {
    std::vector<int> fired;
    // Both entries fall due in the same update. The last argument is false for 7, which leaves the
    // list during that pass, and true for 8, which must still run in it and again a second later.
    EventTimer::Inst().AddAction(7, 1, [&] { fired.push_back(1); }, false);
    EventTimer::Inst().AddAction(8, 1, [&] { fired.push_back(2); }, true);
    Advance(1);
    EventTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(EventTimer::Inst().Count(), 1u);
    Advance(1);
    EventTimer::Inst().OnUpdate();
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 2}));
}

TEST_F(AppTimerTest, EventTimerRemoveTakesEveryEntryOfTheType) {
    EventTimer::Inst().AddAction(3, 10, nullptr, true);
    EventTimer::Inst().AddAction(3, 10, nullptr, true);
    EventTimer::Inst().AddAction(4, 10, nullptr, true);
    EventTimer::Inst().RemoveAction(3);
    EXPECT_EQ(EventTimer::Inst().Count(), 1u);
}

TEST_F(AppTimerTest, EventCachePlaysOneAtATimeInOrder) {
    std::vector<std::string> log;
    EventCache cache(4);
    auto a = std::make_shared<ScriptedEvent>(&log, "a");
    auto b = std::make_shared<ScriptedEvent>(&log, "b");
    auto c = std::make_shared<ScriptedEvent>(&log, "c");
    cache.Add(a);
    cache.Add(b);
    cache.Add(c);
    cache.Add(nullptr);
    cache.Update();
    cache.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
    a->Finish();
    EXPECT_EQ(log.size(), 1u);  // the next starts only at the next Update
    cache.Update();
    EXPECT_EQ(log.back(), "start b");
    // The wrong finish is logged but still frees the slot: b never reports its own end, yet the
    // next Update starts c.
    a->Finish();  // not the current one
    EXPECT_TRUE(LogContains("[EVENT.CACHE] event finish error!"));
    cache.Update();
    EXPECT_EQ(log.back(), "start c");
    cache.Break(true);
    EXPECT_EQ(log.back(), "break c");
    EXPECT_EQ(cache.count(), 0u);
}
