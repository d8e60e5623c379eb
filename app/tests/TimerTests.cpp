/*
 * Tests the timers against a wall clock that the fixture pins and the tests move by hand, or by
 * running engine frames. The polled timers fire from the test's own calls, while the component
 * timers do their work as frames run. The last test releases the clock and counts the frames until
 * each kind of timer falls due, at two time scales. The fixture sets up the tables first, then the
 * string table on top of them, and takes them down in the reverse order.
 */
#include "app/ActionTimer.h"
#include "app/EventTimer.h"
#include "app/CustomTimer.h"
#include "app/CustomTimerEx.h"
#include "app/DateUtility.h"
#include "app/ExpireTimer.h"
#include "app/InactiveTimer.h"
#include "app/UITimer.h"
#include "engine/ui/Text.h"
#include "app/ConvertTime.h"
#include "app/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

class TimerTest : public testing_support::TableFixture {
protected:
    // A failed assertion returns from here before the clock is pinned, and the test body is then
    // skipped.
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        GameSetting::Language = 1;
        // With the wall clock pinned, Advance(10) makes ten seconds pass however long the test
        // really runs.
        Clock::PinWall(true);
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Counts from the clock's present reading, so calls add up: 4.9 and then 0.1 make five
    // seconds. It runs no frame, so a component timer shows the effect at the next one.
    static void Advance(double seconds) { Clock::SetNow(Clock::Now().AddSeconds(seconds)); }
};

// Calls its poll in every Update pass.
class Poller : public engine::Cloneable<Poller> {
public:
    // May be empty, which Update allows for. The frame test empties it because its lambda refers
    // to locals that go out of scope.
    std::function<void()> poll;
    void Update() override {
        if (poll) poll();
    }
};

} // namespace

// A timer that was not started counts as expired. The largest float, about 3.4e38 seconds, lies
// far beyond what a date can hold, so both ends of the range must give a settled answer and not
// wrap round.
TEST_F(TimerTest, ExpireTimerEndsOfTheRange) {
    ExpireTimer t;
    EXPECT_TRUE(t.isExpire());
    t.Active(-std::numeric_limits<float>::max());
    EXPECT_TRUE(t.isExpire());
    t.Active(std::numeric_limits<float>::max());
    EXPECT_FALSE(t.isExpire());
    EXPECT_GT(t.totalDays(), 1e6);
    t.Active(TimeSpan::MinValue);
    EXPECT_TRUE(t.isExpire());
    t.Active(10);
    EXPECT_FALSE(t.isExpire());
    Advance(10);
    EXPECT_TRUE(t.isExpire());  // at or before now
}

TEST_F(TimerTest, RemainingTimeTextPicksTheLargestUnit) {
    // The text shows the largest unit and the next one below it, and drops the rest: 86,700 s is
    // one day and five minutes, which reads "1d 0h". Less than a second left still reads "0s",
    // while a time already past gives an empty text.
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {86400 + 5 * 60, "1d 0h"},
        {59 * 60 + 59, "59m 59s"},
        {3 * 3600 + 120, "3h 2m"},
        {0.4, "0s"},
        {-1, ""},
    };
    for (const Case& c : cases) {
        ExpireTimer t;
        t.Active(TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(t.GetRemainTimeToString(), c.text) << c.seconds;
    }
    // The float form computes the span in single precision: 3,599 s come out a little short.
    ExpireTimer f;
    f.Active(3599.0f);
    EXPECT_EQ(f.GetRemainTimeToString(), "59m 58s");
}

