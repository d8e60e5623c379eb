/*
 * Runs flowing text, sprite frame animation and the unit button through rendered frames and checks
 * what they leave on rects, images and labels. Each fixture builds its scene objects in code and
 * wires the component's public fields by hand. The tests then advance time with RunFor, Frame or
 * Watch, or send a tap through UiProbe. Flow tests count finishes in one counter on the fixture,
 * sprite tests sample the image that the fixture last created, and button tests share the one
 * button built in SetUp. Waits are chosen just short of or just past a deadline, so changing a
 * default duration or rate means changing them too.
 */
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "testing/UIFrameFixture.h"
#include "ui/anim/FlowText.h"
#include "ui/anim/SpriteAnimation.h"
#include "ui/anim/UnitButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using Unit::FlowDir;
using Unit::FlowType;

class FlowTextTest : public UIFrameFixture {
protected:
    // A mask of that size and a text rect of that size inside it, at (10, 5), with a fitter of
    // its own so that its size stays as set.
    engine::Ref<Unit::FlowText> Flow(FlowDir dir, FlowType type, engine::Vector2 text, engine::Vector2 mask) {
        engine::Ref<engine::Object> area = engine::Object::CreateUI("Mask");
        auto maskRect = engine::Ref<engine::RectTransform>::Cast(area->transform());
        maskRect->SetSizeDelta(mask);
        engine::Ref<engine::Object> line = engine::Object::CreateUI("Line");
        line->SetParent(area, false);
        line->AddComponent<engine::ContentSizeFitter>();
        auto lineRect = engine::Ref<engine::RectTransform>::Cast(line->transform());
        lineRect->SetSizeDelta(text);
        lineRect->SetAnchoredPosition(engine::Vector2(10, 5));
        engine::Ref<Unit::FlowText> flow = area->AddComponent<Unit::FlowText>();
        flow->mTarget = lineRect;
        flow->mMask = maskRect;
        flow->mDir = dir;
        flow->mType = type;
        // The callback captures the fixture, so every flow made in one test adds to the same
        // counter. Tests that build flows in a loop therefore set it back to 0 on each pass.
        flow->AddFlowEndCallBack([this] { ++finished; });
        return flow;
    }
    int finished = 0;
};

// All rows start at (10, 5) in a 200 x 40 mask. With EndOfText a 300 wide line has 100 that does
// not fit, so Left ends at 10 - 100 = -90 and Right at 110; a 60 high text has 20 too much, so Up
// ends at 5 + 20 = 25. With EndOfMask the whole width counts: Left ends at 10 - 300 = -290, and a
// 150 wide line going Right ends at 160 although it would fit.
TEST_F(FlowTextTest, ALineMovesByWhatDoesNotFitOrByItsWholeSize) {
    struct Case {
        FlowDir dir;
        FlowType type;
        engine::Vector2 text;
        engine::Vector2 end;
    };
    const engine::Vector2 mask(200, 40);
    const std::vector<Case> cases = {
        {FlowDir::Left, FlowType::EndOfText, {300, 40}, {-90, 5}},
        {FlowDir::Right, FlowType::EndOfText, {300, 40}, {110, 5}},
        {FlowDir::Up, FlowType::EndOfText, {100, 60}, {10, 25}},
        {FlowDir::Down, FlowType::EndOfText, {100, 60}, {10, -15}},
        {FlowDir::Left, FlowType::EndOfMask, {300, 40}, {-290, 5}},
        {FlowDir::Right, FlowType::EndOfMask, {150, 40}, {160, 5}},
        {FlowDir::Up, FlowType::EndOfMask, {100, 30}, {10, -25}},
        {FlowDir::Down, FlowType::EndOfMask, {100, 30}, {10, 35}},
    };
    for (const Case& c : cases) {
        finished = 0;
        engine::Ref<Unit::FlowText> flow = Flow(c.dir, c.type, c.text, mask);
        flow->Play();
        EXPECT_TRUE(flow->isPlay);
        // Halfway through a run the line must have left its start without finishing. The run is
        // over by 1 + 1.05 = 2.05 s; the extra 0.05 s leaves room for the last frames after a two
        // second movement.
        engine::Engine::RunFor(1);
        EXPECT_NE(flow->target()->anchoredPosition(), engine::Vector2(10, 5)) << static_cast<int>(c.dir);
        EXPECT_EQ(finished, 0);
        engine::Engine::RunFor(1.05);
        EXPECT_EQ(flow->target()->anchoredPosition(), c.end) << static_cast<int>(c.dir) << " " << static_cast<int>(c.type);
        EXPECT_EQ(finished, 1) << static_cast<int>(c.dir);
        EXPECT_FALSE(flow->isPlay);
    }
}

