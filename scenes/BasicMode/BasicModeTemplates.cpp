/*
 * Builds the scene's object tree in code and wires its buttons to BasicModeScene. The reward page
 * is made from a template, so RegisterTemplates has to run before BuildScene loads that path.
 * Object names are the link to the rest: the page container finds its pages by them, and the
 * button helpers find captions and buttons by them. Pages start inactive, leaving the waiting view
 * showing until the container switches.
 */
#include "scenes/BasicMode/BasicModeTemplates.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/BasicMode/GameRewardUI.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/images/AtlasImage.h"
#include "ui/templates/TemplateParts.h"

#include <functional>
#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;
using Vark::Orv3::GamePlay::BasicMode::GameRewardUI;

const Color kBackground(0.05f, 0.07f, 0.12f, 1);
const Color kPanel(0, 0, 0, 0.45f);

// A picture that shows sprites of that atlas.
engine::Ref<engine::Image> AtlasPicture(const engine::Ref<engine::Object>& parent, const std::string& name,
                                        Vector2 position, Vector2 size, const std::string& atlas) {
    engine::Ref<engine::Image> image = AddImage(Rect(parent, name, position, size), Color::white, false);
    // The atlas is attached here because GameRewardUI later passes only a sprite name when it sets
    // the picture.
    image->gameObject()->AddComponent<AtlasImage>()->SetSpriteAtlas(UIUtil::GetAtlas(atlas));
    return image;
}

// Labels 0 to 6: the title, the tier, rank points and golden balls captions, the notice of a
// match without golden balls, the next-match and exit buttons.
void BuildRewardPage(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, kBackground, true);
    engine::Ref<GameRewardUI> page = panel->AddComponent<GameRewardUI>();
    page->unitStrings = Rect(panel, "Strings", Vector2(0, 0), Vector2(0, 0))->AddComponent<Unit::UnitStringUI>();
    // An entry's place in mStrings is its index, and GameRewardUI::Init sets texts by that index
    // from its own table. The calls to add must therefore keep their order: the title is 0, the
    // notice 4, the exit button 6. A label added in between would shift every later text by one.
    auto add = [&](const engine::Ref<engine::Text>& text) { page->unitStrings->mStrings.push_back({text, 0}); };
    add(Label(panel, "txt_Title", Vector2(0, 300), Vector2(600, 56), 40));

    engine::Ref<engine::Object> tier = Rect(panel, "Tier", Vector2(-320, 60), Vector2(320, 320));
    AddImage(tier, kPanel, false);
    add(Label(tier, "txt_Tier", Vector2(0, 130), Vector2(300, 40), 26));
    page->img_tier = AtlasPicture(tier, "img_tier", Vector2(0, -10), Vector2(180, 180), "TierIcon");

    engine::Ref<engine::Object> points = Rect(panel, "RankPoint", Vector2(200, 140), Vector2(520, 160));
    AddImage(points, kPanel, false);
    add(Label(points, "txt_RankPoint", Vector2(0, 50), Vector2(480, 40), 26));
    // The two amounts stay out of mStrings, since GameRewardUI::Apply writes them from the match
    // data.
    page->txt_TotalRankPoint = Label(points, "txt_TotalRankPoint", Vector2(-90, -20), Vector2(260, 56), 36);
    page->txt_AddRankPoint = Label(points, "txt_AddRankPoint", Vector2(150, -20), Vector2(180, 56), 32);

    engine::Ref<engine::Object> balls = Rect(panel, "GoldenBall", Vector2(200, -60), Vector2(520, 200));
    AddImage(balls, kPanel, false);
    add(Label(balls, "txt_GoldenBall", Vector2(0, 70), Vector2(480, 40), 26));
    page->img_GoldenBalls = AtlasPicture(balls, "img_GoldenBalls", Vector2(-60, 0), Vector2(64, 64), "Common");
    page->txt_AddGoldenBalls = Label(balls, "txt_AddGoldenBalls", Vector2(60, 0), Vector2(160, 56), 36);
    // Held twice: as a field, so Apply can show or hide it, and as label 4, so Init gives it its
    // text.
    page->txt_NotiGoldenBall = Label(balls, "txt_NotiGoldenBall", Vector2(0, -70), Vector2(480, 36), 20);
    add(page->txt_NotiGoldenBall);

    // One variable serves both buttons: MakeButton fills it and add stores a copy before the next
    // call replaces it. The positions lie 340 apart at a width of 300, which leaves a gap of 40.
    engine::Ref<engine::Text> label;
    MakeButton(panel, "btn_NewMatch", Vector2(-170, -290), Vector2(300, 72), &label);
    add(label);
    MakeButton(panel, "btn_Exit", Vector2(170, -290), Vector2(300, 72), &label);
    add(label);
}

