/*
 * Relays the match's state calls to the panels registered in the root's state list, and finds the
 * control panels' widgets through the module container. The list exists only between Init and
 * Clear, so state calls outside that span do nothing. A widget is reached in two hops, first the
 * container's slot for a display, then a slot inside that display; a gap at either hop gives an
 * empty reference, not an error. The stadium display is the exception: it sits in the root's own
 * slots and joins the list when it follows the state.
 */
#include "gameplay/scene/GamePlaySceneUI.h"

#include "app/AppScene.h"
#include "gameplay/netplay/NetPlayModuleUI.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/GamePlayScene.h"
#include "match/game/GameManager.h"
#include "presentation/StadiumManager.h"
#include "scenes/MainTopUI.h"
#include "ui/UITemplate.h"
#include "ui/boxes/BroadcastUI.h"

namespace {

// Used for both the template probe and the real load in ActiveDisplayUI, which must ask for the
// same thing.
constexpr const char* kStadiumContents = "Stadium";

} // namespace

void GamePlaySceneUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    MainTopUI::Hide();
    BroadcastUI::Active(false);
    // A repeated Init replaces the list, so followers added before it have to be registered again.
    mGameStateUI.emplace();
}

// The list goes before the slots: followers are registered as plain pointers, and a state call
// made after their panels were cleared must not find them.
void GamePlaySceneUI::Clear() {
    if (mGameStateUI) mGameStateUI->Clear();
    mGameStateUI.reset();
    UIManager::Clear();
    BroadcastUI::Active(true);
}

void GamePlaySceneUI::OnEnter(Match::GameStateType state) {
    if (mGameStateUI) mGameStateUI->OnEnter(state);
}

void GamePlaySceneUI::OnUpdate(Match::GameStateType state) {
    if (mGameStateUI) mGameStateUI->OnUpdate(state);
}

void GamePlaySceneUI::OnExit(Match::GameStateType state) {
    if (mGameStateUI) mGameStateUI->OnExit(state);
}

std::unique_ptr<Match::ModuleUI> GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType type) {
    return CreateModuleUI(type, engine::Ref<GamePlaySceneUI>(this));
}

std::unique_ptr<Match::ModuleUI> GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType type,
                                                                 engine::Ref<GamePlaySceneUI> root) {
    // Callers must accept null: SinglePlay, for example, takes the default branch.
    switch (type) {
    case Match::PlayModuleType::NetPlay: return std::make_unique<NetPlayModuleUI>(root);
    case Match::PlayModuleType::NetView: return std::make_unique<NetViewModuleUI>(root);
    case Match::PlayModuleType::Basic_AI: return std::make_unique<BasicPlayModuleUI>(root);
    default: return nullptr;
    }
}

engine::Ref<UIBase> GamePlaySceneUI::ActiveDisplayUI() {
    Match::GameManager* gm = Match::Instance::gameMgr;
    StadiumManager* stadium = gm ? gm->stadiumMgr.get() : nullptr;
    if (!stadium || !stadium->stadiumData) return {};
    const std::string& name = stadium->stadiumData->display.displayPath;
    const int slot = static_cast<int>(UIType::StadiumDisplay);
    engine::Ref<UIBase> panel = At(slot);
    // Asked quietly first: a stadium without its display leaves the slot empty.
    if (!panel && !UITemplate::Load(kStadiumContents, "", name)) return {};
    panel = Active<UIBase>(slot, UIResc(kStadiumContents, "", name), stadium->stadiumObject, false, true);
    // A display that does not implement the state interface is still returned, only not
    // registered.
    if (panel && mGameStateUI)
        if (auto* follower = dynamic_cast<Match::IGameStateUI*>(panel.Get())) mGameStateUI->Add(follower);
    return panel;
}