// A 150 x 30 text leaves nothing over in a 200 x 40 mask on either axis. The finish must still
// come after the usual duration, not at once, so that whoever waits for it sees the same timing as
// for a long line: none at 1.95 s, one at 2.05 s.
TEST_F(FlowTextTest, ALineThatFitsStaysAndFinishesAfterTheDuration) {
    for (FlowDir dir : {FlowDir::Left, FlowDir::Up}) {
        finished = 0;
        engine::Ref<Unit::FlowText> flow = Flow(dir, FlowType::EndOfText, {150, 30}, {200, 40});
        flow->Play();
        // isPlay tells only whether the line is moving. Here it is false right after Play although
        // the finish callback is still pending.
        EXPECT_FALSE(flow->isPlay);
        engine::Engine::RunFor(1.95);
        EXPECT_EQ(finished, 0);
        engine::Engine::RunFor(0.1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(10, 5));
    }
}

TEST_F(FlowTextTest, PlayWhileMovingDoesNothingAndAfterTheFinishStartsAgain) {
    engine::Ref<Unit::FlowText> flow = Flow(FlowDir::Left, FlowType::EndOfText, {300, 40}, {200, 40});
    flow->Play();
    engine::Engine::RunFor(1);
    const engine::Vector2 midway = flow->target()->anchoredPosition();
    // This second request must change neither the position nor the clock: the finish still arrives
    // 2.05 s after the first Play, not after this one.
    flow->Play();
    EXPECT_EQ(flow->target()->anchoredPosition(), midway);
    engine::Engine::RunFor(1.05);
    EXPECT_EQ(finished, 1);
    // A new run goes back to the original start at once instead of continuing from where the last
    // one ended. Its end is therefore -90 again, not -90 - 100 = -190.
    flow->Play();
    EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(10, 5));
    engine::Engine::RunFor(2.05);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(-90, 5));
}