// A button over the page's caption of that name, which moves into it.
engine::Ref<engine::Button> ButtonOver(const engine::Ref<engine::Object>& page, const std::string& caption,
                                       const std::string& name, Vector2 position, Vector2 size) {
    // The button is made without a label of its own, because the page's caption takes that place.
    // If the caption is not found the button stays without text but still works.
    engine::Ref<engine::Button> button = MakeButton(page, name, position, size, nullptr);
    if (engine::Ref<engine::Object> text = page->FindChild(caption)) {
        text->transform()->SetParent(button->gameObject()->transform(), false);
        // Stretched after the move, so that the caption fills the button and not its former
        // parent.
        ui_templates::StretchRect(text);
    }
    return button;
}

void Bind(const engine::Ref<engine::Button>& button, const engine::Ref<BasicModeScene>& scene,
          void (BasicModeScene::*action)()) {
    // The scene is tested at each press, not when the action is bound.
    UIUtil::SetButtonAction(button, [scene, action] {
        if (scene) (scene.Get()->*action)();
    });
}

// A missing page, child or button component gives null, so the reward page may be absent when its
// buttons are looked up.
engine::Ref<engine::Button> FindButton(const engine::Ref<engine::Object>& page, const std::string& name) {
    engine::Ref<engine::Object> found = page ? page->FindChild(name) : nullptr;
    return found ? found->GetComponent<engine::Button>() : nullptr;
}

} // namespace

// Only the builder is registered here; the page is built from it when the template is used.
void BasicModeTemplates::RegisterTemplates() { UITemplate::Register(kRewardPagePath, BuildRewardPage); }

void BasicModeTemplates::BuildScene() {
    engine::Ref<engine::Object> root = engine::Object::Create("BasicModeScene");
    root->AddComponent<engine::AudioListener>();
    // Created ahead of the canvas because the button actions below capture it; its sceneUI is
    // filled in at the end.
    engine::Ref<BasicModeScene> scene = root->AddComponent<BasicModeScene>();

    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("BasicModeSceneUI");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    ui_templates::StretchRect(canvas);

    // The waiting view: what shows until the match entry comes.
    AddImage(ui_templates::Stretch(canvas, "WaitUI"), kBackground, true);

    // These names must match those BasicModeSceneUI::Init looks up, or the slot gets no page.
    for (const char* name : {"MatchInfoUI", "MatchReadyUI", "GameResultUI"})
        gameplay_templates::EmbedPanel(canvas, name)->SetActive(false);
    engine::Ref<engine::Object> reward =
        engine::Instantiate(UITemplate::ObjectOf(engine::Resources::Load<engine::Template>(kRewardPagePath)), canvas);
    if (reward) {
        // The instance is renamed to its slot's name so that the container can find it.
        reward->SetName("GameRewardUI");
        reward->SetActive(false);
    }
    gameplay_templates::EmbedPanel(canvas, "GameRecordUI")->SetActive(false);

    // Looked up by name after all pages exist. ButtonOver uses its page without a test, so both
    // pages must be there, each with the caption named below.
    engine::Ref<engine::Object> ready = canvas->FindChild("MatchReadyUI");
    engine::Ref<engine::Object> result = canvas->FindChild("GameResultUI");
    Bind(ButtonOver(ready, "Caption8", "btn_GameStart", Vector2(460, -320), Vector2(280, 72)), scene,
         &BasicModeScene::OnClick_GameStart);
    Bind(ButtonOver(result, "History", "btn_History", Vector2(-160, -320), Vector2(220, 56)), scene,
         &BasicModeScene::OnClick_Record);
    Bind(ButtonOver(result, "Next", "btn_Next", Vector2(160, -320), Vector2(220, 56)), scene,
         &BasicModeScene::OnClick_MoveGameReward);
    Bind(FindButton(reward, "btn_NewMatch"), scene, &BasicModeScene::OnClick_NewMatch);
    Bind(FindButton(reward, "btn_Exit"), scene, &BasicModeScene::OnClick_Exit);

    // Added once the pages are in place under the canvas, which is the object its Init searches.
    // Until this assignment the scene has no pages and its handlers skip their page steps.
    scene->sceneUI = canvas->AddComponent<BasicModeSceneUI>();
}
