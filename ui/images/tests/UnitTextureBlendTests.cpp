/*
 * Drives UnitTextureBlend frame by frame and reads the outcome from the shared material: the two
 * textures as "first>second" and the blend value. Each panel needs one engine frame to initialise
 * before its fades advance, so the tests run a frame before they play. As the material is shared,
 * Pair and Blend report whichever panel wrote last, and the looped tests destroy their panel after
 * each case.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "ui/color/tests/PaletteFixture.h"
#include "ui/images/UnitTextureBlend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using Unit::UnitTextureBlend;

// A fixed step of 1/16 s, so a cross-fade at time scale 1 takes 16 rendered frames.
class UnitTextureBlendTest : public PaletteFixture {
protected:
    // A sixteenth is exact in binary, so sixteen steps add up to exactly 1 and the frame counts
    // below hold without rounding.
    void Configure(engine::EngineConfig& config) override { config.fixedStep = 0.0625; }

    void SetUp() override {
        PaletteFixture::SetUp();
        auto atlas = std::make_unique<engine::SpriteAtlas>("Pictures");
        for (const char* name : {"P0", "P1", "P2"}) {
            // Each picture on its own texture, so the material shows which pair it holds.
            auto texture = engine::Resources::Register(std::string("Texture/Blend/") + name,
                                                       std::make_unique<engine::Texture2D>(name, 16, 16));
            atlas->AddSprite(std::make_unique<engine::Sprite>(name, texture, engine::Rect(0, 0, 16, 16)));
        }
        // AddSprite with the atlas name "Pictures" finds it under this path.
        engine::Resources::Register("UI/Pictures", std::move(atlas));
    }

    static engine::Ref<UnitTextureBlend> Panel(const std::string& name, int sprites = 3) {
        engine::Ref<engine::Object> object = Make(name);
        engine::Ref<UnitTextureBlend> panel = object->AddComponent<UnitTextureBlend>();
        // Set before the first frame, because Start calls Init, which stops without a target.
        // Sprites can be added before Init as well.
        panel->target = object->AddComponent<engine::Image>();
        for (int i = 0; i < sprites; ++i) panel->AddSprite("Pictures", "P" + std::to_string(i));
        return panel;
    }
    // Names come from the material, not the panel; an empty slot reads "-", so a missing first
    // texture gives "->P1".
    static std::string Pair() {
        engine::Ref<engine::Material> material = UnitTextureBlend::targetMtrl();
        if (!material) return "no material";
        auto name = [&](const char* property) {
            engine::Ref<engine::Asset> texture = material->GetTexture(property);
            return texture ? texture->Name() : std::string("-");
        };
        return name("_MainTex") + ">" + name("_SubTex");
    }
    // Needs the shared material, so a panel must have initialised first.
    static float Blend() { return UnitTextureBlend::targetMtrl()->GetFloat("_VarCont1"); }
    // Frames until the panel stops (at most the limit), each frame's pair noted when it changes.
    static int RunToStop(const engine::Ref<UnitTextureBlend>& panel, std::vector<std::string>& pairs, int limit = 200) {
        int frames = 0;
        // The limit ends the loop for a playback that never stops. Pairs are noted after a frame,
        // so callers that want the starting pair put it in the list first.
        while (panel->setting.isPlaying && frames < limit) {
            engine::Engine::Frame();
            ++frames;
            if (pairs.empty() || pairs.back() != Pair()) pairs.push_back(Pair());
        }
        return frames;
    }
};

TEST_F(UnitTextureBlendTest, InitialisesOnItsFirstFrameThroughTheSharedMaterial) {
    engine::Ref<UnitTextureBlend> panel = Panel("Blend");
    EXPECT_FALSE(panel->isInit);
    engine::Engine::Frame();
    ASSERT_TRUE(panel->isInit);
    ASSERT_TRUE(UnitTextureBlend::targetMtrl());
    EXPECT_EQ(UnitTextureBlend::targetMtrl()->shader()->Name(), "Vark Shader/UIFX/Blend_Comp");
    EXPECT_EQ(panel->target->material(), UnitTextureBlend::targetMtrl());

    // The second panel finds the material already made and takes it over without building another.
    engine::Ref<UnitTextureBlend> other = Panel("Other");
    engine::Engine::Frame();
    EXPECT_EQ(other->target->material(), panel->target->material()) << "one material for every panel";

    // Without a target Init returns before isInit is set.
    engine::Ref<UnitTextureBlend> blind = Make("Blind")->AddComponent<UnitTextureBlend>();
    engine::Engine::Frame();
    EXPECT_FALSE(blind->isInit) << "no target image";
}

TEST_F(UnitTextureBlendTest, ACrossFadeEndsOnItsSixteenthFrame) {
    struct Case {
        const char* name;
        float timeScale, engineTimeScale;
        int frames;
        float lastBlend;
    };
    // At scale 2 a frame adds 0.125, so the eighth reaches 1. The last value written is the one
    // before, 7 x 0.125 = 0.875, as the finishing frame writes no blend; at scale 1 it is 15 x
    // 0.0625 = 0.9375.
    const Case cases[] = {{"time scale 1", 1, 1, 16, 0.9375f},
                          {"time scale 2", 2, 1, 8, 0.875f},
                          {"the engine paused: the fixed step still counts", 1, 0, 16, 0.9375f},
                          {"the engine at 3x: frames, not time", 1, 3, 16, 0.9375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<UnitTextureBlend> panel = Panel("Blend");
        engine::Engine::Frame();
        // Set after the initialising frame, so it covers only the fade being counted.
        engine::Time::SetTimeScale(c.engineTimeScale);
        panel->Play(c.timeScale);
        EXPECT_EQ(Pair(), "P0>P1");
        EXPECT_FLOAT_EQ(Blend(), 0);
        std::vector<std::string> pairs;
        EXPECT_EQ(RunToStop(panel, pairs), c.frames);
        EXPECT_FLOAT_EQ(Blend(), c.lastBlend);
        EXPECT_EQ(panel->setting.index, 1);
        // The index has moved to 1, but the finishing step skips SetTexture, so the material still
        // holds the old pair.
        EXPECT_EQ(Pair(), "P0>P1") << "the last pair stays";
        // Put back for the next case, which would otherwise initialise its panel under this scale.
        engine::Time::SetTimeScale(1);
        engine::Object::Destroy(panel->gameObject());
    }
}

TEST_F(UnitTextureBlendTest, PlaybackRunsFromPositionToPositionWrapping) {
    struct Case {
        const char* name;
        int start, stop;
        bool playTo;
        std::vector<std::string> pairs;
        int endIndex;
    };
    // The last case starts at 2, wraps to 0 after one fade and reaches 1 after the second: two
    // pairs, 32 frames.
    const Case cases[] = {
        {"Play from the last sprite fades to the first", 2, 0, false, {"P2>P0"}, 0},
        {"PlayTo 0 to 2 runs two fades", 0, 2, true, {"P0>P1", "P1>P2"}, 2},
        {"PlayTo 2 to 1 runs through the end", 2, 1, true, {"P2>P0", "P0>P1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<UnitTextureBlend> panel = Panel("Blend");
        engine::Engine::Frame();
        if (c.playTo) {
            panel->PlayTo(c.start, c.stop, 1);
        } else {
            // Play has no start argument and goes on from the stored index.
            panel->setting.index = c.start;
            panel->Play(1);
        }
        std::vector<std::string> pairs{Pair()};
        EXPECT_EQ(RunToStop(panel, pairs), 16 * static_cast<int>(c.pairs.size()));
        EXPECT_EQ(pairs, c.pairs);
        EXPECT_EQ(panel->setting.index, c.endIndex);
        // The target image keeps the sprite that was faded out last. The first two characters of
        // the pair are its name, so "P0>P1" gives P0.
        EXPECT_EQ(panel->target->sprite->Name(), c.pairs.back().substr(0, 2));
        engine::Object::Destroy(panel->gameObject());
    }
}

TEST_F(UnitTextureBlendTest, AStopOutsideTheListKeepsCycling) {
    engine::Ref<UnitTextureBlend> panel = Panel("Blend");
    engine::Engine::Frame();
    panel->PlayTo(0, 7, 1);
    std::vector<std::string> pairs{Pair()};
    // The index only takes the values 0 to 2 and never meets 7. Frames 16, 32, 48 and 64 each
    // bring a new pair, which with the starting one makes five.
    EXPECT_EQ(RunToStop(panel, pairs, 16 * 4), 16 * 4);
    EXPECT_TRUE(panel->setting.isPlaying);
    EXPECT_EQ(pairs, (std::vector<std::string>{"P0>P1", "P1>P2", "P2>P0", "P0>P1", "P1>P2"}));
}

TEST_F(UnitTextureBlendTest, TwoPanelsShareWhatTheyShow) {
    engine::Ref<UnitTextureBlend> first = Panel("First");
    engine::Ref<UnitTextureBlend> second = Panel("Second");
    engine::Engine::Frame();
    first->PlayTo(0, 1, 1);
    second->PlayTo(1, 2, 2);
    EXPECT_EQ(Pair(), "P1>P2") << "the later call's pair";
    engine::Engine::Frame();
    // The first panel writes 0.0625 and the second, at scale 2, writes 0.125 over it in the same
    // frame.
    EXPECT_FLOAT_EQ(Blend(), 0.125f) << "the panel that runs last in the frame writes last";
}

TEST_F(UnitTextureBlendTest, InvalidPositionsChangeNothing) {
    engine::Ref<UnitTextureBlend> panel = Panel("Blend");
    engine::Engine::Frame();
    // Gives the material a known pair, so a write by one of the invalid calls below would show.
    panel->SetTexture(1);
    const engine::Ref<engine::Sprite> p0 = panel->sprites[0];
    for (int position : {-1, 3, 40}) {
        panel->SetTexture(position);
        EXPECT_EQ(Pair(), "P1>P2") << position;
        panel->ChangeTexture(position, p0);
        EXPECT_EQ(panel->sprites.size(), 3u);
    }
    panel->ChangeTexture(1, nullptr);
    EXPECT_EQ(panel->sprites[1]->Name(), "P1") << "no sprite: nothing";
    panel->ChangeTexture(2, p0);
    EXPECT_EQ(panel->sprites[2], p0);
    // 9 lies past the end and wraps to 0 just as the last position does.
    const std::pair<int, int> next[] = {{0, 1}, {1, 2}, {2, 0}, {9, 0}};
    for (const auto& [position, expected] : next) EXPECT_EQ(panel->NextIndex(position), expected);

    engine::Ref<UnitTextureBlend> empty = Panel("Empty", 0);
    engine::Engine::Frame();
    // With no sprites SetTexture returns early, so the other panel's pair remains. The finish
    // index is 0, the same as the start.
    empty->Play(1);
    EXPECT_EQ(Pair(), "P1>P2") << "nothing to show";
    // The fade still counts its sixteen frames; then the index goes from 0 to 0, which equals the
    // finish, and playback stops.
    engine::Engine::RunFrames(16);
    EXPECT_FALSE(empty->setting.isPlaying) << "one fade's length, then it stops where it began";
    EXPECT_EQ(empty->setting.index, 0);
}

TEST_F(UnitTextureBlendTest, MissingArt) {
    engine::Ref<UnitTextureBlend> panel = Panel("Blend", 0);
    panel->AddSprite("NoSuchAtlas", "P0");
    EXPECT_TRUE(panel->sprites.empty()) << "an atlas that cannot be loaded adds nothing";
    panel->AddSprite("Pictures", "P9");
    ASSERT_EQ(panel->sprites.size(), 1u) << "the missing sprite keeps its place";
    EXPECT_FALSE(panel->sprites[0]);
    EXPECT_EQ(CountLog("[UI] sprite not found : Pictures / P9"), 1);
    panel->AddSprite("Pictures", "P1");
    engine::Engine::Frame();
    panel->Play(1);
    // Position 0 is the empty entry, so the first texture slot is cleared and the target's sprite
    // becomes none.
    EXPECT_EQ(Pair(), "->P1");
    EXPECT_FALSE(panel->target->sprite);

    // Takes the shader away from the existing material, so the next targetMtrl call drops it and
    // the new panel's Init has to search for the shader, in vain.
    engine::Shader::Reset();
    engine::Graphic::ResetDefaultMaterial();
    engine::Ref<UnitTextureBlend> late = Panel("Late");
    engine::Engine::Frame();
    EXPECT_FALSE(late->isInit) << "no blend shader";
    EXPECT_FALSE(UnitTextureBlend::targetMtrl());
    EXPECT_EQ(CountLog("[UI] shader not found : Vark Shader/UIFX/Blend_Comp"), 1);
    // Play sets its state even without a material, but Update returns while isInit is false, so
    // the playback neither advances nor ends.
    late->Play(1);
    engine::Engine::Frame();
    EXPECT_TRUE(late->setting.isPlaying) << "the fade waits for the initialisation";
}

} // namespace
} // namespace ui_test
