/*
 * Plays tween lists, value tweens, counting numbers and an alpha pulse over rendered frames, and
 * compares end values, completion events and elapsed time. A list test makes targets, fills mList
 * with entries, attaches a listener and sends a request, then lets time run a little past the
 * expected end. The time scale is global to the engine, so tests that depend on it set it before
 * they play. Tween::ActiveCount also covers the whole engine, and zero there shows that no motion
 * was left behind.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "testing/UIFrameFixture.h"
#include "ui/anim/TweenAlpha.h"
#include "ui/anim/TweenNumberText.h"
#include "ui/anim/TweenValue.h"
#include "ui/anim/UnitTweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using Unit::UnitTweener;
using TweenType = UnitTweener::TweenType;

class TweenerTest : public UIFrameFixture {
protected:
    static engine::Ref<engine::RectTransform> Target(const std::string& name) {
        engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
        return engine::Ref<engine::RectTransform>::Cast(object->transform());
    }
    // A tweener on its own object, not playing on activation.
    static engine::Ref<UnitTweener> Tweener() {
        // mPlayOnStart is true by default, so both flags are cleared right after the component is
        // added. The list is still empty at this point, which means there is no entry that could
        // have begun to move.
        engine::Ref<UnitTweener> tweener = engine::Object::CreateUI("Tweener")->AddComponent<UnitTweener>();
        tweener->mPlayOnStart = false;
        tweener->isPlaying = false;
        return tweener;
    }
    // Leaves both colours at their defaults, white with alpha 255 and not by id. Colour and fade
    // tests pass empty vectors and change the colour fields on the returned entry.
    static UnitTweener::TweenData Entry(const engine::Ref<engine::RectTransform>& target, TweenType type,
                                        engine::Vector3 from, engine::Vector3 to, float duration = 1) {
        UnitTweener::TweenData data;
        data.target = target;
        data.tweenType = type;
        data.vecFrom = from;
        data.vecTo = to;
        data.duration = duration;
        return data;
    }
    // Frames until the predicate holds; the game seconds they took, or -1.
    static double SecondsUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // Measures with the unscaled clock, so a 0.5 s tween at time scale 3 takes about 0.17
        // here. The -1 for a timeout lies outside every expected range and fails the caller's
        // comparison.
        const double start = engine::TimeControl::UnscaledTimeDouble();
        if (!engine::Engine::RunUntil(done, maxFrames)) return -1;
        return engine::TimeControl::UnscaledTimeDouble() - start;
    }
};

TEST_F(TweenerTest, EveryOnceEntryRaisesTheCompletionAtEachSpeed) {
    for (float scale : {1.0f, 3.0f}) {
        engine::Time::SetTimeScale(scale);
        engine::Ref<UnitTweener> tweener = Tweener();
        engine::Ref<engine::RectTransform> a = Target("A");
        engine::Ref<engine::RectTransform> b = Target("B");
        tweener->mList = {Entry(a, TweenType::Position, {0, 0, 0}, {300, 0, 0}, 0.5f),
                          Entry(b, TweenType::Scale, {1, 1, 1}, {2, 2, 2}, 1.0f)};
        std::vector<bool> events;
        tweener->onTweenComplete() += [&](bool forward) { events.push_back(forward); };
        tweener->SetBeginState();
        tweener->PlayForward();
        EXPECT_TRUE(tweener->isPlaying);
        const double first = SecondsUntil([&] { return !events.empty(); });
        EXPECT_NEAR(first, 0.5 / scale, 0.04) << scale;
        // isPlaying is already false at the first completion, while the one second scale entry is
        // still on its way. It therefore does not tell that the whole list has come to rest; the
        // events have to be counted for that.
        EXPECT_FALSE(tweener->isPlaying) << scale;
        EXPECT_EQ(a->anchoredPosition(), engine::Vector2(300, 0));
        // Together with the first wait this makes about 1.5 s of game time, enough for the longer
        // entry. Two events are expected because each entry raises its own.
        engine::Engine::RunFor(1.0 / scale);
        EXPECT_EQ(events, (std::vector<bool>{true, true})) << scale;
        EXPECT_EQ(b->localScale(), engine::Vector3(2, 2, 2));

        // Back again: the events carry false.
        events.clear();
        tweener->PlayReverse();
        engine::Engine::RunFor(1.1 / scale);
        EXPECT_EQ(events, (std::vector<bool>{false, false})) << scale;
        EXPECT_EQ(a->anchoredPosition(), engine::Vector2(0, 0));
    }
}

TEST_F(TweenerTest, AtTimeScaleZeroNothingMovesAndADelayedStartWaits) {
    engine::Ref<UnitTweener> tweener = Tweener();
    engine::Ref<engine::RectTransform> a = Target("A");
    tweener->mList = {Entry(a, TweenType::Position, {0, 0, 0}, {300, 0, 0}, 0.5f)};
    int events = 0;
    tweener->onTweenComplete() += [&](bool) { ++events; };
    engine::Time::SetTimeScale(0);
    tweener->PlayForward();
    engine::Engine::RunFor(2);
    EXPECT_EQ(a->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(events, 0);
    // isPlaying is set by the request and stays set while time stands still, although nothing has
    // moved yet.
    EXPECT_TRUE(tweener->isPlaying);
    engine::Time::SetTimeScale(1);
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(events, 1);

    // The delay also runs on game time. At scale 0 the 0.5 s never pass, so two real seconds later
    // the target is still at the forward end, 300.
    tweener->mDelayTime = 0.5f;
    engine::Time::SetTimeScale(0);
    tweener->PlayReverse();
    engine::Engine::RunFor(2);
    EXPECT_EQ(a->anchoredPosition(), engine::Vector2(300, 0));
}

TEST_F(TweenerTest, ALoopingTweenerNeverCompletesAndStopEndsEveryKindOfMotion) {
    engine::Ref<UnitTweener> tweener = Tweener();
    engine::Ref<engine::RectTransform> sized = Target("Sized");
    engine::Ref<engine::RectTransform> faded = Target("Faded");
    engine::Ref<engine::CanvasGroup> group = faded->gameObject()->AddComponent<engine::CanvasGroup>();
    UnitTweener::TweenData fade = Entry(faded, TweenType::Canvas_A, {}, {});
    // Only the end alpha changes. The start keeps the default 255, so the group fades between 1
    // and 0.
    fade.toColor.alpha = 0;
    tweener->mList = {Entry(sized, TweenType::Size, {100, 100, 0}, {200, 50, 0}), fade};
    tweener->mLoopType = UnitTweener::LoopType::Loop;
    int events = 0;
    tweener->onTweenComplete() += [&](bool) { ++events; };
    tweener->SetBeginState();
    tweener->PlayForward();
    // 5.5 s is more than five legs of one second each, so a completion raised at a turning point
    // would have been seen. Stopping between two ends also matters: a motion that went on after
    // Stop would change the size or alpha read below.
    engine::Engine::RunFor(5.5);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(tweener->isPlaying);
    tweener->Stop();
    EXPECT_FALSE(tweener->isPlaying);
    const engine::Vector2 size = sized->sizeDelta();
    const float alpha = group->alpha;
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(sized->sizeDelta(), size);
    EXPECT_EQ(group->alpha, alpha);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(TweenerTest, ASingleEntryRequestWaitsForTheDelayInEitherDirection) {
    for (bool forward : {true, false}) {
        engine::Ref<UnitTweener> tweener = Tweener();
        engine::Ref<engine::RectTransform> a = Target("A");
        engine::Ref<engine::RectTransform> b = Target("B");
        tweener->mList = {Entry(a, TweenType::Position, {0, 0, 0}, {100, 0, 0}, 0.2f),
                          Entry(b, TweenType::Position, {0, 0, 0}, {100, 0, 0}, 0.2f)};
        tweener->mDelayTime = 0.5f;
        // Puts both entries at the end opposite to the requested direction: x = 0 before a forward
        // run, x = 100 before a reverse one. Without this the reverse case would begin where it
        // should finish.
        tweener->Set(!forward);
        const engine::Vector2 start = b->anchoredPosition();
        tweener->Play(1, forward);
        EXPECT_TRUE(tweener->isPlaying);
        EXPECT_EQ(tweener->argIndex, 1);
        // At 0.45 s the 0.5 s delay still holds. The move then takes 0.2 s, so it is over at 0.7 s
        // and the next check comes at 0.75 s.
        engine::Engine::RunFor(0.45);
        EXPECT_EQ(b->anchoredPosition(), start) << forward;
        engine::Engine::RunFor(0.3);
        EXPECT_EQ(b->anchoredPosition(), engine::Vector2(forward ? 100.0f : 0.0f, 0)) << forward;
        // The other entry is left alone, and an index past the list does nothing.
        EXPECT_EQ(a->anchoredPosition(), start) << forward;
        tweener->PlayForwardIndex(5);
        tweener->PlayReverseIndex(-1);
    }
}

TEST_F(TweenerTest, TheBeginStateOfARotationIsTheEndOfAForwardTurn) {
    engine::Ref<UnitTweener> tweener = Tweener();
    engine::Ref<engine::RectTransform> set = Target("Set");
    engine::Ref<engine::RectTransform> turned = Target("Turned");
    tweener->mList = {Entry(set, TweenType::Rotation, {0, 0, 90}, {0, 0, 0}),
                      Entry(turned, TweenType::Rotation, {0, 0, 0}, {0, 0, 90}, 0.3f)};
    tweener->SetStart(tweener->mList[0], true);
    tweener->PlayForwardIndex(1);
    engine::Engine::RunFor(0.4);
    const engine::Quaternion a = set->localRotation();
    const engine::Quaternion b = turned->localRotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared. Two equal turns of 90 degrees about z give about 0.707 * 0.707 twice,
    // which adds up to 1.
    EXPECT_NEAR(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f, 1e-5f);
    EXPECT_NEAR(set->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TweenerTest, ColourEndsComeFromTheTableByIdOrAsStored) {
    engine::Ref<UnitTweener> tweener = Tweener();
    engine::Ref<engine::RectTransform> byId = Target("ById");
    engine::Ref<engine::RectTransform> stored = Target("Stored");
    engine::Ref<engine::Image> idImage = byId->gameObject()->AddComponent<engine::Image>();
    engine::Ref<engine::Image> storedImage = stored->gameObject()->AddComponent<engine::Image>();
    UnitTweener::TweenData id = Entry(byId, TweenType::Color, {}, {}, 0.5f);
    id.isUseID = true;
    id.toColor.ID = 987654;  // not in the colour table
    id.toColor.alpha = 128;
    id.fromColor.color = engine::Color(0, 0, 0, 1);
    id.fromColor.ID = 987655;
    id.fromColor.alpha = 64;
    UnitTweener::TweenData plain = Entry(stored, TweenType::Color, {}, {}, 0.5f);
    plain.fromColor.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    plain.toColor.color = engine::Color(1, 0, 0, 0.5f);
    tweener->mList = {id, plain};
    // Forward takes the toColor side. An id that the table does not hold gives white, and the
    // alpha comes from the entry's own 0 to 255 value: 128 / 255 is about 0.5.
    EXPECT_EQ(tweener->GetRealColor(id, true), engine::Color(1, 1, 1, 128 / 255.0f));
    // By id the stored colour plays no part; without, it stands whatever the id holds.
    EXPECT_EQ(tweener->GetRealColor(id, false), engine::Color(1, 1, 1, 64 / 255.0f));
    // Without an id the stored colour is used whole, with its own alpha. This is why plain can end
    // at 0.5 below although its separate alpha field still holds 255.
    EXPECT_EQ(tweener->GetRealColor(plain, false), engine::Color(0.2f, 0.4f, 0.6f, 1));
    tweener->SetBeginState();
    EXPECT_EQ(storedImage->color, engine::Color(0.2f, 0.4f, 0.6f, 1));
    tweener->PlayForward();
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(idImage->color, engine::Color(1, 1, 1, 128 / 255.0f));
    EXPECT_EQ(storedImage->color, engine::Color(1, 0, 0, 0.5f));
    // Set jumps to the end of the given direction without playing. For false that is fromColor,
    // and the direction is remembered in isForward.
    tweener->Set(false);
    EXPECT_EQ(storedImage->color, engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FALSE(tweener->isForward);
}

TEST_F(TweenerTest, ACanvasFadeGoesOutForwardAndBackToTheFromAlphaInReverse) {
    engine::Ref<UnitTweener> tweener = Tweener();
    engine::Ref<engine::RectTransform> panel = Target("Panel");
    engine::Ref<engine::CanvasGroup> group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    UnitTweener::TweenData fade = Entry(panel, TweenType::Canvas_A, {}, {}, 0.5f);
    fade.toColor.alpha = 0;
    // 204 / 255 = 0.8. A start alpha other than 1 shows that the reverse run returns to the stored
    // value and not simply to fully visible.
    fade.fromColor.alpha = 204;
    tweener->mList = {fade};
    tweener->SetBeginState();
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    tweener->PlayForward();
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    tweener->PlayReverse();
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
}

// A panel opened and closed a hundred times in one second: the last request wins, one
// completion follows it, and nothing is left running once the panel is gone.
TEST_F(TweenerTest, AStormOfOpenAndCloseRequestsEndsAsTheLastOne) {
    for (bool lastForward : {true, false}) {
        engine::Ref<UnitTweener> tweener = Tweener();
        engine::Ref<engine::RectTransform> panel = Target("Panel");
        tweener->mList = {Entry(panel, TweenType::Position, {0, -720, 0}, {0, 0, 0}, 0.3f),
                          Entry(panel, TweenType::Scale, {0.5f, 0.5f, 1}, {1, 1, 1}, 0.3f)};
        std::vector<bool> events;
        tweener->onTweenComplete() += [&](bool forward) { events.push_back(forward); };
        for (int i = 0; i < 100; ++i) {
            // Directions alternate, and the comparison fixes the last one. For i = 99 the
            // remainder is 1, so the final call is Play(true) when lastForward is true and
            // Play(false) otherwise.
            tweener->Play(i % 2 == (lastForward ? 1 : 0));
            // Every fifth request is followed directly by the next one without a frame between
            // them, so some pairs fall into the same frame. The 100 requests take 80 frames, and
            // none is left alone for the 0.3 s an entry needs to complete.
            if (i % 5 != 4) engine::Engine::Frame();
        }
        engine::Engine::RunFor(0.5);
        EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(0, lastForward ? 0.0f : -720.0f)) << lastForward;
        EXPECT_EQ(panel->localScale(), lastForward ? engine::Vector3(1, 1, 1) : engine::Vector3(0.5f, 0.5f, 1));
        // Two events, one for each of the two entries, both with the last direction. Any more
        // would come from a motion that a later request should have ended.
        EXPECT_EQ(events, (std::vector<bool>{lastForward, lastForward}));

        // Starts one more motion and destroys target and tweener while it runs. The count of
        // active tweens must fall to 0 without anybody calling Stop.
        tweener->Play(!lastForward);
        engine::Engine::Frame();
        engine::Object::Destroy(panel->gameObject());
        engine::Object::Destroy(tweener->gameObject());
        engine::Engine::RunFor(0.5);
        EXPECT_EQ(engine::Tween::ActiveCount(), 0);
    }
}

TEST_F(TweenerTest, TheValueTweenRunsOnRealTimeAtEverySpeed) {
    struct Case {
        float scale;
        float time;
        double finishedAfter;
    };
    // A positive time lasts equally long at scales 0, 1 and 3. A time of 0 or -2 has no length to
    // play and finishes on the next frame, after about 1/60 s.
    for (const Case& c : {Case{1, 0.5f, 0.5}, Case{3, 0.5f, 0.5}, Case{0, 0.5f, 0.5}, Case{1, 0, 1.0 / 60},
                          Case{0, -2, 1.0 / 60}}) {
        engine::Time::SetTimeScale(c.scale);
        engine::Ref<Unit::TweenValue> tween = engine::Object::Create("Value")->AddComponent<Unit::TweenValue>();
        std::vector<float> finished;
        float last = -1;
        bool rising = true;
        tween->onPlaying = [&](float v) {
            // Each reported value must be greater than the one before, and finite, which would
            // catch a division by a zero duration. last begins at -1 so that a first value of 0
            // still counts as rising.
            rising = rising && v > last && std::isfinite(v);
            last = v;
        };
        tween->onFinish = [&](float v) { finished.push_back(v); };
        tween->Play(0, 1, c.time);
        const double took = SecondsUntil([&] { return !finished.empty(); });
        EXPECT_NEAR(took, c.finishedAfter, 0.02) << c.scale << " " << c.time;
        // Waits on after the finish to see that onFinish is not raised a second time.
        engine::Engine::RunFor(0.2);
        EXPECT_EQ(finished, (std::vector<float>{1})) << c.scale;
        EXPECT_TRUE(rising) << c.scale;
        EXPECT_FALSE(tween->isPlaying);
        EXPECT_TRUE(std::isfinite(tween->deltaValue));
    }
}

TEST_F(TweenerTest, AValueTweenStopsWhereItIsAndResetsToNothing) {
    engine::Ref<Unit::TweenValue> tween = engine::Object::Create("Value")->AddComponent<Unit::TweenValue>();
    float seen = 0;
    tween->onPlaying = [&](float v) { seen = v; };
    tween->Play(100, 0, 1);
    engine::Engine::RunFor(0.25);
    tween->Stop();
    const float stopped = seen;
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(seen, stopped);
    // A quarter of the way from 100 to 0 is 75. The value also has to fall when the end lies below
    // the start.
    EXPECT_NEAR(stopped, 75, 1);
    tween->Reset();
    EXPECT_FALSE(tween->onPlaying);
    EXPECT_FALSE(tween->onFinish);
    EXPECT_EQ(tween->startValue + tween->endValue + tween->deltaValue + tween->timeValue, 0);
}

TEST_F(TweenerTest, ACountShowsItsFirstAndLastValuesExactly) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI("Count");
    engine::Ref<engine::Text> label = object->AddComponent<engine::Text>();
    engine::Ref<TweenNumberText> count = object->AddComponent<TweenNumberText>();
    count->Play(100, 1100, TweenNumberText::Format::N0);
    // The first value is on the label as soon as Play returns, before any frame has run.
    EXPECT_EQ(label->text, "100");
    engine::Engine::RunFor(0.5);
    // The commas are taken out first because std::stod stops at the first character that is not
    // part of a number: 1,050 would be read as 1.
    const double middle = std::stod(engine::Replace(label->text.value(), ",", ""));
    EXPECT_GT(middle, 100);
    EXPECT_LT(middle, 1100);
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(label->text, "1,100");

    struct Case {
        double value;
        TweenNumberText::Format format;
        std::string shown;
    };
    for (const Case& c : {Case{5, TweenNumberText::Format::N2, "5.00"}, Case{1234.5, TweenNumberText::Format::N1, "1,234.5"},
                          Case{-7, TweenNumberText::Format::N3, "-7.000"}, Case{999999, TweenNumberText::Format::N0, "999,999"}}) {
        // With equal ends the text can be checked at once, without waiting for the count. The
        // digit in the format is the number of decimals, so 5 with N2 shows 5.00, while thousands
        // are grouped in each format.
        count->Play(c.value, c.value, c.format);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(count->from, c.value);
        EXPECT_EQ(count->to, c.value);
    }
    // The position is held between 0 and 1: -1 gives 10, 0.25 gives 12.5 and 2 gives 20. A late
    // frame can therefore not carry the count past its end.
    for (double t : {-1.0, 0.0, 0.25, 1.0, 2.0})
        EXPECT_DOUBLE_EQ(TweenNumberText::Lerp(10, 20, t), 10 + 10 * std::clamp(t, 0.0, 1.0)) << t;
}

TEST_F(TweenerTest, ThePulseRisesToOneInOnePointFourSecondsThenFallsAtHalfPerSecond) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI("Pulse");
    engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
    image->color = engine::Color(0.1f, 0.2f, 0.3f, 1);
    engine::Ref<TweenAlpha> pulse = object->AddComponent<TweenAlpha>();
    engine::Engine::RunFor(1.3);
    EXPECT_LT(pulse->alpha, 1);
    EXPECT_GT(pulse->tweenMulti, 0);
    engine::Engine::RunFor(0.2);
    // The pulse climbs from 0.3 at 0.5 per second and turns at 1 after 1.4 s. At 1.5 s it has
    // fallen for 0.1 s, which makes 1 - 0.05 = 0.95.
    EXPECT_NEAR(pulse->alpha, 0.95f, 0.02f);
    EXPECT_FLOAT_EQ(pulse->tweenMulti, -0.5f);
    // 0.7 at 0.5 per second: the top at 1.4 s, so 0.95 rising at 1.3 s and falling at 1.5 s.
    struct Case {
        int tenths;
        float alpha;
        bool rising;
    };
    for (const Case& c : {Case{13, 0.95f, true}, Case{15, 0.95f, false}}) {
        engine::Ref<TweenAlpha> stepped = engine::Object::CreateUI("Stepped")->AddComponent<TweenAlpha>();
        stepped->gameObject()->AddComponent<engine::Image>();
        // Steps by hand without running frames, so the result does not depend on frame length.
        // Thirteen steps of 0.05 give 0.3 + 0.65 = 0.95 on the way up; fourteen reach the top, and
        // the fifteenth comes back down to 0.95.
        for (int i = 0; i < c.tenths; ++i) stepped->Step(0.1f);
        EXPECT_NEAR(stepped->alpha, c.alpha, 1e-5f) << c.tenths;
        EXPECT_EQ(stepped->tweenMulti > 0, c.rising) << c.tenths;
    }
    const float top = pulse->alpha;
    engine::Engine::RunFor(0.6);
    // 0.6 s at half per second takes 0.3 off. Of the image's colour only the alpha follows the
    // pulse; the red set at the start stays as it was.
    EXPECT_NEAR(pulse->alpha, top - 0.3f, 0.02f);
    EXPECT_EQ(image->color.r, 0.1f);
    EXPECT_EQ(image->color.a, pulse->alpha);
    // From about 0.65 the pulse needs 0.7 s to reach its low point of 0.3, then rises for the
    // remaining 1.3 s. The multiplier is therefore positive again by the end.
    engine::Engine::RunFor(2);
    EXPECT_GT(pulse->tweenMulti, 0);
    EXPECT_GE(pulse->alpha, 0.3f);
}

} // namespace
} // namespace ui_test
