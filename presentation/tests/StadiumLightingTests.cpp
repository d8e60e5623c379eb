// The stadiums' authored lighting: every step at every quality finds its records, materials and
// volumes; afternoon turns to night under the lights, the dome stays; a watched physical match
// steps the lighting by half-inning.
#include "app/AppConfig.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "presentation/Graphics.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/GraphicsSetters.h"
#include "presentation/Graphics_ShadowSetter.h"
#include "tables/StadiumTBL.h"
#include "testing/EngineFixture.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace Vark::Models::Graphics;

// What a look failing to find its data writes.
const char* const kMissing[] = {"setting failed!", "Material find failed", "were not found", "isn't exists", "does not exist",
                                "TimeStep object find failed", "object data", "no such resource", "no material", "post-processing profile",
                                "cube texture"};

// Lists the log lines from index from onwards that hold one of the fragments. Callers note the
// number of lines before they start, so older messages don't count. A line with two fragments is
// listed twice, which doesn't matter as the tests expect none.
std::vector<std::string> MissingSince(size_t from) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = engine::Log::Lines();
    for (size_t i = from; i < lines.size(); ++i)
        for (const char* missing : kMissing)
            if (lines[i].find(missing) != std::string::npos) found.push_back(lines[i]);
    return found;
}

// Loads real stadium scenes with their lighting. Quality, resource root and configuration are
// global, so TearDown puts them back for the tests that follow.
class StadiumLightingTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The stadium table drives the loops below; if it failed to load, they would run over
        // nothing and pass.
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    }
    void TearDown() override {
        SetQuality(0);
        StadiumTBL::Inst().Destroy();
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
    }
    // The scene loaded as the match loads it, its lighting started at the quality.
    void Load(const StadiumData& stadium, int quality) {
        auto load = engine::Scenes::LoadAsync(stadium.resource, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load);
        // Loading is spread over frames, so frames are run until it is done, up to the limit.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 5));
        SetQuality(quality);
        SetWeather(0);
        // Runs after the scene is there, and after quality and weather are set; the first step is
        // then applied at once and not faded in.
        Search();
        Change(0, 0, true);
    }
    void Unload(const StadiumData& stadium) {
        engine::Scenes::UnloadAsync(stadium.resource);
        // The unload is only a request; a frame is run for it before the next scene is loaded.
        engine::Engine::Frame();
    }
    static float Intensity(const char* path) {
        engine::Ref<engine::Object> object = engine::Object::Find(path);
        // A missing object gives -1, which no light in these checks should have, so a comparison
        // fails instead of a null being followed.
        return object ? object->GetComponent<engine::Light>()->intensity : -1.0f;
    }
};

TEST_F(StadiumLightingTest, EveryStepAtEveryQualityFindsItsLook) {
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        for (int quality = 0; quality < 3; ++quality) {
            SCOPED_TRACE(stadium->resource + " at quality " + std::to_string(quality));
            // Taken before the load, so messages written while the scene starts count too.
            const size_t from = engine::Log::Lines().size();
            Load(*stadium, quality);
            // A failed ASSERT inside Load leaves Load alone and the test goes on, so the setting
            // is checked again before use.
            ASSERT_NE(setting(), nullptr);
            // Nine innings of two halves, numbered 0 to 17.
            EXPECT_EQ(setting()->stepCount(), 18);
            ASSERT_TRUE(setting()->setters);
            // Every kind, on a real target.
            std::map<std::string, int> kinds;
            for (const auto& setter : *setting()->setters) {
                // The object's dynamic type is needed, as the list holds setters by their common
                // base. The name's exact form depends on the compiler, so it is only searched for
                // the kind.
                std::string type = typeid(*setter.Get()).name();
                for (const char* kind : {"Ambient", "Bloom", "Emission", "LightSetter", "LightMap", "Reflection", "Rotation", "SkyBox",
                                         "Action", "ShadowSetter", "ActiveSetter"})
                    if (type.find(kind) != std::string::npos) ++kinds[kind];
            }
            // One entry per kind found, so 11 means that none of the kinds listed above is absent
            // from the scene.
            EXPECT_EQ(kinds.size(), 11u);
            for (int step = 0; step < 18; ++step) {
                Change(step, -1, true);
                // The scene's frames, without letting the start-up scenes move on.
                for (int i = 0; i < 20; ++i) setting()->Update(1.0f);
            }
            // Compared with an empty list so that a failure prints the offending lines.
            EXPECT_EQ(MissingSince(from), std::vector<std::string>{});
            Unload(*stadium);
        }
    }
}