// An interval of 0 never fires. A repeating timer counts its next interval from the poll that
// fired it: due at 5 but polled at 7, it is next due at 12, so the poll at 11.9 does nothing.
TEST_F(TimerTest, ActionTimerFiresOnceAndRepeatsFromThePoll) {
    int fired = 0;
    ActionTimer never(0, [&] { ++fired; }, true);
    Advance(100);
    never.Action();
    EXPECT_EQ(fired, 0);

    ActionTimer repeating(5, [&] { ++fired; }, true);
    Advance(7);  // polled 2 s late
    repeating.Action();
    // A second poll at the same moment must not fire again or make up for the late one.
    repeating.Action();
    EXPECT_EQ(fired, 1);
    Advance(4.9);
    repeating.Action();
    EXPECT_EQ(fired, 1);
    Advance(0.1);
    repeating.Action();
    EXPECT_EQ(fired, 2);

    ActionTimer once(1, [&] { ++fired; }, false);
    Advance(1);
    once.Action();
    EXPECT_EQ(fired, 3);
    // Once it has fired, a single timer is no longer due, which keeps the poll five seconds later
    // from firing it again.
    EXPECT_FALSE(once.isExpire());
    Advance(5);
    once.Action();
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, CustomTimerResetsOnEitherActivation) {
    CustomTimer t;
    t.SetActive(true);
    engine::Engine::RunFrames(3);
    // Three frames have run, yet one call adds one frame's time, 1/60 s, so the timer counts calls
    // and not elapsed frames.
    t.AddDeltaTime();
    EXPECT_FLOAT_EQ(t.Time(), 1.0f / 60.0f);
    t.SetActive(false);
    EXPECT_FLOAT_EQ(t.Time(), 0);
}

