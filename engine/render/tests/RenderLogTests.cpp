#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RenderLogTest : public engine::EngineFixture {
protected:
    static Ref<MeshRenderer> MakeRenderer(const std::string& name, int layer) {
        Ref<Object> object = Object::Create(name);
        object->layer = layer;
        return object->AddComponent<MeshRenderer>();
    }
    static Ref<Camera> MakeCamera(const std::string& name, uint32_t mask) {
        Ref<Camera> camera = Object::Create(name)->AddComponent<Camera>();
        camera->cullingMask = mask;
        return camera;
    }
    static std::vector<std::string> RendererNames(const RenderRecord& record) {
        std::vector<std::string> names;
        for (const Ref<Renderer>& renderer : record.renderers) names.push_back(renderer->gameObject()->Name());
        return names;
    }
    static std::vector<std::string> Texts(const RenderRecord& record) {
        std::vector<std::string> texts;
        for (const RenderedText& text : record.texts) texts.push_back(text.text);
        return texts;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RenderLogTest, EachCameraRecordsTheVisibleRenderersAndTextsOnItsLayers) {
    MakeRenderer("Grass", Layers::Floor);
    MakeRenderer("Stand", Layers::Default);
    MakeRenderer("Switched off", Layers::Default)->SetEnabled(false);
    MakeRenderer("Hidden", Layers::Default)->gameObject()->SetActive(false);
    MakeRenderer("Off screen", Layers::Default)->SetVisibleOverride(false);
    MakeRenderer("Fence", Layers::VisCollision);
    Ref<Object> board = Object::Create("Board");
    board->AddComponent<Text3D>()->text = "HOME 3";
    Ref<Object> floorSign = Object::Create("Floor sign");
    floorSign->layer = Layers::Floor;
    floorSign->AddComponent<Text3D>()->text = "ORV";

    MakeCamera("Field", ~LayerMask::Bit(Layers::Floor));
    MakeCamera("Ground", LayerMask::Bit(Layers::Floor));
    Engine::Frame();

    const auto& pass = RenderLog::LastFrame();
    ASSERT_EQ(pass.size(), 2u);
    EXPECT_EQ(RendererNames(pass[0]), (Names{"Stand", "Fence"}));
    EXPECT_EQ(Texts(pass[0]), Names{"HOME 3"});
    EXPECT_EQ(RendererNames(pass[1]), Names{"Grass"});
    EXPECT_EQ(Texts(pass[1]), Names{"ORV"});

    Object::Find("Stand")->SetActive(false);
    board->GetComponent<Text3D>()->SetEnabled(false);
    Engine::Frame();
    EXPECT_EQ(RendererNames(RenderLog::LastFrame()[0]), Names{"Fence"});
    EXPECT_TRUE(RenderLog::LastFrame()[0].texts.empty());
}

TEST_F(RenderLogTest, ExplicitRenderRecordsTheCanvasTextItsCameraDraws) {
    Ref<Camera> names = MakeCamera("NameCamera", LayerMask::Bit(Layers::UI));
    names->SetEnabled(false);
    MakeCamera("Field", 0xFFFFFFFFu);
    Ref<Object> canvasObject = Object::CreateUI("NameCanvas");
    canvasObject->layer = Layers::UI;
    Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::Camera);
    canvas->worldCamera = names;
    Ref<Object> label = Object::CreateUI("Label");
    label->layer = Layers::UI;
    label->SetParent(canvasObject, false);
    Ref<Text> text = label->AddComponent<Text>();

    text->text = "KIM";
    names->Render();
    text->text = "LEE";
    names->Render();
    Engine::Frame();

    const auto& calls = RenderLog::RenderCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Texts(calls[0]), Names{"KIM"});
    EXPECT_EQ(Texts(calls[1]), Names{"LEE"});
    EXPECT_EQ(calls[0].texts[0].source, Ref<Component>(text));
    // The frame's pass: only the enabled field camera, which does not draw another camera's canvas.
    ASSERT_EQ(RenderLog::LastFrame().size(), 1u);
    EXPECT_TRUE(RenderLog::LastFrame()[0].texts.empty());

    canvas->SetRenderMode(RenderMode::World);
    Engine::Frame();
    EXPECT_EQ(Texts(RenderLog::LastFrame()[0]), Names{"LEE"});
}

} // namespace
} // namespace engine
