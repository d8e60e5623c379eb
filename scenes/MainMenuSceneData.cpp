// The main menu's scene data: the scene object and its UI canvas with the main page, the user
// block, the to-do list, the golden-ball box, the basic-mode entry and the mode widgets. Sized in
// the 1280x720 reference.
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "scenes/MainMenu/MainMenuTodoTemplates.h"
#include "scenes/MainMenu/MainPageUI.h"
#include "scenes/MainMenuModeBtnUI.h"
#include "scenes/MainMenuModeInfoUI.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MainMenuSceneUI.h"
#include "net/GProtocol.h"
#include "ui/templates/TemplateParts.h"

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Builds the tier and ranking block under the page and stores it in the page's uiUserInfo. Only
// the layout and the references are made here; the values come when MainUserInfoUI::Apply runs, so
// a label left unassigned here would have no text written to it.
void BuildUserBlock(const engine::Ref<engine::Object>& page, MainMenu::MainPageUI& main) {
    engine::Ref<engine::Object> block = Rect(page, "MainUserInfoUI", Vector2(-400, 120), Vector2(400, 300));
    AddImage(block, Color(0, 0, 0, 0.4f), false);
    engine::Ref<MainMenu::MainUserInfoUI> user = block->AddComponent<MainMenu::MainUserInfoUI>();
    user->stringUIs = block->AddComponent<Unit::UnitStringUI>();
    // The two captions go in with 0, and their ids follow when SetStaticUIs hands kLabelIDs to
    // this component. That array has two entries for these two captions, so a caption added here
    // needs an id there as well.
    user->stringUIs->mStrings.push_back({Label(block, "txt_TierCaption", Vector2(-100, 120), Vector2(180, 36), 24), 0});
    user->stringUIs->mStrings.push_back({Label(block, "txt_RankCaption", Vector2(-100, -60), Vector2(180, 36), 24), 0});
    user->img_TierIcon = AddImage(Rect(block, "img_TierIcon", Vector2(-120, 50), Vector2(96, 96)), Color::white, false);
    user->txt_TierName = Label(block, "txt_TierName", Vector2(60, 70), Vector2(220, 40), 28);
    user->txt_TierLevel = Label(block, "txt_TierLevel", Vector2(60, 30), Vector2(100, 36), 24);
    user->txt_TierLevelRate = Label(block, "txt_TierLevelRate", Vector2(130, 30), Vector2(100, 36), 22);
    engine::Ref<engine::Object> bar = Rect(block, "sliderUI", Vector2(0, -10), Vector2(340, 16));
    // The wrapper and the engine slider sit on the same object. SetTierInfo talks to the wrapper
    // alone, which is why its slider field is set here.
    user->sliderUI = bar->AddComponent<SliderUI>();
    user->sliderUI->slider = bar->AddComponent<engine::Slider>();
    user->txt_Ranking = Label(block, "txt_Ranking", Vector2(60, -60), Vector2(200, 40), 28);
    user->txt_RankPoint = Label(block, "txt_RankPoint", Vector2(60, -110), Vector2(200, 36), 24);
    main.uiUserInfo = user;
}

// String ids for ApplyName: the first fills the Korean label, the second the English one.
constexpr int kRankingBattleNameID = 1200001;
constexpr int kRankingBattleCaptionID = 1200090;

// Adds the mode button and the mode panel. The page has no fields for them, so its Init, Apply and
// Clear do not reach them; their clicks are bound by their own Awake.
void BuildModeWidgets(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> button = Rect(page, "MainMenuModeBtnUI", Vector2(300, -200), Vector2(360, 120));
    AddImage(button, Color(0.18f, 0.42f, 0.85f, 1));
    engine::Ref<MainMenuModeBtnUI> mode = button->AddComponent<MainMenuModeBtnUI>();
    mode->button = button->AddComponent<engine::Button>();
    // Both labels have to be assigned before ApplyName below, which writes into them at once.
    mode->text_NameKOR = Label(button, "text_NameKOR", Vector2(0, 20), Vector2(320, 40), 30);
    mode->text_NameENG = Label(button, "text_NameENG", Vector2(0, -25), Vector2(320, 32), 22);
    // The ranking battle's entry, as the quick menu's event button.
    mode->ApplyName(kRankingBattleNameID, kRankingBattleCaptionID);
    // The action captures nothing and only sends the request, so it does not depend on the life of
    // the page.
    mode->onAction = [] { Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO(); };

    engine::Ref<engine::Object> info = Rect(page, "MainMenuModeInfoUI", Vector2(300, 100), Vector2(360, 300));
    engine::Ref<MainMenuModeInfoUI> panel = info->AddComponent<MainMenuModeInfoUI>();
    panel->image_Background = AddImage(info, Color(1, 1, 1, 0.06f));
    panel->button_Enter = info->AddComponent<engine::Button>();
}

} // namespace

// Builds the scene's objects and connects them without starting anything: the blocks' Init and the
// first Apply come later, from MainMenuScene::Initialize.
engine::Ref<MainMenuScene> MainMenuScene::BuildScene() {
    engine::Ref<MainMenuScene> scene = engine::Object::Create("MainMenuScene")->AddComponent<MainMenuScene>();
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("MainMenuSceneUI");
    canvas->AddComponent<engine::Canvas>();
    ui_templates::StretchRect(canvas);
    engine::Ref<MainMenuSceneUI> ui = canvas->AddComponent<MainMenuSceneUI>();
    ui->image_BG = AddImage(canvas, Color(0.04f, 0.06f, 0.1f, 1), false);

    // The object's name matters: MainMenuSceneUI::Init looks the page up under the canvas by the
    // enum name MainPageUI.
    engine::Ref<engine::Object> page = ui_templates::Stretch(canvas, "MainPageUI");
    engine::Ref<MainMenu::MainPageUI> main = page->AddComponent<MainMenu::MainPageUI>();
    BuildUserBlock(page, *main.Get());
    // The three builders return the blocks they made; a page field left empty is skipped by
    // MainPageUI.
    main->uiTodoList = MainMenuTodoTemplates::BuildTodoList(page);
    main->uiGoldenballReward = MainMenuTodoTemplates::BuildGoldenballReward(page);
    main->uiBaseModePlay = MainMenuTodoTemplates::BuildBaseModePlay(page);
    BuildModeWidgets(page);
    // Initialize reads this field. Left empty, the scene would still send its sync request but
    // show no page.
    scene->sceneUI = ui;
    return scene;
}
