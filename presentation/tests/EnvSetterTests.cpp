// The environment setters frame by frame: every value kind through the same protocol, then the
// sky's cube maps and rotation, the event setter and the lightmap swapper.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "presentation/GraphicsSetters.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Vark::Models::Graphics;

// Drives the environment setters without a renderer. A test puts a setter on an object, fills its
// table with records under these keys, calls Setting with a key, a blend towards the next record
// and a change time, and then plays the frames itself through Changing. Results are read from the
// engine state the setter writes to: render settings, materials and components, plus the log. Much
// of that state is global, so a test sets the sky, the lightmaps or a static field to a known
// value before it looks. The keys differ in their time part alone, which is the part ByTime makes
// a table vary by.
constexpr int kKey = 0x00000003;      // time 3
constexpr int kNext = 0x00000004;     // time 4
constexpr int kMissing = 0x00000009;  // no record

// Log lines pile up during a test, so a check on one step takes Lines() before it and passes that
// count to LoggedSince after it. LogContains, by contrast, is also satisfied by a line from an
// earlier step.
class EnvSetterTest : public testing_support::EngineFixture {
public:
    size_t Lines() const { return engine::Log::Lines().size(); }
    // Searches the lines from index from onwards. When nothing was logged since the count was
    // taken, the loop does not run and the answer is false.
    bool LoggedSince(size_t from, const std::string& fragment) const {
        const auto lines = engine::Log::Lines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return true;
        return false;
    }
    // The material has an empty shader reference, which is enough because the tests only read back
    // properties they or a setter wrote. The name is set before the pointer is moved into
    // Resources, after which the local one is empty.
    engine::Ref<engine::Material> NewMaterial(const std::string& name) {
        auto material = std::make_unique<engine::Material>(engine::Ref<engine::Shader>());
        material->SetName(name);
        return engine::Resources::Register("Test/Material/" + name, std::move(material));
    }
};

// A table varying by time, as the records here are keyed.
template <class T>
void ByTime(DataTable<T>& table) {
    // The key goes in before the mask, since MaskKey is handed the table itself. The records may
    // be added before or after this call; the tests do both.
    table.key = EnvKey(0, 0, 0, 10).key;
    table.mask = EnvKey::MaskKey(table);
}

// One value kind: its setter on an object with its target, a record's value, what is shown.
struct Kind {
    // Traces and object names use this, because the assertions for all kinds sit on the same
    // lines.
    const char* name;
    // Prepares the target and then adds the setter, in that order, so the component or sky it
    // writes to is already there when the setter is added.
    std::function<engine::Ref<EnvSetter>(EnvSetterTest&, const engine::Ref<engine::Object>&)> make;
    // Records of value a at kKey and b at kNext (time-varying table).
    std::function<void(EnvSetter&, float a, float b)> records;
    // Switches changeImmediately, which makes a step ignore its change time.
    std::function<void(EnvSetter&, bool)> immediately;
    // Reads the value from where the engine keeps it, not from the setter, so a setter that only
    // updated its own fields would fail.
    std::function<float(const engine::Ref<engine::Object>&)> shown;
    // Writes the shown value behind the setter's back. This gives a timed change a known start,
    // and reveals whether a later frame writes again.
    std::function<void(const engine::Ref<engine::Object>&, float)> show;
    // Wider for the kinds whose value is scaled or blended on the way back: the rotation reads
    // degrees times 10, the sky a colour channel times 100.
    float tolerance = 1e-4f;
};