TEST_F(FlowTextTest, StopEndsTheMovementOrThePendingStartWithoutTheFinish) {
    engine::Ref<Unit::FlowText> flow = Flow(FlowDir::Left, FlowType::EndOfText, {300, 40}, {200, 40});
    flow->Play();
    engine::Engine::RunFor(0.5);
    flow->Stop();
    // Stop leaves the line where it is rather than putting it back. The 3 s wait is longer than a
    // whole run, so a movement or finish that survived Stop would show up.
    const engine::Vector2 stopped = flow->target()->anchoredPosition();
    engine::Engine::RunFor(3);
    EXPECT_EQ(flow->target()->anchoredPosition(), stopped);
    EXPECT_FALSE(flow->isPlay);

    // With a delay, Play still puts the line at its start immediately; only the movement waits.
    // Stop at 0.3 s falls inside the 0.5 s delay and must cancel the start that is still to come.
    flow->mDelay = 0.5f;
    flow->Play();
    EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(10, 5));
    engine::Engine::RunFor(0.3);
    flow->Stop();
    engine::Engine::RunFor(3);
    EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(10, 5));
    EXPECT_EQ(finished, 0);

    // With the delay the movement starts after it.
    flow->Play();
    // At 0.45 s the delay is not over, so isPlay is still false. The run ends at 0.5 + 2 = 2.5 s
    // and the check comes at 0.45 + 2.1 = 2.55 s. The count is 1 because neither stopped run added
    // to it.
    engine::Engine::RunFor(0.45);
    EXPECT_FALSE(flow->isPlay);
    engine::Engine::RunFor(2.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(FlowTextTest, AFlowFollowsGameTimeAndStandsWhileTheGameIsPaused) {
    engine::Ref<Unit::FlowText> flow = Flow(FlowDir::Left, FlowType::EndOfText, {300, 40}, {200, 40});
    engine::Time::SetTimeScale(0);
    flow->Play();
    engine::Engine::RunFor(3);
    EXPECT_EQ(flow->target()->anchoredPosition(), engine::Vector2(10, 5));
    EXPECT_EQ(finished, 0);
    // RunFor counts real seconds, so 1.05 s at scale 2 gives 2.1 s of game time, just enough for
    // the two second flow. The 3 s spent at scale 0 must not count towards it.
    engine::Time::SetTimeScale(2);
    engine::Engine::RunFor(1.05);
    EXPECT_EQ(finished, 1);
}

TEST_F(FlowTextTest, ATextWithoutAFitterIsFittedAlongItsFlow) {
    for (FlowDir dir : {FlowDir::Left, FlowDir::Up}) {
        engine::Ref<engine::Object> area = engine::Object::CreateUI("Mask");
        engine::Ref<engine::Object> line = engine::Object::CreateUI("Line");
        line->SetParent(area, false);
        engine::Ref<engine::Text> label = line->AddComponent<engine::Text>();
        label->fontSize = 20;
        label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        label->text = "twelve chars";
        engine::Ref<Unit::FlowText> flow = area->AddComponent<Unit::FlowText>();
        flow->mTarget = engine::Ref<engine::RectTransform>::Cast(line->transform());
        flow->mMask = engine::Ref<engine::RectTransform>::Cast(area->transform());
        flow->mDir = dir;
        // The line was given no fitter, and one rendered frame is enough for the flow to add it.
        // Nothing calls Play here, so the fitting does not depend on a run.
        engine::Engine::Frame();
        engine::Ref<engine::ContentSizeFitter> fitter = line->GetComponent<engine::ContentSizeFitter>();
        ASSERT_TRUE(fitter) << static_cast<int>(dir);
        // Only the axis of the flow is fitted to the preferred size: the width for Left, the
        // height for Up. The other axis must stay out of that mode.
        const bool vertical = dir == FlowDir::Up;
        EXPECT_EQ(fitter->verticalFit == engine::ContentSizeFitter::FitMode::PreferredSize, vertical);
        EXPECT_EQ(fitter->horizontalFit == engine::ContentSizeFitter::FitMode::PreferredSize, !vertical);
        if (!vertical) {
            EXPECT_FLOAT_EQ(flow->target()->Width(), label->PreferredWidth());
        }
    }
}

// Fixture for frame animations. It keeps the image of the animation made last, which is the one
// Watch reads, so an earlier animation can no longer be watched once a new one is made.
class SpriteAnimationTest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        texture = engine::Resources::Register("Texture/Frames", std::make_unique<engine::Texture2D>("Frames", 32, 8));
        // Cuts the 32 x 8 texture into four 8 x 8 sprites at x = 0, 8, 16 and 24. Their names are
        // the single digits 0 to 3, so a sequence of shown sprites can be written as a string such
        // as 1230.
        for (int i = 0; i < 4; ++i)
            sprites.push_back(engine::Resources::Register(
                "Sprite/Frame" + std::to_string(i),
                std::make_unique<engine::Sprite>(std::to_string(i), texture, engine::Rect(8.0f * i, 0, 8, 8))));
    }
    engine::Ref<Unit::SpriteAnimation> Animation(float rate, bool loop, bool realTime = true) {
        engine::Ref<engine::Object> object = engine::Object::CreateUI("Effect");
        // The object stays inactive until all fields are set, because activation is what starts
        // the animation. Activated earlier, it would start without its frames, rate and clock.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        engine::Ref<Unit::SpriteAnimation> animation = object->AddComponent<Unit::SpriteAnimation>();
        animation->target = image;
        animation->frames = sprites;
        animation->framerate = rate;
        animation->isLoop = loop;
        animation->isIgnorTimeScale = realTime;
        object->SetActive(true);
        return animation;
    }
    // The frames shown over that many rendered frames, each with the real time it came.
    struct Shown {
        std::string frame;
        double at;
    };
    // Adds an entry only when the sprite differs from the last one recorded, so the frames 1, 1,
    // 1, 2 give two entries. The time is read from the unscaled clock after the frame, which keeps
    // the gaps comparable at any time scale.
    std::vector<Shown> Watch(int frames) {
        std::vector<Shown> seen;
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Frame();
            const std::string name = image->sprite ? image->sprite->Name() : "";
            if (seen.empty() || seen.back().frame != name) seen.push_back({name, engine::TimeControl::UnscaledTimeDouble()});
        }
        return seen;
    }
    static std::string Frames(const std::vector<Shown>& seen, size_t count) {
        std::string out;
        for (size_t i = 0; i < seen.size() && i < count; ++i) out += seen[i].frame;
        return out;
    }
    engine::Ref<engine::Texture2D> texture;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::Image> image;
};

