/*
 * Checks how scene JSON turns into Attribute components. The fixture binds the scene name to a
 * path, the test registers the reader and an in-memory scene text under that path, then loads it
 * and inspects four objects: a known name, no fields, an unknown name and a numeric string.
 */
#include "ball/Attribute.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class AttributeTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        engine::Scenes::Register("Main", [] {});
        // The path must equal the key under which the test registers its text asset.
        engine::ObjectData::RegisterScene("Park", "Scenes/Park");
    }
};

TEST_F(AttributeTest, TheReaderTakesTheSurfaceByNameAndRefusesAnUnknownOneOrANumber) {
    Attribute::RegisterReader();
    engine::Resources::Register("Scenes/Park", std::make_unique<engine::TextAsset>("Park", R"({"objects": [
        {"name": "Fence", "components": [{"type": "Attribute", "attribute": "FS_Fence", "targetID": 7}]},
        {"name": "Plain", "components": [{"type": "Attribute"}]},
        {"name": "Odd", "components": [{"type": "Attribute", "attribute": "XX_Nothing"}]},
        {"name": "Numbered", "components": [{"type": "Attribute", "attribute": "99"}]}]})"));
    engine::Scenes::LoadNow("Park", engine::LoadSceneMode::Single);
    engine::Ref<Attribute> fence = engine::Object::Find("Fence")->GetComponent<Attribute>();
    ASSERT_TRUE(fence);
    EXPECT_EQ(fence->m_MeshAttrib, MeshAttribute::FS_Fence);
    EXPECT_EQ(fence->targetID, 7);
    engine::Ref<Attribute> plain = engine::Object::Find("Plain")->GetComponent<Attribute>();
    ASSERT_TRUE(plain);
    // With both fields absent the component still exists and holds these values.
    EXPECT_EQ(plain->m_MeshAttrib, MeshAttribute::NN_Normal);
    EXPECT_EQ(plain->targetID, 0);
    // Find's result is dereferenced, so the object itself must have loaded; a refused attribute
    // costs it just the component.
    EXPECT_FALSE(engine::Object::Find("Odd")->GetComponent<Attribute>());
    EXPECT_TRUE(LogContains("unknown surface attribute 'XX_Nothing'"));
    // A number is no surface, in the enum or not.
    EXPECT_FALSE(engine::Object::Find("Numbered")->GetComponent<Attribute>());
    EXPECT_TRUE(LogContains("unknown surface attribute '99'"));
}

} // namespace
