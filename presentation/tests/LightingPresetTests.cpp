// The lighting presets: keys, keyed tables, transitions, steps and the facade's registration.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/render/RenderSettings.h"
#include "presentation/Graphics.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/GraphicsReaders.h"
#include "presentation/GraphicsSetters.h"
#include "testing/EngineFixture.h"
#include "testing/TestLighting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Vark::Models::Graphics;

// Quality and weather belong to the facade rather than to one test, so both are set to 0 before
// and after each test. A value left behind would reach the next test's settings and change the
// keys it expects.
class LightingPresetTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Building a tree from scene data looks components up by type name, so the readers have to
        // be registered before a test does that.
        RegisterSceneReaders();
        SetQuality(0);
        SetWeather(0);
    }
    void TearDown() override {
        SetQuality(0);
        SetWeather(0);
        EngineFixture::TearDown();
    }
    size_t Lines() const { return engine::Log::Lines().size(); }
    // Searches only from a mark taken earlier with Lines(), so an older line with the same text
    // cannot satisfy a check. This matters in loops that expect one message several times. A mark
    // at the end of the log gives false.
    bool LoggedSince(size_t from, const std::string& fragment) const {
        const auto lines = engine::Log::Lines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return true;
        return false;
    }
};

LightData Light(int key, float intensity) {
    LightData record;
    record.key = key;
    record.intensity = intensity;
    return record;
}

