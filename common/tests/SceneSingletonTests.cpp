/*
 * Checks how a scene-wide component is looked up or made on demand. Instance() takes an active
 * component from the scene if there is one; otherwise it adds one to the object bearing the full
 * dotted type name, creating that object if needed. Two components at once are an error, and a
 * destroyed one is replaced at the next call.
 */
#include "common/SceneSingleton.h"

#include "testing/EngineFixture.h"

namespace Vark::Test {

// Kept out of the unnamed namespace because the tests compare the full type name, which would
// otherwise contain a part for that namespace.
class Registry : public SceneSingleton<Registry> {};

} // namespace Vark::Test

namespace {

using Vark::Test::Registry;

class SceneSingletonTest : public testing_support::EngineFixture {};

TEST_F(SceneSingletonTest, CreatesAnObjectNamedAfterTheFullTypeName) {
    engine::Ref<Registry> made = Registry::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->Name(), "Vark.Test.Registry");
    EXPECT_EQ(Registry::Instance(), made);
}

TEST_F(SceneSingletonTest, FindsTheComponentAlreadyInTheScene) {
    engine::Ref<engine::Object> holder = engine::Object::Create("SceneRegistry");
    engine::Ref<Registry> placed = holder->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), placed);
    EXPECT_FALSE(engine::Object::Find("Vark.Test.Registry"));
}

TEST_F(SceneSingletonTest, AddsTheComponentToAnExistingObjectOfThatName) {
    engine::Ref<engine::Object> holder = engine::Object::Create("Vark.Test.Registry");
    engine::Ref<Registry> made = Registry::Instance();
    EXPECT_EQ(made->gameObject(), holder);
}

TEST_F(SceneSingletonTest, MoreThanOneIsAnErrorAndTheFirstStaysInUse) {
    engine::Ref<Registry> first = engine::Object::Create("A")->AddComponent<Registry>();
    engine::Object::Create("B")->AddComponent<Registry>();
    try {
        Registry::Instance();
        FAIL() << "expected a failure";
    } catch (const engine::Exception& failure) {
        // The message has the simple type name, while the object name above uses the full one.
        EXPECT_EQ(failure.Message(), "There is more than one Registry in the scene.");
    }
    // Both components are still in the scene, yet this second call returns the first one instead
    // of throwing again.
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(SceneSingletonTest, ADestroyedInstanceCountsAsNone) {
    engine::Ref<Registry> first = Registry::Instance();
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(first);
    engine::Ref<Registry> second = Registry::Instance();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second == first);
}

TEST_F(SceneSingletonTest, InactiveObjectsAreNotFound) {
    engine::Ref<engine::Object> hidden = engine::Object::Create("Hidden");
    engine::Ref<Registry> asleep = hidden->AddComponent<Registry>();
    hidden->SetActive(false);
    engine::Ref<Registry> found = Registry::Instance();
    EXPECT_FALSE(found == asleep);
    EXPECT_EQ(found->gameObject()->Name(), "Vark.Test.Registry");
}

} // namespace