// The registry's scene is both type-checked and cast, and the search steps in when either fails,
// so a match scene that is not the registered one is still found.
engine::Ref<GamePlayScene> GamePlaySceneUI::gamePlayScene() {
    if (AppScene::sceneType() == SceneType::GamePlayScene)
        if (auto current = engine::Ref<GamePlayScene>::Cast(AppScene::scene())) return current;
    for (const engine::Ref<GamePlayScene>& scene : engine::Object::FindAllOfType<GamePlayScene>())
        if (scene) return scene;
    return {};
}

// The pointer is borrowed: the scene owns the protocol, so it must not be kept beyond the scene's
// life.
GamePlaySceneProtocol* GamePlaySceneUI::sceneProtocol() {
    engine::Ref<GamePlayScene> scene = gamePlayScene();
    return scene ? scene->sceneProtocol() : nullptr;
}

// A copy must not drive the original's panels, so it starts with neither list nor container; its
// own Init and Set_ModulePlayUI supply them.
void GamePlaySceneUI::OnCloned(engine::CloneContext& context) {
    UIManager::OnCloned(context);
    mGameStateUI.reset();
    mModulePlayUI = {};
}

// ---- the module container's panels ----

engine::Ref<Vark::Orv3::GamePlay::GamePlayUI> GamePlaySceneUI::uiGamePlay() const {
    // The enum value is the slot number itself, so the order of UIType's first six entries must
    // match the container's slots.
    return ModulePanel<Vark::Orv3::GamePlay::GamePlayUI>(UIType::GamePlayUI);
}
engine::Ref<MatchBatterUI> GamePlaySceneUI::uiBatterCtrl() const { return ModulePanel<MatchBatterUI>(UIType::BatterUI); }
engine::Ref<MatchRunnerUI> GamePlaySceneUI::uiRunnerCtrl() const { return ModulePanel<MatchRunnerUI>(UIType::RunnerUI); }
engine::Ref<MatchPitcherUI> GamePlaySceneUI::uiPitcherCtrl() const {
    return ModulePanel<MatchPitcherUI>(UIType::PitcherUI);
}
engine::Ref<MatchDefenderUI> GamePlaySceneUI::uiDefenderCtrl() const {
    return ModulePanel<MatchDefenderUI>(UIType::DefenderUI);
}
engine::Ref<Vark::Orv3::GamePlay::ActionPlayUI> GamePlaySceneUI::uiActionPlay() const {
    return ModulePanel<Vark::Orv3::GamePlay::ActionPlayUI>(UIType::ActionPlayUI);
}

template <class T>
engine::Ref<T> GamePlaySceneUI::DisplayPanel(UIType display, int slot) const {
    // For PitcherUI and slot 3, this line reads the container's slot 3 and the next one reads slot
    // 3 within that display; the two numbers are unrelated.
    engine::Ref<UIManager> container = ModulePanel<UIManager>(display);
    return container ? container->template At<T>(slot) : engine::Ref<T>();
}

void GamePlaySceneUI::Set_PitcherControlUI_Player(Match::Player* player) const {
    if (engine::Ref<PitcherControlUI> buttons = DisplayPanel<PitcherControlUI>(UIType::PitcherUI, 3))
        buttons->Set(player);
}

engine::Ref<StrikeZoneUI> GamePlaySceneUI::GetPitcherStrikeZoneUI() const {
    return DisplayPanel<StrikeZoneUI>(UIType::PitcherUI, 1);
}
engine::Ref<StrikeZoneUI> GamePlaySceneUI::GetBatterStrikeZoneUI() const {
    return DisplayPanel<StrikeZoneUI>(UIType::BatterUI, 1);
}

// Both displays keep the marker in slot 6, which lets one helper serve them.
engine::Vector3 GamePlaySceneUI::PickerPos(UIType display) const {
    engine::Ref<PitchPointUI> marker = DisplayPanel<PitchPointUI>(display, 6);
    return marker ? marker->pickerPos() : engine::Vector3();
}
engine::Vector3 GamePlaySceneUI::GetPitcherPointPickerPos() const { return PickerPos(UIType::PitcherUI); }
engine::Vector3 GamePlaySceneUI::GetBatterPointPickerPos() const { return PickerPos(UIType::BatterUI); }
