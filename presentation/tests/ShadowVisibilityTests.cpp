// Fake shadows fading to and from white, the flags flipped halfway, and the visibility and
// shadow setters that drive them per step.
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/Graphics_ShadowSetter.h"
#include "presentation/ShadowObject.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vark::Models::Graphics;
using Vark::Models::Graphics_ActiveSetter;
using Vark::Models::Graphics_ShadowSetter;

// The tests read the red channel alone: 100 is the full shadow, 255 is white, and halfway is
// 177.5, which reads as 177.
constexpr engine::Color32 kShadow{100, 100, 120, 255};
constexpr engine::Color32 kWhite{255, 255, 255, 255};

// ShadowObject::tblData is static and shared by every shadow, so the fixture sets it before each
// test and puts the defaults back after.
class ShadowVisibilityTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The colour a shadow fades in to; without it the expected red of 100 would depend on the
        // defaults.
        ShadowObject::tblData.color = kShadow;
    }
    void TearDown() override {
        ShadowObject::tblData = ShadowData();
        EngineFixture::TearDown();
    }
    // A shadow mesh with its own material, shown or hidden.
    engine::Ref<engine::Object> Mesh(const std::string& name, bool active, engine::Color32 colour = kWhite) {
        // One material per mesh: with a shared one, recolouring a shadow would change the reading
        // of another.
        auto material = std::make_unique<engine::Material>(engine::Ref<engine::Shader>());
        material->SetColor("_MainCol", engine::Color(colour));
        // Registered under the mesh's name, so meshes alive together in a test are given different
        // names.
        engine::Ref<engine::Material> shared = engine::Resources::Register("Test/" + name, std::move(material));
        engine::Ref<engine::Object> object = engine::Object::Create(name);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({shared});
        object->SetActive(active);
        return object;
    }
    // Reads the material itself and not what the shadow remembers, so a fade that never reached
    // the material would show.
    static engine::Color32 Colour(const ShadowObject& shadow) { return engine::Color32(shadow.mtrl->GetColor("_MainCol")); }
};