// Wraps a typed setter and its record type in type-erased functions, so that setters with
// unrelated tables fit in one vector and one test body. An empty target means the setter needs
// nothing prepared on the object.
template <class Setter, class Record>
Kind Make(const char* name, std::function<void(const engine::Ref<engine::Object>&, EnvSetterTest&)> target,
          std::function<void(Record&, float)> fill, std::function<float(const engine::Ref<engine::Object>&)> shown,
          std::function<void(const engine::Ref<engine::Object>&, float)> show, float tolerance = 1e-4f) {
    Kind kind;
    kind.name = name;
    // target is captured by value, because the returned Kind is used long after the parameters of
    // Make are gone.
    kind.make = [target](EnvSetterTest& test, const engine::Ref<engine::Object>& object) -> engine::Ref<EnvSetter> {
        if (target) target(object, test);
        return object->AddComponent<Setter>();
    };
    kind.records = [fill](EnvSetter& base, float a, float b) {
        // The cast is unchecked. It holds because the setter passed in comes from the make
        // function of the same Kind; handing over another kind's setter would be undefined
        // behaviour.
        auto& setter = static_cast<Setter&>(base);
        ByTime(setter.table);
        Record ra, rb;
        ra.key = kKey;
        rb.key = kNext;
        fill(ra, a);
        fill(rb, b);
        // Replaces whatever the table held with exactly two records. Fields that fill does not
        // touch keep the record's defaults.
        setter.table.datas = {ra, rb};
    };
    kind.immediately = [](EnvSetter& base, bool value) { static_cast<Setter&>(base).changeImmediately = value; };
    kind.shown = std::move(shown);
    kind.show = std::move(show);
    kind.tolerance = tolerance;
    return kind;
}