TEST_F(StadiumLightingTest, AfternoonTurnsToNightUnderTheLightsAndTheDomeStays) {
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        SCOPED_TRACE(stadium->resource);
        Load(*stadium, 0);
        // A snapshot in plain values, so that the afternoon can still be compared after the scene
        // has changed.
        struct Look {
            float sun, flood, ambient, bloom;
            int period;
            bool cone, standShadow, dark;
        };
        // Reads the live scene at each call. An object that isn't there counts as off for the cone
        // and the stand's shadow, and the lightmaps are checked for being empty before the first
        // is named.
        auto look = [&] {
            engine::Ref<engine::Object> shadow = engine::Object::Find("Lighting/Shadows/StandShadow_1B");
            engine::Ref<engine::Object> cone = engine::Object::Find("Lighting/Floodlights/Floodlight_1B/LightCone");
            engine::Ref<engine::Object> pp = engine::Object::Find("Lighting/PostProcess");
            return Look{Intensity("Lighting/Sun"),
                        Intensity("Lighting/Floodlights/Floodlight_1B"),
                        engine::RenderSettings::ambientLight().r,
                        pp->GetComponent<Graphics_BloomSetter>()->bloom->intensity.value,
                        period(),
                        cone && cone->ActiveSelf(),
                        shadow && shadow->ActiveSelf(),
                        !engine::LightmapSettings::lightmaps().empty() &&
                            engine::LightmapSettings::lightmaps()[0].lightmapColor->Name().find("dark") != std::string::npos};
        };
        const Look afternoon = look();
        // Step 17 is the bottom of the ninth, the last look, applied without a fade.
        Change(17, 0, true);
        const Look night = look();
        if (stadium->info.isDome) {
            EXPECT_FLOAT_EQ(night.sun, afternoon.sun);
            EXPECT_FLOAT_EQ(night.flood, afternoon.flood);
            EXPECT_FLOAT_EQ(night.ambient, afternoon.ambient);
            // Equality alone would also hold for two missing lights at -1, or for two that are
            // off.
            EXPECT_GT(night.flood, 0);
            // The dome stays in period 0 even at the last step, while the open stadiums reach 1.
            EXPECT_EQ(night.period, 0);
            EXPECT_TRUE(night.cone);
            EXPECT_FALSE(night.standShadow);
        } else {
            EXPECT_GT(afternoon.sun, 1.0f);
            // By night the sun is fully out and the floodlights, off in the afternoon, carry the
            // scene; the ambient light falls and the bloom rises.
            EXPECT_FLOAT_EQ(night.sun, 0);
            EXPECT_FLOAT_EQ(afternoon.flood, 0);
            EXPECT_GT(night.flood, 2.0f);
            EXPECT_GT(afternoon.ambient, night.ambient);
            EXPECT_GT(night.bloom, afternoon.bloom);
            EXPECT_EQ(afternoon.period, 0);
            EXPECT_EQ(night.period, 1);
            EXPECT_FALSE(afternoon.cone);
            EXPECT_TRUE(night.cone);
            EXPECT_TRUE(afternoon.standShadow);
            EXPECT_FALSE(afternoon.dark);
            // The swapper's dark lightmaps are the scene's at night.
            EXPECT_TRUE(night.dark);
        }
        Unload(*stadium);
    }
}

using flow_test::PhysicalMatch;
using flow_test::PlayModuleType;

TEST_F(PhysicalMatch, AWatchedMatchStepsTheLightingByHalfInning) {
    const size_t from = engine::Log::Lines().size();
    std::vector<int> steps;
    std::vector<int> expected;
    // The callback watches the match as it plays and notes the lighting step whenever it changes,
    // along with the step that the inning calls for at that moment.
    Play(PlayModuleType::SingleView, 17, 3, 4, [&](Match::GameStateType, float) {
        const EnvSetting* lights = setting();
        const Match::GameInfo* info = Match::Instance::gameMgr ? Match::Instance::gameMgr->gameInfo.get() : nullptr;
        // Calls made while the scene or the match isn't there yet, or is already gone, are passed
        // over.
        if (!lights || !info) return;
        if (steps.empty() || steps.back() != lights->stepIndex) {
            steps.push_back(lights->stepIndex);
            const int half = info->inningType() == Match::InningType::Bottom ? 1 : 0;
            // Top of the first gives 0 and bottom of the third 2 * 2 + 1 = 5. Extra innings would
            // go past the end, as the top of the tenth gives 18, so they stay on the last step,
            // 17.
            expected.push_back(std::min(2 * (info->inning() - 1) + half, lights->stepCount() - 1));
        }
    });
    ExpectEveryPlayEnded();
    // Steps 0 to 16 reach the top of the ninth; the bottom may not be played, so 17 changes are
    // enough.
    ASSERT_GE(steps.size(), 17u);
    // Each step must follow the one before with none left out, which the comparison with expected
    // alone would not prove.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], std::min<int>(static_cast<int>(i), 17)) << i;
    EXPECT_EQ(steps, expected);
    // Night under the lights by the end.
    EXPECT_EQ(period(), 1);
    EXPECT_EQ(MissingSince(from), std::vector<std::string>{});
    EndMatch();
}

} // namespace