TEST_F(ShadowVisibilityTest, FakeShadowsFadeInAndOutAndHideWhenTheFadeEnds) {
    struct Frame {
        bool active;
        uint8_t red;
    };
    struct Case {
        const char* name;
        bool shownBefore;
        bool value;
        float change;
        // The first entry is the state right after the call, before any time has passed.
        std::vector<Frame> frames;  // after SetActive, then after each frame of 0.25 s
    };
    // A fade out of 0.5 s goes 100, 177, 255 and hides only on the last frame. A fade in shows the
    // mesh at once but in white, then goes 177, 100 and stays there for the extra frame. Hiding
    // with no time leaves the colour at 100, and a hidden shadow asked to hide starts nothing.
    const Case cases[] = {
        {"fade out over 0.5 s", true, false, 0.5f, {{true, 100}, {true, 177}, {false, 255}}},
        {"hide at once", true, false, 0, {{false, 100}}},
        {"fade in from white", false, true, 0.5f, {{true, 255}, {true, 177}, {true, 100}, {true, 100}}},
        {"show at once", false, true, 0, {{true, 100}}},
        {"hidden stays hidden", false, false, 1, {{false, 255}, {false, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> mesh = Mesh(c.name, c.shownBefore, c.shownBefore ? kShadow : kWhite);
        ShadowObject shadow(mesh, false);
        ASSERT_TRUE(shadow.isValid());
        shadow.SetActive(c.value, c.change);
        EXPECT_EQ(shadow.active, c.value);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // Frame 0 checks SetActive alone, so no time is given to it.
            if (i > 0) shadow.Refresh(0.25f);
            EXPECT_EQ(mesh->ActiveSelf(), c.frames[i].active) << "frame " << i;
            EXPECT_EQ(Colour(shadow).r, c.frames[i].red) << "frame " << i;
        }
        engine::Object::DestroyImmediate(mesh);
    }
    // Without a material it is never valid but still remembers what was asked.
    engine::Ref<engine::Object> bare = engine::Object::Create("Bare");
    ShadowObject none(bare, true);
    EXPECT_FALSE(none.isValid());
    // The request is recorded in active, yet the object stays shown: without a material there is
    // no fade to carry out.
    none.SetActive(false, 1);
    EXPECT_FALSE(none.active);
    EXPECT_TRUE(bare->ActiveSelf());
}

TEST_F(ShadowVisibilityTest, FlagsFlipHalfwayAndNotWhenAlreadySet) {
    engine::Ref<engine::Object> object = Mesh("Flag", true);
    ObjectActive shown(object);
    ReceiveShadows receives(object);
    struct Case {
        // The wrapper under test, next to a function that reads the engine's own state, so the
        // check doesn't rest on what the wrapper remembers.
        IActive* flag;
        std::function<bool()> read;
    };
    engine::Ref<engine::MeshRenderer> renderer = object->GetComponent<engine::MeshRenderer>();
    // Both wrappers act on one object. The first round ends with the object shown again, so the
    // second starts from the same state.
    for (Case c : {Case{&shown, [&] { return object->ActiveSelf(); }}, Case{&receives, [&] { return renderer->receiveShadows; }}}) {
        // With a change time of 2 s the flip belongs to the middle. At exactly 1 s (0.5 + 0.5) the
        // flag still has its old value; at 1.25 s it has flipped.
        c.flag->SetActive(false, 2);
        EXPECT_TRUE(c.read());
        c.flag->Update(0.5f);
        EXPECT_TRUE(c.read());
        c.flag->Update(0.5f);
        EXPECT_TRUE(c.read());
        c.flag->Update(0.25f);
        EXPECT_FALSE(c.read());
        c.flag->Update(1);
        EXPECT_FALSE(c.read());
        // Already off: nothing starts.
        c.flag->SetActive(false, 2);
        c.flag->Update(2);
        EXPECT_FALSE(c.read());
        // A time of 0 flips inside the call, with no Update needed.
        c.flag->SetActive(true, 0);
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(c.flag->GetActive());
    }
    // Without a renderer the flag reads false, and setting it has only to return without touching
    // anything.
    ReceiveShadows noRenderer(engine::Object::Create("Empty"));
    EXPECT_FALSE(noRenderer.GetActive());
    noRenderer.SetActive(true, 0);
}

TEST_F(ShadowVisibilityTest, TheShadowStepRecoloursShownShadowsAndLeavesHiddenOnes) {
    engine::Ref<engine::Object> setterObject = engine::Object::Create("Shadows");
    auto setter = setterObject->AddComponent<Graphics_ShadowSetter>();
    ShadowData night;
    night.key = 1;
    night.color = engine::Color32(200, 200, 210, 255);
    // The first argument of Setting picks the record with that key: 1 finds night, 0 will find
    // day, and 7 finds none.
    setter->table.datas = {night};
    setter->table.key = EnvKey(0, 0, 0, 2).key;
    setter->table.mask = EnvKey::MaskKey(setter->table);
    // Both start at red 100, so a hidden mesh that still reads 100 was left alone.
    engine::Ref<engine::Object> shownMesh = Mesh("Shown", true, kShadow), hiddenMesh = Mesh("Hidden", false, kShadow);
    ShadowObject shown(shownMesh, false), hidden(hiddenMesh, false);
    Graphics_ShadowSetter::Register(&shown);
    Graphics_ShadowSetter::Register(&hidden);
    // Registering the same shadow again adds nothing: three calls, two entries.
    Graphics_ShadowSetter::Register(&shown);
    EXPECT_EQ(Graphics_ShadowSetter::List().size(), 2u);

    // Without a change time the new colour is on the material when the call returns.
    setter->Setting(1);
    EXPECT_EQ(Colour(shown).r, 200);
    EXPECT_EQ(Colour(hidden).r, 100);
    // Over time: halfway after half the change time.
    ShadowObject::tblData.color = kShadow;
    ShadowData day;
    day.key = 0;
    day.color = kShadow;
    setter->table.datas.push_back(day);
    // The third argument is the change time. Red goes from 200 to 100 over 2 s, so it is 150 after
    // 1 s and 100 after 2 s. The fade starts from the colour the shadow shows, since tblData
    // already holds the target.
    setter->Setting(0, 0, 2);
    setter->Changing(1);
    EXPECT_EQ(Colour(shown).r, 150);
    setter->Changing(1);
    EXPECT_EQ(Colour(shown).r, 100);
    // No record: the colour stays.
    setter->Setting(7);
    EXPECT_EQ(ShadowObject::tblData.color, kShadow);

    // The setter goes: every registration with it, so later steps reach none.
    engine::Object::DestroyImmediate(setterObject);
    EXPECT_TRUE(Graphics_ShadowSetter::List().empty());
}

TEST_F(ShadowVisibilityTest, AShadowDestroyedWithoutRemovingItselfIsNotHeld) {
    engine::Ref<engine::Object> setterObject = engine::Object::Create("Shadows");
    auto setter = setterObject->AddComponent<Graphics_ShadowSetter>();
    engine::Ref<engine::Object> mesh = Mesh("Figure", true);
    // Held by pointer so that it can be destroyed while its entry is still in the list.
    auto gone = std::make_unique<ShadowObject>(mesh, false);
    ShadowObject kept(Mesh("Kept", true), false);
    Graphics_ShadowSetter::Register(gone.get());
    Graphics_ShadowSetter::Register(&kept);
    gone.reset();
    // Walked every frame and every step: the dead entry is skipped, then dropped.
    setter->Setting(0, 0, 1);
    setter->Changing(0.5f);
    ShadowObject later(Mesh("Later", true), false);
    Graphics_ShadowSetter::Register(&later);
    // Three shadows were registered and one has died, so two entries show that the dead one was
    // dropped and not just skipped.
    ASSERT_EQ(Graphics_ShadowSetter::List().size(), 2u);
    for (const auto& entry : Graphics_ShadowSetter::List()) EXPECT_TRUE(entry);
    Graphics_ShadowSetter::Remove(&kept);
    Graphics_ShadowSetter::Remove(&later);
    EXPECT_TRUE(Graphics_ShadowSetter::List().empty());
}

TEST_F(ShadowVisibilityTest, TheFramesWalkOnlyPendingShadowsAndGiveWhatRefreshingEveryOneGives) {
    // Each case runs on twin shadows. One is registered and advanced by the setter's Changing,
    // which walks only the pending ones; the other is refreshed by hand at every frame. After each
    // frame the two must look the same.
    engine::Ref<engine::Object> setterObject = engine::Object::Create("Shadows");
    auto setter = setterObject->AddComponent<Graphics_ShadowSetter>();
    // What each shadow is asked at frame 0 and at frame 3 (of 0.25 s each).
    struct Ask {
        bool value;
        float change;
    };
    struct Case {
        const char* name;
        bool shownBefore;
        Ask first, second;
    };
    // The second request comes at 0.75 s, after the 0.5 s fades have ended. The 1 s fade out of
    // the second case runs from frame 3 to frame 6, so the recolouring at frame 5 meets a fade
    // under way.
    const Case cases[] = {
        {"fade out", true, {false, 0.5f}, {false, 0}},
        {"fade in, then out", false, {true, 0.5f}, {false, 1}},
        {"hide at once", true, {false, 0}, {true, 0.5f}},
        {"show at once", false, {true, 0}, {true, 0}},
        {"stays hidden", false, {false, 1}, {false, 1}},
    };
    // The twins have separate meshes and so separate materials; otherwise each would overwrite the
    // other's colour.
    struct Pair {
        engine::Ref<engine::Object> walkedMesh, everyMesh;
        std::unique_ptr<ShadowObject> walked, every;
    };
    std::vector<Pair> pairs;
    for (const Case& c : cases) {
        const engine::Color32 colour = c.shownBefore ? kShadow : kWhite;
        Pair p;
        p.walkedMesh = Mesh(std::string("walked ") + c.name, c.shownBefore, colour);
        p.everyMesh = Mesh(std::string("every ") + c.name, c.shownBefore, colour);
        p.walked = std::make_unique<ShadowObject>(p.walkedMesh, false);
        p.every = std::make_unique<ShadowObject>(p.everyMesh, false);
        // Only this twin is registered. Registering the other as well would advance it twice a
        // frame.
        Graphics_ShadowSetter::Register(p.walked.get());
        pairs.push_back(std::move(p));
    }
    // Registered but idle shadows are not pending; an entry appears there only when a change
    // starts.
    EXPECT_TRUE(Graphics_ShadowSetter::PendingList().empty());
    for (int frame = 0; frame < 10; ++frame) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            // Frames without a request give null, and the shadows just go on with what they are
            // doing.
            const Ask* ask = frame == 0 ? &cases[i].first : frame == 3 ? &cases[i].second : nullptr;
            if (!ask) continue;
            pairs[i].walked->SetActive(ask->value, ask->change);
            pairs[i].every->SetActive(ask->value, ask->change);
        }
        if (frame == 5) {
            // A shadow step over time recolours the shown ones through the same frames.
            ShadowObject::tblData.color = engine::Color32(180, 180, 190, 255);
            for (Pair& p : pairs) p.every->SetShadow(0.5f);
            // This setter's table is never filled, so the colour was put in tblData by hand.
            // Setting then starts on the registered shadows the same 0.5 s recolouring that
            // SetShadow started on their twins.
            setter->Setting(0, 0, 0.5f);
        }
        // The two sides must advance by the same time, after all requests of the frame have been
        // made to both.
        setter->Changing(0.25f);
        for (Pair& p : pairs) p.every->Refresh(0.25f);
        for (size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_EQ(pairs[i].walkedMesh->ActiveSelf(), pairs[i].everyMesh->ActiveSelf()) << "frame " << frame;
            EXPECT_EQ(Colour(*pairs[i].walked), Colour(*pairs[i].every)) << "frame " << frame;
        }
    }
    // Every fade has ended: nothing is left to walk.
    EXPECT_TRUE(Graphics_ShadowSetter::PendingList().empty());

    // A pending shadow removed, or destroyed without removing itself, is walked no more.
    pairs[0].walked->SetActive(true, 1);
    pairs[1].walked->SetActive(true, 1);
    ASSERT_EQ(Graphics_ShadowSetter::PendingList().size(), 2u);
    // Remove takes the shadow off the pending list at once, while one that was destroyed stays
    // until the next Changing drops it.
    Graphics_ShadowSetter::Remove(pairs[0].walked.get());
    EXPECT_EQ(Graphics_ShadowSetter::PendingList().size(), 1u);
    pairs[1].walked.reset();
    setter->Changing(0.25f);
    EXPECT_TRUE(Graphics_ShadowSetter::PendingList().empty());
    // An unregistered shadow never joins.
    pairs[0].walked->SetActive(false, 1);
    EXPECT_TRUE(Graphics_ShadowSetter::PendingList().empty());
    engine::Object::DestroyImmediate(setterObject);
}

