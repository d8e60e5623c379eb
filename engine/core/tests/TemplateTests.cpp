#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Holds one handle into its own tree and one outside it.
class Linker : public Cloneable<Linker> {
public:
    Ref<Object> inside;
    Ref<Object> outside;
    int value = 0;
    void Awake() override {
        if (g_log) g_log->push_back(Name() + ".Awake");
    }
    void OnCloned(CloneContext& context) override {
        context.RemapInPlace(inside);
        context.RemapInPlace(outside);
    }
};

class TemplateTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    Ref<Object> external;
    Ref<Template> tmpl;
    int builds = 0;
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
        external = Object::Create("external");
        tmpl = Templates::Register("UI/Card", [this](const Ref<Object>& root) {
            ++builds;
            auto face = Object::Create("Face");
            face->SetParent(root, false);
            face->transform()->SetLocalPosition(Vector3(1, 2, 3));
            auto linker = root->AddComponent<Linker>();
            linker->inside = face;
            linker->outside = external;
            linker->value = 7;
            face->AddComponent<Linker>();
        });
    }
    void TearDown() override {
        g_log = nullptr;
        EngineFixture::TearDown();
    }
};

} // namespace

TEST_F(TemplateTest, InstantiateCopiesTreeAndRemapsHandles) {
    auto copy = Instantiate(Resources::Load<Template>("UI/Card"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Card(Clone)");
    auto face = copy->FindChild("Face");
    ASSERT_TRUE(face);
    auto linker = copy->GetComponent<Linker>();
    EXPECT_EQ(linker->inside, face);        // remapped into the copy
    EXPECT_EQ(linker->outside, external);   // outside the tree: kept
    EXPECT_EQ(linker->value, 7);
    EXPECT_FLOAT_EQ(face->transform()->localPosition().y, 2);
    // Awake after the copy, in tree order; the prototype itself never wakes.
    EXPECT_EQ(log, (std::vector<std::string>{"Card(Clone).Awake", "Face.Awake"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->SceneId(), Scenes::ActiveScene().Id());
}

TEST_F(TemplateTest, PrototypeIsBuiltOnceAndStaysOutsideScenes) {
    Instantiate(tmpl);
    Instantiate(tmpl);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(Object::Find("Card"));
    EXPECT_FALSE(tmpl->Prototype()->ActiveInHierarchy());
}

TEST_F(TemplateTest, InstantiateUnderParentKeepsLocalValues) {
    auto parent = Object::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto source = Object::Create("source");
    source->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto copy = Instantiate(source, parent);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 11);
}

TEST_F(TemplateTest, InactiveSourceGivesInactiveClone) {
    auto source = Object::Create("source");
    source->AddComponent<Linker>();
    source->SetActive(false);
    log.clear();
    auto copy = Instantiate(source);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"source(Clone).Awake"}));
}

TEST_F(TemplateTest, NoneSourceIsRefused) {
    EXPECT_FALSE(Instantiate(Ref<Object>()));
    EXPECT_TRUE(LogContains("Instantiate: the source is none"));
}

TEST_F(TemplateTest, UiTemplateRootHasARectTransform) {
    auto panel = Templates::RegisterUI("UI/Panel", [](const Ref<Object>& root) {
        auto label = Object::CreateUI("Label");
        label->SetParent(root, false);
    });
    auto copy = Instantiate(panel);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<RectTransform>());
    EXPECT_TRUE(copy->FindChild("Label")->GetComponent<RectTransform>());
}