// Test values run from 7 to 200, and each kind scales them to suit its own field. The fill, shown
// and show functions of a kind must use the same scale: the sky stores 40 as a red of 0.4 and
// reads it back as 40.
std::vector<Kind> Kinds() {
    using engine::Object;
    using engine::Ref;
    // Neither the renderer nor the slot is checked, so the target step must have added a
    // MeshRenderer with at least slot + 1 materials.
    auto material = [](const Ref<Object>& o, int slot) { return o->GetComponent<engine::MeshRenderer>()->materials()[static_cast<size_t>(slot)]; };
    // Reaches the bloom through the volume's profile, so it relies on the target step having
    // assigned a profile that contains one.
    auto bloom = [](const Ref<Object>& o) { return o->GetComponent<engine::PostProcessVolume>()->profile->GetSetting<engine::Bloom>(); };
    return {
        Make<Graphics_AmbientSetter, Ambient>(
            "ambient", nullptr, [](Ambient& r, float v) { r.ambientColor = engine::Color32(static_cast<uint8_t>(v), 0, 0, 255); },
            [](const Ref<Object>&) { return static_cast<float>(engine::Color32(engine::RenderSettings::ambientLight()).r); },
            [](const Ref<Object>&, float v) {
                // The value becomes a byte, so it has to stay within 0 to 255; the largest one
                // used is 200. Reading goes back through Color32 and gives whole numbers again.
                engine::RenderSettings::SetAmbientLight(engine::Color(engine::Color32(static_cast<uint8_t>(v), 0, 0, 255)));
            }),
        Make<Graphics_BloomSetter, BloomData>(
            "bloom",
            [](const Ref<Object>& o, EnvSetterTest&) {
                auto profile = engine::Resources::Register("Test/PP", std::make_unique<engine::PostProcessProfile>("PP"));
                // The setting is in the profile before the volume gets it, and so before the
                // setter is added.
                profile->AddSettings<engine::Bloom>();
                o->AddComponent<engine::PostProcessVolume>()->profile = profile;
            },
            [](BloomData& r, float v) { r.intensity = v; }, [bloom](const Ref<Object>& o) { return bloom(o)->intensity.value; },
            [bloom](const Ref<Object>& o, float v) { bloom(o)->intensity.value = v; }),
        Make<Graphics_EmissionSetter, Emission>(
            "emission",
            [](const Ref<Object>& o, EnvSetterTest& test) {
                // Two materials are on the renderer, but the value is read and written on slot 0
                // alone.
                o->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({test.NewMaterial("M_Board"), test.NewMaterial("M_Lamp")});
            },
            [](Emission& r, float v) { r.intensity = v, r.useColor = 1, r.color1 = engine::Color(v / 100, 0, 0, 1); },
            [material](const Ref<Object>& o) { return material(o, 0)->GetFloat("_VarCont2"); },
            [material](const Ref<Object>& o, float v) { material(o, 0)->SetFloat("_VarCont2", v); }),
        Make<Graphics_LightSetter, LightData>(
            "light", [](const Ref<Object>& o, EnvSetterTest&) { o->AddComponent<engine::Light>(); },
            [](LightData& r, float v) { r.intensity = v, r.strength = v / 100, r.color = engine::Color::white; },
            [](const Ref<Object>& o) { return o->GetComponent<engine::Light>()->intensity; },
            [](const Ref<Object>& o, float v) { o->GetComponent<engine::Light>()->intensity = v; }),
        Make<Graphics_LightMapSetter, LightMap>(
            "lightmap",
            [](const Ref<Object>& o, EnvSetterTest& test) {
                // Three materials, because this setter is expected to write the blend to each of
                // them.
                o->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
                    {test.NewMaterial("M_Lower"), test.NewMaterial("M_Upper"), test.NewMaterial("M_Deck")});
            },
            [](LightMap& r, float v) { r.blend = v; },
            // Every material shows the same blend: the last one is read.
            [material](const Ref<Object>& o) {
                const float first = material(o, 0)->GetFloat("_LTBlend");
                // The comparison is exact. If one material differs the result is -999, far from
                // any expected value, so a setter that misses a slot fails instead of passing on
                // the slot that was read.
                return material(o, 1)->GetFloat("_LTBlend") == first && material(o, 2)->GetFloat("_LTBlend") == first ? first : -999.0f;
            },
            [material](const Ref<Object>& o, float v) {
                // All three must be written, otherwise shown would return -999 straight after
                // show.
                for (int i = 0; i < 3; ++i) material(o, i)->SetFloat("_LTBlend", v);
            }),
        Make<Graphics_ReflectionSetter, Reflection>(
            "reflection", [](const Ref<Object>& o, EnvSetterTest&) { o->AddComponent<engine::ReflectionProbe>(); },
            [](Reflection& r, float v) { r.intensity = v; },
            [](const Ref<Object>& o) { return o->GetComponent<engine::ReflectionProbe>()->intensity; },
            [](const Ref<Object>& o, float v) { o->GetComponent<engine::ReflectionProbe>()->intensity = v; }),
        // Tenths of a degree: a short arc, where the normalised blend is close to even.
        Make<Graphics_RotationSetter, Rotation>(
            "rotation", nullptr, [](Rotation& r, float v) { r.value = engine::Quaternion::Euler(engine::Vector3(0, v / 10, 0)); },
            [](const Ref<Object>& o) { return o->transform()->eulerAngles().y * 10; },
            [](const Ref<Object>& o, float v) { o->transform()->SetEulerAngles(engine::Vector3(0, v / 10, 0)); }, 0.3f),
        Make<Graphics_SkyBoxSetter, SkyBox>(
            "sky",
            [](const Ref<Object>&, EnvSetterTest&) {
                // The sky is global and not part of the object, so each run starts from a new
                // material in RenderSettings.
                engine::RenderSettings::SetSkybox(std::make_unique<engine::Material>(engine::Ref<engine::Shader>()));
            },
            [](SkyBox& r, float v) { r.tintColor = engine::Color(v / 100, 0, 0, 1); },
            [](const Ref<Object>&) { return engine::RenderSettings::skybox()->GetColor("_Tint").r * 100; },
            [](const Ref<Object>&, float v) { engine::RenderSettings::skybox()->SetColor("_Tint", engine::Color(v / 100, 0, 0, 1)); },
            1e-3f),
    };
}

