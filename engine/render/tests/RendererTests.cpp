#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RendererTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        uniform_ = std::make_unique<Material>(Shader::Load("Vark Shader/Player"));
        uniform_->SetName("M_Uniform");
        uniform_->SetColor("_MainCol", Color::white);
        pants_ = std::make_unique<Material>(*uniform_);
        pants_->SetName("M_Pants");
    }
    Ref<Material> Uniform() const { return Ref<Material>(uniform_.get()); }
    Ref<Material> Pants() const { return Ref<Material>(pants_.get()); }
    static Ref<MeshRenderer> MakeRenderer(const std::string& name) {
        return Object::Create(name)->AddComponent<MeshRenderer>();
    }

    std::unique_ptr<Material> uniform_;
    std::unique_ptr<Material> pants_;
};

TEST_F(RendererTest, FirstMaterialReadMakesAPerObjectCopyAndSharedMaterialsStayUntouched) {
    Ref<MeshRenderer> home = MakeRenderer("Home");
    Ref<MeshRenderer> away = MakeRenderer("Away");
    home->SetSharedMaterials({Uniform(), Pants()});
    away->SetSharedMaterial(Uniform());
    EXPECT_EQ(home->sharedMaterial(), Uniform());

    Ref<Material> own = home->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, Uniform());
    EXPECT_EQ(own->Name(), "M_Uniform (Instance)");
    EXPECT_TRUE(home->Owns(own));
    EXPECT_EQ(home->material(), own) << "later reads give the same copy";
    EXPECT_EQ(home->sharedMaterial(), own) << "the slot now holds the copy";
    EXPECT_EQ(home->sharedMaterials()[1], Pants()) << "only the first slot was read";

    own->SetColor("_MainCol", Color::red);
    EXPECT_TRUE(Uniform()->GetColor("_MainCol") == Color::white);
    EXPECT_EQ(away->sharedMaterial(), Uniform());

    std::vector<Ref<Material>> all = home->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);
    EXPECT_TRUE(home->Owns(all[1]));
    EXPECT_EQ(all[1]->Name(), "M_Pants (Instance)");
}

TEST_F(RendererTest, SettingASharedMaterialIsCopiedAgainOnTheNextRead) {
    Ref<MeshRenderer> renderer = MakeRenderer("Body");
    Ref<MeshRenderer> other = MakeRenderer("Other");
    renderer->SetSharedMaterial(Uniform());
    Ref<Material> first = renderer->material();
    renderer->SetMaterial(Pants());
    EXPECT_EQ(renderer->sharedMaterial(), Pants());
    Ref<Material> second = renderer->material();
    EXPECT_NE(second, Pants());
    EXPECT_TRUE(first) << "earlier copies live as long as the renderer";

    // Another renderer's copy is not this renderer's own.
    other->SetMaterials({second});
    EXPECT_NE(other->material(), second);
    renderer->SetMaterials({first});
    EXPECT_EQ(renderer->material(), first) << "its own copy stays its own";

    Ref<MeshRenderer> empty = MakeRenderer("Empty");
    EXPECT_FALSE(empty->material());
    EXPECT_TRUE(empty->materials().empty());
}

TEST_F(RendererTest, InstantiatedRendererGetsItsOwnCopiesThatOutliveTheSource) {
    Ref<MeshRenderer> source = MakeRenderer("Glove");
    source->SetSharedMaterials({Uniform(), Pants()});
    Ref<Material> sourceCopy = source->material();
    sourceCopy->SetFloat("_Cutoff", 0.4f);

    Ref<MeshRenderer> clone = Instantiate(source->gameObject())->GetComponent<MeshRenderer>();
    ASSERT_TRUE(clone);
    std::vector<Ref<Material>> slots = clone->sharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0], sourceCopy);
    EXPECT_TRUE(clone->Owns(slots[0]));
    EXPECT_EQ(slots[0]->GetFloat("_Cutoff"), 0.4f);
    EXPECT_EQ(slots[1], Pants()) << "shared slots stay shared";

    Object::DestroyImmediate(source->gameObject());
    EXPECT_FALSE(sourceCopy);
    EXPECT_TRUE(slots[0]);
}

TEST_F(RendererTest, VisibleWhenEnabledAndActiveUnlessOverridden) {
    Ref<MeshRenderer> renderer = MakeRenderer("Board");
    EXPECT_TRUE(renderer->IsVisible());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->SetEnabled(true);
    renderer->gameObject()->SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->SetVisibleOverride(true);
    EXPECT_TRUE(renderer->IsVisible());
    renderer->gameObject()->SetActive(true);
    renderer->SetVisibleOverride(false);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->SetVisibleOverride(std::nullopt);
    EXPECT_TRUE(renderer->IsVisible());
}

} // namespace
} // namespace engine