TEST_F(SpriteAnimationTest, FramesFollowTheRateOnRealTimeAlsoWhilePaused) {
    struct Case {
        float rate;
        bool loop;
        float scale;
        std::string frames;
        double every;  // seconds between changes (0: one per rendered frame)
    };
    // The expected strings begin with 1, not 0: the first recorded frame already shows the sprite
    // after the start. A negative rate runs backwards from 3, a rate of 0 advances on each
    // rendered frame, and 0.5 frames per second gives a change every 2 s. Scales 0, 1 and 3 expect
    // the same result because these animations ignore the time scale.
    const std::vector<Case> cases = {
        {20, true, 1, "12301230", 0.05},  {20, true, 0, "12301230", 0.05},  {20, true, 3, "12301230", 0.05},
        {20, false, 1, "123", 0.05},      {0, true, 1, "12301230", 0},      {-20, true, 1, "32103210", 0.05},
        {0.5f, true, 1, "123", 2.0},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.scale);
        engine::Ref<Unit::SpriteAnimation> animation = Animation(c.rate, c.loop);
        // The slow case needs 300 frames, about 5 s at 60 per second, to show three sprites 2 s
        // apart. For the others 40 frames are about 0.67 s, room for some 13 changes at 0.05 s
        // where eight are compared.
        const std::vector<Shown> seen = Watch(c.every >= 1 ? 300 : 40);
        EXPECT_EQ(Frames(seen, c.frames.size()), c.frames) << c.rate << " " << c.scale;
        // Starts at 2, so the gap after the very first sprite is not measured. The tolerance of
        // 0.02 s is a little more than one rendered frame, since a change can only appear on a
        // frame.
        for (size_t i = 2; i < seen.size() && i < c.frames.size(); ++i) {
            EXPECT_NEAR(seen[i].at - seen[i - 1].at, c.every > 0 ? c.every : 1.0 / 60, 0.02) << c.rate << " " << i;
        }
        if (!c.loop) {
            // Without a loop exactly three changes may appear in the whole watch. A fourth would
            // mean that the animation wrapped round instead of stopping on index 3.
            EXPECT_EQ(seen.size(), c.frames.size());
            EXPECT_FALSE(animation->isPlaying);
            EXPECT_EQ(animation->frameIndex, 3);
        }
        animation->gameObject()->SetActive(false);
    }
}

TEST_F(SpriteAnimationTest, OnGameTimeItStandsWhilePausedAndReactivationRestartsIt) {
    engine::Time::SetTimeScale(0);
    engine::Ref<Unit::SpriteAnimation> animation = Animation(20, true, false);
    engine::Engine::RunFor(0.5);
    EXPECT_LE(Watch(30).size(), 1u);
    engine::Time::SetTimeScale(1);
    Watch(5);
    EXPECT_EQ(animation->frameIndex, 2);
    // Deactivation puts the index back to startFrame but leaves the image on its last sprite. This
    // is why the sequence watched after reactivation may open with an old 2.
    animation->gameObject()->SetActive(false);
    EXPECT_FALSE(animation->isPlaying);
    EXPECT_EQ(animation->frameIndex, animation->startFrame);
    animation->gameObject()->SetActive(true);
    EXPECT_TRUE(animation->isPlaying);
    // The frame shown before stays until the next is due; then it starts over after startFrame.
    std::string frames = Frames(Watch(12), 4);
    if (!frames.empty() && frames[0] == '2') frames.erase(0, 1);
    EXPECT_EQ(frames.substr(0, 2), "12");
}

TEST_F(SpriteAnimationTest, IndicesWrapIntoTheList) {
    struct Case {
        int value, count, wrapped;
    };
    // The index wraps in both directions: 5 of 4 gives 1, and -9 gives -9 + 12 = 3. A count of 0
    // or less has no valid index and gives 0.
    for (const Case& c : {Case{5, 4, 1}, Case{-1, 4, 3}, Case{-9, 4, 3}, Case{3, 4, 3}, Case{7, 0, 0}, Case{2, -1, 0}})
        EXPECT_EQ(Unit::SpriteAnimation::RepeatIndex(c.value, c.count), c.wrapped) << c.value << " " << c.count;
}