// Follows one fixed sequence for every kind: exact step, blended step, timed change, interrupted
// change, forced immediate step, missing record. The steps build on each other, as the last part
// depends on which record was fetched before it.
TEST_F(EnvSetterTest, EveryValueKindAppliesAtOnceHalfwayAndOverTime) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        engine::Ref<engine::Object> object = engine::Object::Create(std::string("Setter_") + kind.name);
        engine::Ref<EnvSetter> setter = kind.make(*this, object);
        kind.records(*setter, 40, 80);
        // Captures by reference and calls shown at the moment of the check, so each call sees the
        // current engine state.
        auto expect = [&](float value) { EXPECT_NEAR(kind.shown(object), value, kind.tolerance); };

        setter->Setting(kKey, 0, 0);
        expect(40);
        // Blend 0.5 lies midway between the records at times 3 and 4: 40 + (80 - 40) * 0.5 = 60.
        setter->Setting(kKey, 0.5f, 0);
        expect(60);
        // From what is shown to the record over 2 s in frames of 0.5 s, exactly on the last.
        kind.show(object, 200);
        // Only starts the change. The shown value is still 200 right after the call, and nothing
        // moves until Changing is called.
        setter->Setting(kKey, 0, 2);
        expect(200);
        // The way from 200 to 40 is 160 over 2 s, so each frame of 0.5 s takes off 40.
        for (float value : {160.0f, 120.0f, 80.0f, 40.0f}) {
            setter->Changing(0.5f);
            expect(value);
        }
        // The change has ended, so a value written from outside must survive the next frame. A
        // setter that kept writing its target would put 40 back.
        kind.show(object, 7);
        setter->Changing(0.5f);
        expect(7);
        // A step at once while a change runs: the change does not come back.
        setter->Setting(kKey, 0, 2);
        // One frame into the 2 s change towards 40, the exact step to the next record replaces it.
        // If the old change were still alive, the following frame would pull the value away from
        // 80.
        setter->Changing(0.5f);
        setter->Setting(kNext, 0, 0);
        setter->Changing(0.5f);
        expect(80);
        // At once whatever the step asks.
        kind.immediately(*setter, true);
        kind.show(object, 200);
        // Asks for 3 s but shows 40 with no frame played, because changeImmediately is set.
        setter->Setting(kKey, 0, 3);
        expect(40);
        // Has to be switched off again, or the timed step with the missing key below would not
        // take the timed path.
        kind.immediately(*setter, false);

        // No record: the exact path says so and changes nothing; over time it heads back to the
        // last record fetched, silently.
        kind.show(object, 100);
        size_t from = Lines();
        setter->Setting(kMissing, 0, 0);
        expect(100);
        // The key is printed as eight hexadecimal digits, so 9 appears as 00000009.
        EXPECT_TRUE(LoggedSince(from, engine::Format("setting failed! name({0}), key(00000009)", object->Name())));
        from = Lines();
        setter->Setting(kMissing, 0, 1);
        EXPECT_FALSE(LoggedSince(from, "setting failed!"));
        // One frame of 1 s covers the whole change time. The value ends at 40 because kKey was the
        // last key found in the table.
        setter->Changing(1);
        expect(40);
        // Removed at once, so that neither the object nor its setter is around when the next kind
        // runs.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(EnvSetterTest, ASwitchedOffBloomChangesNothingAndSaysNothing) {
    auto profile = engine::Resources::Register("Test/PP", std::make_unique<engine::PostProcessProfile>("PP"));
    engine::Ref<engine::Bloom> bloom = profile->AddSettings<engine::Bloom>();
    bloom->active = false;
    // An arbitrary known value that must still be there after all three calls.
    bloom->intensity.value = 0.25f;
    engine::Ref<engine::Object> object = engine::Object::Create("Bloom");
    object->AddComponent<engine::PostProcessVolume>()->profile = profile;
    auto setter = object->AddComponent<Graphics_BloomSetter>();
    // The table is left empty, so neither key has a record. With an active bloom a missing record
    // is reported; the unchanged line count shows that this setter stops before it gets that far.
    const size_t from = Lines();
    setter->Setting(kMissing, 0, 0);
    setter->Setting(kKey, 0.5f, 2);
    setter->Changing(1);
    EXPECT_FLOAT_EQ(bloom->intensity.value, 0.25f);
    EXPECT_EQ(Lines(), from);
}

TEST_F(EnvSetterTest, AnEmissionMaterialNotFoundIsReportedAtEveryStep) {
    engine::Ref<engine::Object> object = engine::Object::Create("Boards");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NewMaterial("M_Board")});
    auto setter = object->AddComponent<Graphics_EmissionSetter>();
    setter->mtrlName = "M_Neon";
    // The setter was added before its material name was set, so the search is run by hand. M_Neon
    // is not among the renderer's materials, and the message names both the material and the
    // object.
    setter->SetMtrl(true);
    EXPECT_TRUE(LogContains("EmissionSetter : Material find failed! : M_Neon, Boards"));
    Emission record;
    // The table does hold a record for kKey, so the failure reported below comes from the material
    // and not from the lookup.
    record.key = kKey;
    setter->table.datas = {record};
    ByTime(setter->table);
    for (int step = 0; step < 2; ++step) {
        // A new count for each round, so the second round cannot pass on the lines the first one
        // logged.
        const size_t from = Lines();
        setter->Setting(kKey, 0, 0);
        EXPECT_TRUE(LoggedSince(from, "Emission setting failed! name(Boards), key(00000003)"));
        EXPECT_TRUE(LoggedSince(from, "EmissionSetter : Material find failed! : M_Neon, Boards"));
    }
}