TEST_F(LightingPresetTest, KeysPackTheirComponentsAndDropHigherBits) {
    struct Case {
        int q, w, p, t;
        int key;
        const char* ex;
    };
    // Quality sits in bits 24 to 27, weather in 16 to 19, period in 8 to 11 and time in 0 to 5.
    // Larger values wrap: period 17 keeps four bits and becomes 1, time 70 keeps six bits and
    // becomes 6, and time 64 becomes 0.
    const Case cases[] = {{1, 0, 2, 5, 0x01000205, "01/00/02/005"},
                          {0, 0, 17, 70, 0x00000106, "00/00/01/006"},
                          {15, 15, 15, 63, 0x0F0F0F3F, "15/15/15/063"},
                          {2, 1, 0, 64, 0x02010000, "02/01/00/000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ex);
        EnvKey key(c.q, c.w, c.p, c.t);
        EXPECT_EQ(key.key, c.key);
        EXPECT_EQ(key.keyStringEx(), c.ex);
        EXPECT_EQ(key.keyString(), engine::Format("{0:X8}", c.key));
        // Rebuilding a key from its own accessors must give the same key, so nothing more is lost
        // after the first masking.
        EXPECT_EQ(EnvKey(key.quality(), key.weather(), key.period(), key.time()).key, c.key);
    }
    EXPECT_EQ(EnvKey(1, 0, 2, 5).keyString(), "01000205");
    // Quality, period and time kept, weather dropped; the same from a setup key's counts.
    EXPECT_EQ(EnvKey::MaskKey(1, 0, 1, 1), 0x0F000F3F);
    // Only zero or nonzero counts for a mask: 3, 2 and 6 open the same full fields as 1, 1 and 1
    // above, and the zero weather leaves its field closed.
    EXPECT_EQ(EnvKey::MaskKey(EnvKey(3, 0, 2, 6)), 0x0F000F3F);
    EXPECT_EQ(EnvKey::MaskKey(0, 0, 0, 0), 0);
    EXPECT_EQ(EnvKey::MaskKey(0, 4, 0, 0), 0x000F0000);
}

TEST_F(LightingPresetTest, TablesFindByMaskAndBlendTowardTheNextTime) {
    DataTable<LightData> table;
    // The setup key is nonzero in period and time only, so the mask is 0x00000F3F and a lookup
    // ignores the other two components.
    table.key = EnvKey(0, 0, 1, 2).key;
    table.mask = EnvKey::MaskKey(table);
    table.datas = {Light(EnvKey(0, 0, 0, 0).key, 1), Light(EnvKey(0, 0, 0, 1).key, 3), Light(EnvKey(0, 0, 1, 0).key, 10)};
    struct Case {
        const char* name;
        int key;
        float lerp;
        bool found;
        float intensity;
    };
    // Time 0 holds 1 and time 1 holds 3, so a lerp of 0.5 gives 1 + (3 - 1) * 0.5 = 2. Key (2, 3,
    // 0, 1) is masked to (0, 0, 0, 1) and finds 3. Blending needs a record at the next time in the
    // same period; without one the found record is used as it stands.
    const Case cases[] = {
        {"exact", EnvKey(0, 0, 0, 0).key, 0, true, 1},
        {"halfway to the next time", EnvKey(0, 0, 0, 0).key, 0.5f, true, 2},
        {"quality and weather ignored", EnvKey(2, 3, 0, 1).key, 0, true, 3},
        {"no next time: unblended", EnvKey(0, 0, 0, 1).key, 0.5f, true, 3},
        {"no next time in that period", EnvKey(0, 0, 1, 0).key, 0.75f, true, 10},
        {"no record", EnvKey(0, 0, 1, 1).key, 0, false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both starting values are markers. Bring must leave the caller's key alone even on a hit,
        // and on a miss the intensity must still be -7.
        LightData data = Light(1234, -7);
        EXPECT_EQ(table.Bring(c.key, c.lerp, data), c.found);
        EXPECT_FLOAT_EQ(data.intensity, c.intensity);
        EXPECT_EQ(data.key, 1234);
    }
    // A table that does not vary by time never blends.
    table.key = EnvKey(0, 0, 1, 0).key;
    // The mask is now 0x00000F00. Record key 1 would be the next time, but with time outside the
    // mask the result stays 1 instead of the blended 2.
    table.mask = EnvKey::MaskKey(table);
    table.datas = {Light(0, 1), Light(1, 3)};
    LightData data;
    EXPECT_TRUE(table.Bring(0, 0.5f, data));
    EXPECT_FLOAT_EQ(data.intensity, 1);
}

TEST_F(LightingPresetTest, BuildMakesARecordForEveryCombinationKeepingPresentOnes) {
    DataTable<LightData> table;
    // The first record lies inside the setup built below and keeps its 9. The second has quality
    // 5, outside the two qualities asked for, so it has no place among the six results.
    table.datas = {Light(EnvKey(1, 0, 0, 2).key, 9), Light(EnvKey(5, 0, 0, 0).key, 4)};
    LightData def = Light(0, 0.5f);
    // A zero component stands for the single value 0, so the setup gives 2 * 1 * 1 * 3 = 6
    // records. The lowest combination comes first and the highest last; def supplies the values
    // where no record existed.
    ASSERT_TRUE(table.Build(EnvKey(2, 0, 0, 3), &def));
    ASSERT_EQ(table.datas.size(), 6u);
    EXPECT_EQ(table.datas[0].key, EnvKey(0, 0, 0, 0).key);
    EXPECT_EQ(table.datas[5].key, EnvKey(1, 0, 0, 2).key);
    EXPECT_FLOAT_EQ(table.datas[5].intensity, 9);
    EXPECT_FLOAT_EQ(table.datas[1].intensity, 0.5f);
    EXPECT_EQ(table.key, EnvKey(2, 0, 0, 3).key);
    EXPECT_EQ(table.mask, EnvKey::kQualityMask | EnvKey::kTimeMask);
    // Without a maker nothing changes.
    std::vector<LightData> kept = table.datas;
    // This setup would leave a single record, so the unchanged size of 6 shows that a null default
    // is refused before the list is touched.
    EXPECT_FALSE(EnvKey::Build<LightData>(EnvKey(1, 0, 0, 1), kept, nullptr));
    EXPECT_EQ(kept.size(), 6u);
}

TEST_F(LightingPresetTest, TransitionsRunFromStartToTargetAndEndExactly) {
    LightData from = Light(0, 0), to = Light(0, 8), data;
    DataLerp<LightData> lerp;
    // Active returns false when there is nothing to run. NaN has its own case because every
    // ordered comparison with it is false, so a plain "time <= 0" test would let it through.
    EXPECT_FALSE(lerp.Active(&from, &to, 0));
    EXPECT_FALSE(lerp.Active(&from, nullptr, 2));
    EXPECT_FALSE(lerp.Active(&from, &to, std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(lerp.Active(&from, &to, 2));
    // Each update covers 0.5 s of 2 s, a quarter of the way: 8 * 0.25 = 2, then 4 and 6. The
    // fourth gives the target itself and ends the transition.
    for (float expected : {2.0f, 4.0f, 6.0f, 8.0f}) {
        lerp.Update(0.5f, data);
        EXPECT_FLOAT_EQ(data.intensity, expected);
    }
    EXPECT_FALSE(lerp.isActive());
    // A frame time that is not a number leaves the transition where it is.
    ASSERT_TRUE(lerp.Active(&from, &to, 2));
    // The data still holds 8 from the loop, so the 0 shows that Update wrote the start value. NaN
    // added to the elapsed time would stay there, and the end would never be reached.
    lerp.Update(std::numeric_limits<float>::quiet_NaN(), data);
    EXPECT_FLOAT_EQ(data.intensity, 0);
    EXPECT_TRUE(lerp.isActive());
}

TEST_F(LightingPresetTest, StepsClampRefuseRepeatsAndTakeTheirOwnChangeTime) {
    testing_support::TestLighting lighting(3);
    lighting.setting().timeSteps[2].changeTime = 4;
    engine::Ref<Graphics_LightSetter> sun = lighting.root->AddComponent<Graphics_LightSetter>();
    // No record has intensity 0, so a later reading of 1 or 2 must come from the setter.
    lighting.root->AddComponent<engine::Light>()->intensity = 0;
    sun->table.datas = {Light(EnvKey(0, 0, 0, 0).key, 1), Light(EnvKey(0, 0, 0, 1).key, 2), Light(EnvKey(0, 0, 0, 2).key, 3)};
    sun->table.key = EnvKey(0, 0, 0, 3).key;
    sun->table.mask = EnvKey::MaskKey(sun->table);
    Search();
    EnvSetting& setting = lighting.setting();
    struct Case {
        int step;
        float change;
        bool force;
        int applied;
        bool accepted;
        bool running;
    };
    // The rows share one setting and depend on their order. Step 5 is clamped to 2 before the
    // comparison, so the second 5 counts as a repeat, and its refusal leaves the running
    // transition alone. A change time of -1 asks for the step's own.
    const Case cases[] = {
        {5, -1, false, 2, true, true},   // past the list: the last, over its own 4 s
        {5, -1, false, 2, false, true},  // the same again: refused
        {-4, 0, true, 0, true, false},   // below the list, at once
        {1, std::numeric_limits<float>::quiet_NaN(), false, 1, true, false},  // not a number: the step's own (0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const size_t from = Lines();
        EXPECT_EQ(setting.Apply(c.step, c.change, c.force), c.accepted);
        EXPECT_EQ(setting.stepIndex, c.applied);
        // Comparing with !accepted checks both directions: a refusal must be logged, and an
        // accepted step must not log one.
        EXPECT_EQ(LoggedSince(from, "The steps are the same and can not be set!"), !c.accepted);
        EXPECT_EQ(sun->dataLerp.isActive(), c.running);
    }
    EXPECT_FLOAT_EQ(lighting.root->GetComponent<engine::Light>()->intensity, 2);
    // An authored negative change time: logged and switched at once.
    setting.timeSteps[0].changeTime = -3;
    const size_t from = Lines();
    // The -1 passed here only selects the authored time; the value reported is the authored -3.
    EXPECT_TRUE(setting.Apply(0, -1, false));
    EXPECT_TRUE(LoggedSince(from, "change time -3 is not a time"));
    EXPECT_FLOAT_EQ(lighting.root->GetComponent<engine::Light>()->intensity, 1);
}

TEST_F(LightingPresetTest, ApplyWithoutSettersOrStepsFailsAndSaysWhy) {
    EnvSetting setting;
    setting.timeSteps = {TimeStep{0, 0, 0}, TimeStep{1, 0, 0}};
    setting.stepIndex = 1;
    // Forcing does not get past a lack of setters. The step index must stay at 1, or a failed call
    // would look like an applied step.
    EXPECT_FALSE(setting.Apply(0, 0, true));
    EXPECT_EQ(setting.stepIndex, 1);
    EXPECT_TRUE(LogContains("Graphics setting : The setter(s) to apply does not exist!"));
    EXPECT_FALSE(setting.Update(0.1f));
    testing_support::TestLighting lighting(1);
    lighting.setting().timeSteps.clear();
    // The last index of an empty list is 0 - 1 = -1, so the request for 3 ends as -1, and the
    // message shows index and count as -1/0.
    EXPECT_FALSE(lighting.setting().Apply(3, 0, true));
    EXPECT_EQ(lighting.setting().stepIndex, -1);
    EXPECT_TRUE(LogContains("Graphics setting : TimeStep object find failed! (-1/0)"));
}

TEST_F(LightingPresetTest, TheFacadeHoldsOneLiveSettingAndGivesItTheGlobalQuality) {
    EXPECT_EQ(setting(), nullptr);
    Search();
    Change(0, 0, true);
    EXPECT_TRUE(LogContains("Models.Grphics's Setting object isn't exists."));
    EXPECT_EQ(period(), 0);

    // Both values are set while no setting exists. The facade keeps them and the next setting to
    // register receives them.
    SetQuality(2);
    SetWeather(1);
    auto first = std::make_unique<testing_support::TestLighting>(4, 2);
    EXPECT_EQ(first->setting().quality, 2);
    EXPECT_EQ(first->setting().weather, 1);
    auto second = std::make_unique<testing_support::TestLighting>(4, 2);
    EXPECT_TRUE(LogContains("Models.Grphics's Registered Setting object exists. It is overwritten."));
    EXPECT_EQ(setting(), &second->setting());
    // Only the live setting follows the facade: the replaced one still exists but keeps the
    // quality 2 it was given.
    SetQuality(1);
    EXPECT_EQ(second->setting().quality, 1);
    EXPECT_EQ(first->setting().quality, 2);

    // The replaced setting's component goes: the live one stays registered.
    first.reset();
    EXPECT_EQ(setting(), &second->setting());
    Change(3, 0, true);
    EXPECT_EQ(period(), 1);
    // A setting destroyed while registered is not held.
    second.reset();
    EXPECT_EQ(setting(), nullptr);
    EXPECT_EQ(period(), 0);
}

TEST_F(LightingPresetTest, SceneDataOutsideItsBitsOrTimesIsRefused) {
    struct Case {
        const char* name;
        const char* component;
        const char* error;
    };
    // The EnvKey constructor would wrap quality 16 and time 64 to 0, but scene data with such
    // values is refused instead. A step without a keyTime reads as -1 and so falls under the same
    // rule as a negative one.
    const Case cases[] = {
        {"cfgKey quality past 4 bits", R"({"type": "Graphics_EnvSetting", "cfgKey": [16, 0, 2, 10]})", "past its bits"},
        {"cfgKey time past 6 bits", R"({"type": "Graphics_EnvSetting", "cfgKey": [3, 0, 2, 64]})", "past its bits"},
        {"cfgKey of three numbers", R"({"type": "Graphics_EnvSetting", "cfgKey": [3, 0, 2]})", "is not a key"},
        {"negative step time", R"({"type": "Graphics_EnvSetting", "steps": [{"keyTime": -1, "changeTime": 2}]})", "keyTime -1"},
        {"negative change time", R"({"type": "Graphics_EnvSetting", "steps": [{"keyTime": 1, "changeTime": -2}]})", "changeTime -2"},
        {"step without times", R"({"type": "Graphics_EnvSetting", "steps": [{"period": 1}]})", "keyTime -1"},
        {"table setup past its bits", R"({"type": "Graphics_LightSetter", "setup": [0, 0, 0, 99]})", "past its bits"},
        {"record key past its bits", R"({"type": "Graphics_AmbientSetter", "records": [{"key": [0, 0, 16, 0]}]})", "past its bits"},
        {"unknown visibility kind", R"({"type": "Graphics_ActiveSetter", "actType": 3})", "\"actType\" 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AddText("Test/Lighting", std::string(R"({"root": {"name": "Stadium", "components": [)") + c.component + "]}}");
        engine::Ref<engine::Object> root = engine::Object::Create("Stadium");
        const size_t from = Lines();
        engine::ObjectData::BuildTree("Test/Lighting", root);
        EXPECT_TRUE(LoggedSince(from, c.error));
        // A refused setting must leave neither a component nor a registration, or the facade could
        // apply steps from bad data.
        EXPECT_FALSE(root->GetComponent<Graphics_EnvSetting>());
        EXPECT_EQ(setting(), nullptr);
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(LightingPresetTest, SettersWithoutTargetsStayIdleAndSaySo) {
    testing_support::TestLighting lighting(2);
    engine::Ref<engine::Object> bare = engine::Object::Create("Bare");
    engine::Ref<Graphics_LightSetter> light = bare->AddComponent<Graphics_LightSetter>();
    engine::Ref<Graphics_ReflectionSetter> probe = bare->AddComponent<Graphics_ReflectionSetter>();
    engine::Ref<Graphics_LightMapSetter> lightmap = bare->AddComponent<Graphics_LightMapSetter>();
    engine::Ref<Graphics_EmissionSetter> emission = bare->AddComponent<Graphics_EmissionSetter>();
    engine::Ref<Graphics_BloomSetter> bloom = bare->AddComponent<Graphics_BloomSetter>();
    // These three setters report the missing target before any step is applied; the four kinds in
    // the loop below also log a line when a step is applied.
    EXPECT_TRUE(LogContains("LightMapSetter : Material find failed! : Bare"));
    EXPECT_TRUE(LogContains("EmissionSetter : Material find failed! : , Bare"));
    EXPECT_TRUE(LogContains("BloomSetter : the bloom settings of the volume on Bare were not found"));
    light->table.datas = {Light(0, 1)};
    Search();
    const size_t from = Lines();
    Change(1, 0, true);
    for (const char* kind : {"Light", "Reflection", "LightMap", "Emission"})
        EXPECT_TRUE(LoggedSince(from, std::string(kind) + " setting failed! name(Bare), key(00000001)")) << kind;
    // Over a change time: nothing to read, so no change starts.
    const size_t later = Lines();
    Change(0, 2, true);
    EXPECT_TRUE(LoggedSince(later, "Light setting failed! name(Bare), key(00000000), lerp(0), time(2)"));
    // Five updates of 0.5 s make 2.5 s, past the 2 s change time, and run while the setters on the
    // bare object have no targets.
    for (int i = 0; i < 5; ++i) lighting.setting().Update(0.5f);
    EXPECT_FALSE(light->dataLerp.isActive());
    EXPECT_FALSE(bloom->isActive());
    // The bare object was created apart from the TestLighting, so the test removes it itself.
    engine::Object::DestroyImmediate(bare);
}

} // namespace