TEST_F(TimerTest, CustomTimerExTicksDownToZeroThenEnds) {
    auto timer = engine::Object::Create("t")->AddComponent<CustomTimerEx>();
    std::vector<double> ticks;
    int ends = 0;
    // With nothing to count, the tick for 0 and the end both come from within StartTimer, before
    // any frame runs.
    timer->StartTimer(0, [&] { ++ends; }, [&] { ticks.push_back(timer->time().TotalSeconds()); });
    EXPECT_EQ(ticks, (std::vector<double>{0}));
    EXPECT_EQ(ends, 1);  // same frame

    ticks.clear();
    ends = 0;
    // The first tick shows the full 2 at once. After 1.5 s the tick for 1 has come, and by 2.5 s
    // the one for 0 together with the end.
    timer->StartTimer(2, [&] { ++ends; }, [&] { ticks.push_back(timer->time().TotalSeconds()); });
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(ticks, (std::vector<double>{2, 1}));
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(ticks, (std::vector<double>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
}

// A delay of 0 is raised to 0.001 s, so the object goes inactive in the next frame. Enabling it
// again starts the delay anew, but the callback has been used up and stays at one call.
TEST_F(TimerTest, InactiveTimerDeactivatesAfterTheDelayThenCallsBackOnce) {
    auto object = engine::Object::Create("hit");
    int called = 0;
    ASSERT_TRUE(InactiveTimer::Active(object, 0, [&] { ++called; }, false));
    EXPECT_FLOAT_EQ(object->GetComponent<InactiveTimer>()->seconds, 0.001f);
    engine::Engine::Frame();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(called, 1);

    object->SetActive(true);  // re-schedules on enable
    engine::Engine::Frame();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(called, 1);

    auto other = engine::Object::Create("other");
    InactiveTimer::Active(other, 10, nullptr, false);
    other->SetActive(false);  // disabling cancels
    other->SetActive(true);
    // Break finds the timer on the object and deactivates the object at once, without waiting for
    // the ten seconds. For an object without such a timer it returns false.
    EXPECT_TRUE(InactiveTimer::Break(other));
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_FALSE(InactiveTimer::Break(engine::Object::Create("none")));
}

TEST_F(TimerTest, EightDigitDatesAndUnixSeconds) {
    struct Case {
        int number, year, month, day;
    };
    // Seven digits are too few and give zeros; of nine digits the first eight are used, so
    // 202503149 reads as 20250314.
    const Case cases[] = {{20250314, 2025, 3, 14}, {1234567, 0, 0, 0}, {202503149, 2025, 3, 14}};
    for (const Case& c : cases) {
        int y, m, d;
        DateUtility::GetDateFromEightDightNumber(c.number, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
    }
    // One day and one hour after the start of 1970 is 2 January, 01:00.
    DateTime dt = Vark::Orv3::Time::ConvertTime::Convert(86400 + 3600);
    EXPECT_EQ(dt.Year(), 1970);
    EXPECT_EQ(dt.Day(), 2);
    EXPECT_EQ(dt.Hour(), 1);
}

TEST_F(TimerTest, UITimerShowsTheCountdownAndCallsBackOnce) {
    auto object = engine::Object::CreateUI("timer");
    auto label = object->AddComponent<engine::Text>();
    auto timer = object->AddComponent<UITimer>();
    timer->text_Timer = label;
    int expired = 0;
    timer->Active(3.0f, [&] { ++expired; });
    EXPECT_TRUE(timer->IsStart());
    engine::Engine::Frame();
    EXPECT_EQ(label->text, "3s");
    Advance(3);
    engine::Engine::Frame();
    EXPECT_EQ(label->text, "");  // empty at expiry
    // Further frames after the expiry must not call back a second time.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsStart());

    timer->Active(10.0f, [&] { ++expired; });
    // Stops the countdown before its ten seconds are over; the later jump of 20 s would otherwise
    // raise the count to 2.
    timer->Inactive();
    engine::Engine::RunFrames(2);
    Advance(20);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(expired, 1);  // ended without the callback
}

// Run on real frames (60 a second), each timer falls due in the frame whose clock first reads
// its time: the wall-clock ones whatever the time scale, the scaled ones sooner at scale 2.
TEST_F(TimerTest, TimersFallDueInTheFrameTheirClockReachesTheirTime) {
    Clock::PinWall(false);
    EventTimer::Inst().Initialize();
    for (float scale : {1.0f, 2.0f}) {
        engine::Time::SetTimeScale(scale);
        engine::Engine::Frame();
        const int start = engine::Time::FrameCount();
        // Frames in one scaled second: 60 at scale 1 and 30 at scale 2. The 0.3 s delay thus takes
        // 18 or 9 frames and the countdown from 2 takes 120 or 60.
        const int perGameSecond = static_cast<int>(60 / scale);
        std::vector<int> inactive, countdown, action, event, ui;
        auto at = [&start](std::vector<int>& frames) { frames.push_back(engine::Time::FrameCount() - start); };

        auto hidden = engine::Object::Create("hidden");
        InactiveTimer::Active(hidden, 0.3f, [&] { at(inactive); }, false);
        auto counter = engine::Object::Create("countdown")->AddComponent<CustomTimerEx>();
        counter->StartTimer(2, [&] { at(countdown); }, nullptr);
        ActionTimer repeating(1, [&] { at(action); }, true);
        EventTimer::Inst().AddAction(7, 1, [&] { at(event); }, true);
        auto shown = engine::Object::CreateUI("shown");
        auto timer = shown->AddComponent<UITimer>();
        timer->text_Timer = shown->AddComponent<engine::Text>();
        timer->Active(1.5f, [&] { at(ui); });
        auto poller = engine::Object::Create("poller")->AddComponent<Poller>();
        // ActionTimer and EventTimer need a call in each frame to notice that they are due; the
        // three component timers are not polled here.
        poller->poll = [&] {
            repeating.Action();
            EventTimer::Inst().OnUpdate();
        };

        // Long enough for the second repeat at frame 120 and short of a third at 180.
        engine::Engine::RunFrames(150);
        EXPECT_EQ(inactive, (std::vector<int>{18 * perGameSecond / 60})) << scale;
        EXPECT_EQ(countdown, (std::vector<int>{2 * perGameSecond})) << scale;
        EXPECT_EQ(action, (std::vector<int>{60, 120})) << scale;
        EXPECT_EQ(event, (std::vector<int>{60, 120})) << scale;
        EXPECT_EQ(ui, (std::vector<int>{90})) << scale;
        // The singleton outlives this round, so the entry must go before the next round adds the
        // same key and before the lambda's locals are gone.
        EventTimer::Inst().RemoveAction(7);
        poller->poll = nullptr;
    }
    EventTimer::Inst().Destroy();
}