TEST_F(EnvSetterTest, TheSkyFadesBetweenCubeMapsAndKeepsTurning) {
    auto day = engine::Resources::Register("Test/Day", std::make_unique<engine::Cubemap>("Day", 64));
    auto night = engine::Resources::Register("Test/Night", std::make_unique<engine::Cubemap>("Night", 64));
    engine::RenderSettings::SetSkybox(std::make_unique<engine::Material>(engine::Ref<engine::Shader>()));
    // Held before the setter is added, because adding it replaces the sky in RenderSettings and
    // the comparison needs the earlier one.
    engine::Ref<engine::Material> shared = engine::RenderSettings::skybox();
    engine::Ref<engine::Object> object = engine::Object::Create("Sky");
    auto setter = object->AddComponent<Graphics_SkyBoxSetter>();
    // Playing, the setter works on a copy of the scene's sky.
    engine::Ref<engine::Material> sky = engine::RenderSettings::skybox();
    EXPECT_FALSE(sky == shared);
    SkyBox a, b;
    a.key = kKey;
    a.cubeMap = day;
    b.key = kNext;
    b.cubeMap = night;
    setter->table.datas = {a, b};
    ByTime(setter->table);
    setter->Setting(kKey, 0, 0);
    EXPECT_TRUE(sky->GetTexture("_Tex") == day);
    // An exact step shows a single cube map, so the slot for the outgoing one stays empty.
    EXPECT_FALSE(sky->GetTexture("_SubTex1"));

    struct Frame {
        float blend;
    };
    // A timed step to another cube map swaps the slots at once: night takes _Tex, day moves to
    // _SubTex1, and _Blend starts at 1. The picture therefore does not jump, as _Blend is the
    // share of the outgoing map.
    setter->Setting(kNext, 0, 2);
    EXPECT_TRUE(setter->cubeBlend);
    EXPECT_TRUE(sky->GetTexture("_Tex") == night);
    EXPECT_TRUE(sky->GetTexture("_SubTex1") == day);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 1);
    // After 0.5 s of 2 s the share is 1 - 0.25 = 0.75, and it reaches 0 on the fourth frame.
    for (Frame f : {Frame{0.75f}, Frame{0.5f}, Frame{0.25f}, Frame{0}}) {
        setter->Changing(0.5f);
        EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), f.blend);
    }
    EXPECT_TRUE(sky->GetTexture("_Tex") == night);
    // The same cube map: no fade.
    setter->Setting(kNext, 0, 2);
    EXPECT_FALSE(setter->cubeBlend);
    // A frame after a step without a fade must leave _Blend at 0; starting again from 1 would show
    // the outgoing map.
    setter->Changing(0.5f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 0);
    // A table blend halfway keeps the current time's cube map.
    setter->Setting(kKey, 0.5f, 0);
    EXPECT_TRUE(sky->GetTexture("_Tex") == day);

    struct Turn {
        float from, speed, seconds, reads;
    };
    // The angle is from + speed * seconds, wrapped into a full turn: 0 + 10 * 37 = 370 reads 10, 2
    // - 5 = -3 reads 357, and 359 + 0.5 stays 359.5.
    for (Turn t : {Turn{0, 10, 37, 10}, Turn{2, -5, 1, 357}, Turn{359, 1, 0.5f, 359.5f}}) {
        // Rotation and speed are static, shared by all SkyBox records, so each case sets both
        // before turning the sky.
        SkyBox::_rotation = t.from;
        SkyBox::_force = t.speed;
        SkyBox::SetRotation(t.seconds);
        EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), t.reads) << t.from << " at " << t.speed;
    }
    // Static values outlive the test, so they go back to 0 for whatever runs next in this process.
    SkyBox::_rotation = SkyBox::_force = 0;
}