TEST_F(ShadowVisibilityTest, VisibilitySettersSwitchTheirKindOfTarget) {
    struct Case {
        const char* name;
        // Selects what the setter switches; the function beside it reads that target. For shadow
        // reception the object itself stays shown and the renderer's flag changes.
        Graphics_ActiveSetter::ActiveType type;
        std::function<bool(const engine::Ref<engine::Object>&)> shown;
    };
    const Case cases[] = {
        {"object", Graphics_ActiveSetter::ActiveType::None, [](const auto& o) { return o->ActiveSelf(); }},
        {"fake shadow", Graphics_ActiveSetter::ActiveType::Shadow, [](const auto& o) { return o->ActiveSelf(); }},
        {"shadow reception", Graphics_ActiveSetter::ActiveType::ReceiveShadows,
         [](const auto& o) { return o->template GetComponent<engine::MeshRenderer>()->receiveShadows; }},
    };
    // Fake shadows fade through the shadow setter's frames.
    auto shadows = engine::Object::Create("Shadows")->AddComponent<Graphics_ShadowSetter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> object = Mesh(c.name, true, kShadow);
        auto setter = object->AddComponent<Graphics_ActiveSetter>();
        // One frame for both components: the setter advances the plain flags, and the shadow
        // setter advances the fake shadow that the first has asked to fade.
        auto frame = [&](float dt) {
            setter->Changing(dt);
            shadows->Changing(dt);
        };
        setter->OnChangeActiveObject(c.type, false);
        // Only the fake shadow kind registers a shadow, and exactly one.
        EXPECT_EQ(Graphics_ShadowSetter::List().size(), c.type == Graphics_ActiveSetter::ActiveType::Shadow ? 1u : 0u);
        Active on, off;
        on.key = 0;
        off.key = 1;
        off.inactive = true;
        setter->table.key = EnvKey(0, 0, 0, 2).key;
        setter->table.mask = EnvKey::MaskKey(setter->table);
        setter->table.datas = {on, off};
        // Over 2 s, the first 0.5 s changes nothing visible in any kind. Three more frames reach 2
        // s, which is past the middle for the flags and the end of the fade for the fake shadow.
        setter->Setting(1, 0, 2);
        frame(0.5f);
        EXPECT_TRUE(c.shown(object));
        for (int i = 0; i < 3; ++i) frame(0.5f);
        EXPECT_FALSE(c.shown(object));
        // A table blend keeps the current time's flag; no record leaves it alone.
        setter->Setting(0, 0.9f, 0);
        EXPECT_TRUE(c.shown(object));
        setter->Setting(5);
        EXPECT_TRUE(c.shown(object));
        // With this set the 3 s are ignored and the target is off when the call returns.
        setter->changeImmediately = true;
        setter->Setting(1, 0, 3);
        EXPECT_FALSE(c.shown(object));
        Active read;
        EXPECT_TRUE(setter->GET(read));
        EXPECT_TRUE(read.inactive);
        // SET applies the record to the target directly, with no frame in between.
        EXPECT_TRUE(setter->SET(on));
        EXPECT_TRUE(c.shown(object));
        engine::Object::DestroyImmediate(object);
        // The component takes its shadow off the list when it goes, so the next case counts from
        // 0.
        EXPECT_TRUE(Graphics_ShadowSetter::List().empty());
    }
}

} // namespace