class UnitButtonTest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        auto texture = engine::Resources::Register("Texture/Money", std::make_unique<engine::Texture2D>("Money", 8, 8));
        auto atlas = std::make_unique<engine::SpriteAtlas>("Common");
        atlas->AddSprite(std::make_unique<engine::Sprite>("ico_gold", texture, engine::Rect(0, 0, 8, 8)));
        // The price test expects its icon from this atlas, so the path and the sprite name
        // ico_gold must match what the button looks up for MoneyType::Gold.
        engine::Resources::Register("UI/UIAtlas/Common", std::move(atlas));
        MakeRoot();
        engine::Ref<engine::Object> object = engine::Object::CreateUI("BuyButton");
        object->SetParent(MainUI::Layer(500), false);
        auto rect = engine::Ref<engine::RectTransform>::Cast(object->transform());
        rect->SetSizeDelta(engine::Vector2(300, 80));
        object->AddComponent<engine::Image>();
        button = object->AddComponent<Unit::UnitButton>();
        button->button_Object = object->AddComponent<engine::Button>();
        button->rt_Layout = rect;
        button->text_Name = Label(object, "Name");
        button->go_MoneyGroup = engine::Object::CreateUI("Money");
        button->go_MoneyGroup->SetParent(object, false);
        button->image_MoneyIcon = button->go_MoneyGroup->AddComponent<engine::Image>();
        button->text_MoneyText = Label(button->go_MoneyGroup, "Amount");
        // Init comes last, once every reference it may use has been set.
        button->Init();
    }
    static engine::Ref<engine::Text> Label(const engine::Ref<engine::Object>& parent, const std::string& name) {
        engine::Ref<engine::Object> child = engine::Object::CreateUI(name);
        child->SetParent(parent, false);
        return child->AddComponent<engine::Text>();
    }
    engine::Ref<Unit::UnitButton> button;
};

TEST_F(UnitButtonTest, APriceShowsTheCurrencyIconAndTheGroupedAmount) {
    button->Apply("Buy", MoneyType::Gold, 12345, nullptr, UIEffectSound::Ok);
    EXPECT_EQ(button->text_Name->text, "Buy");
    EXPECT_TRUE(button->go_MoneyGroup->ActiveSelf());
    ASSERT_TRUE(button->image_MoneyIcon->sprite);
    EXPECT_EQ(button->image_MoneyIcon->sprite->Name(), "ico_gold");
    EXPECT_EQ(button->text_MoneyText->text, "12,345");

    // The overload without a price must hide the money group that the call before it had shown.
    // The same button is reused on purpose, so leftovers of the first Apply would be noticed.
    button->Apply("Close", nullptr, UIEffectSound::Cancel);
    EXPECT_EQ(button->text_Name->text, "Close");
    EXPECT_FALSE(button->go_MoneyGroup->ActiveSelf());
    EXPECT_EQ(button->uiSound, UIEffectSound::Cancel);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(UnitButtonTest, ATapRunsTheActionOnceAndADisabledButtonNone) {
    int taps = 0;
    // Second Init on this button, after the one in SetUp. The tap must still run the action once,
    // and two click listeners remain in total.
    button->Init();
    button->Apply("Buy", MoneyType::Gold, 10, [&] { ++taps; }, UIEffectSound::Ok);
    ASSERT_TRUE(engine::UiProbe::Tap("BuyButton"));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->button_Object->onClick.ListenerCount(), 2);
    button->SetEnable(false);
    engine::UiProbe::Tap("BuyButton");
    EXPECT_EQ(taps, 1);
    button->SetEnable(true);
    // Applying again replaces the action. The total becomes 1 + 10 = 11; if the old action still
    // ran as well, it would be 12.
    button->Apply("Again", [&] { taps += 10; }, UIEffectSound::Ok);
    ASSERT_TRUE(engine::UiProbe::Tap("BuyButton"));
    EXPECT_EQ(taps, 11);
}

} // namespace
} // namespace ui_test