// A scene loaded again sets its shared sky again: its setter takes the copy made at the first
// load back, reset to the shared values; another scene's sky gets a copy of its own, and the
// first one's copy comes back after it.
TEST_F(EnvSetterTest, ASkyMetAgainTakesItsEarlierCopyBack) {
    engine::Ref<engine::Material> day = NewMaterial("Day"), night = NewMaterial("Night");
    // A value of its own on the shared sky, so that a copy reset to the shared values can be
    // recognised by it.
    day->SetFloat("_Rotation", 10);
    // Plays one scene load: set the shared sky, add a setter, note which sky is then in use, and
    // remove the scene. The sky is read before the object is destroyed.
    auto load = [](const engine::Ref<engine::Material>& shared) {
        engine::RenderSettings::SetSkybox(shared);
        engine::Ref<engine::Object> scene = engine::Object::Create("Sky");
        scene->AddComponent<Graphics_SkyBoxSetter>();
        engine::Ref<engine::Material> sky = engine::RenderSettings::skybox();
        engine::Object::DestroyImmediate(scene);
        return sky;
    };
    const engine::Ref<engine::Material> first = load(day);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first == day);
    // Dirties the copy. The next load of day must bring this back to 10 while returning the same
    // material object.
    first->SetFloat("_Rotation", 90);
    const engine::Ref<engine::Material> other = load(night);
    EXPECT_FALSE(other == night);
    EXPECT_FALSE(other == first);
    struct Load {
        engine::Ref<engine::Material> shared, copy;
    };
    // Day, night, day: the last load shows that the first copy is still found after another sky
    // was in use. Materials are compared by identity, so an equal but new copy fails.
    for (const Load& again : {Load{day, first}, Load{night, other}, Load{day, first}}) {
        EXPECT_TRUE(load(again.shared) == again.copy) << again.shared->Name();
        EXPECT_FLOAT_EQ(again.copy->GetFloat("_Rotation"), again.shared->GetFloat("_Rotation"));
    }
    EXPECT_FLOAT_EQ(day->GetFloat("_Rotation"), 10) << "the shared sky never changes";
    // A second setter in the same scene works on the copy already set.
    engine::RenderSettings::SetSkybox(day);
    engine::Ref<engine::Object> scene = engine::Object::Create("Sky");
    scene->AddComponent<Graphics_SkyBoxSetter>();
    // The sky in use at this point is already a copy, so this setter must keep it and not make a
    // copy of the copy.
    scene->AddComponent<Graphics_SkyBoxSetter>();
    EXPECT_TRUE(engine::RenderSettings::skybox() == first);
}

TEST_F(EnvSetterTest, TheEventFiresHalfwayThroughTheChangeTime) {
    engine::Ref<engine::Object> object = engine::Object::Create("Events");
    auto setter = object->AddComponent<Graphics_ActionSetter>();
    int fired = 0;
    Action record;
    record.key = kKey;
    // Attached before the record goes into the table. The lambda holds a reference to the local
    // counter, so the event must not fire after this test.
    record.onAction->AddListener([&fired] { ++fired; });
    EXPECT_EQ(record.onAction->count, 1);
    setter->table.datas = {record};
    ByTime(setter->table);
    struct Case {
        float change;
        int firesOnFrame;  // 0: at once
    };
    // Frames last 1 s and the event fires once more than half the time has passed. For 4 s the
    // half is 2: frame 2 only reaches it, so frame 3 fires. For 3 s the half is 1.5, passed on
    // frame 2; for 1 s it is 0.5, passed on frame 1.
    for (Case c : {Case{4, 3}, Case{0, 0}, Case{1, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.change);
        fired = 0;
        setter->Setting(kKey, 0, c.change);
        int frame = 0;
        // The limit of 10 frames ends the loop if the event never fires, and the count below then
        // fails.
        while (fired == 0 && frame < 10) {
            ++frame;
            setter->Changing(1);
        }
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(c.firesOnFrame == 0 ? 1 : frame, c.firesOnFrame == 0 ? 1 : c.firesOnFrame);
        // One more frame shows that the firing is used up and does not repeat.
        setter->Changing(1);
        EXPECT_EQ(fired, 1);
    }
    // A missing record: said, nothing fired; an exact step drops a firing still pending.
    fired = 0;
    setter->Setting(kKey, 0, 4);
    setter->Setting(kMissing, 0, 0);
    EXPECT_TRUE(LogContains("Action setting failed! name(Events), key(00000009)"));
    // Without the drop, the pending event would have fired on frame 3, so five frames are enough
    // to notice it.
    for (int i = 0; i < 5; ++i) setter->Changing(1);
    EXPECT_EQ(fired, 0);
    record.onAction->RemoveListener(0);
    // Removing from an empty list is allowed and leaves the count at 0.
    record.onAction->RemoveListener(0);
    EXPECT_EQ(record.onAction->count, 0);
}

TEST_F(EnvSetterTest, TheSwapperSwitchesDarkAndBackToBright) {
    auto texture = [](const std::string& name) {
        return engine::Resources::Register("Test/" + name, std::make_unique<engine::Texture2D>(name, 4, 4));
    };
    auto brightProbes = engine::Resources::Register("Test/PB", std::make_unique<engine::LightProbes>("PB"));
    auto darkProbes = engine::Resources::Register("Test/PD", std::make_unique<engine::LightProbes>("PD"));
    auto brightCube = engine::Resources::Register("Test/CB", std::make_unique<engine::Cubemap>("CB", 8));
    auto darkCube = engine::Resources::Register("Test/CD", std::make_unique<engine::Cubemap>("CD", 8));
    // The bright lightmaps are put only here and are not given to the swapper, so it has to take
    // them from LightmapSettings to be able to restore them.
    engine::LightmapSettings::SetLightmaps({{texture("Bright0"), texture("BrightDir0")}});
    engine::LightmapSettings::SetLightProbes(brightProbes);
    engine::Ref<engine::Object> probe = engine::Object::Create("Probe");
    auto component = probe->AddComponent<engine::ReflectionProbe>();

    engine::Ref<engine::Object> object = engine::Object::Create("Swap");
    // Its fields in place before it wakes, as a scene builds it.
    object->SetActive(false);
    auto swap = object->AddComponent<Graphics_SwapLight>();
    // Two dark lightmaps against one bright, so a swap has to change the length of the list and
    // not only its entries.
    swap->lightMap = {texture("Dark0"), texture("Dark1")};
    swap->dir = {texture("DarkDir0"), texture("DarkDir1")};
    // In both probe arrays index 0 is the bright side and index 1 the dark one.
    swap->lightProbe[0] = brightProbes;
    swap->lightProbe[1] = darkProbes;
    swap->reflectionProbe[0] = brightCube;
    swap->reflectionProbe[1] = darkCube;
    swap->probePath = "Probe";
    object->SetActive(true);
    struct Case {
        bool dark;
        std::vector<std::string> colours;
        std::vector<std::string> dirs;
    };
    // The third swap repeats the first, which shows that going back to bright did not lose the
    // dark set.
    for (const Case& c : {Case{true, {"Dark0", "Dark1"}, {"DarkDir0", "DarkDir1"}}, Case{false, {"Bright0"}, {"BrightDir0"}},
                          Case{true, {"Dark0", "Dark1"}, {"DarkDir0", "DarkDir1"}}}) {
        swap->SwapLightmapData();
        EXPECT_EQ(swap->swapLight, c.dark);
        std::vector<std::string> colours, dirs;
        // Collects the names in order, so a wrong count, a wrong order or a colour paired with the
        // wrong side all show up.
        for (const engine::LightmapData& data : engine::LightmapSettings::lightmaps()) {
            colours.push_back(data.lightmapColor->Name());
            dirs.push_back(data.lightmapDir->Name());
        }
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(dirs, c.dirs);
        EXPECT_TRUE(engine::LightmapSettings::lightProbes() == (c.dark ? darkProbes : brightProbes));
        EXPECT_TRUE(component->customBakedTexture == (c.dark ? darkCube : brightCube));
    }
}

} // namespace
