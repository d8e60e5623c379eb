#pragma once
// A player of the match scene from outside: the scenes registered as the application has them
// (the match scene by its own builder, every other a plain scene that registers with the scene
// registry), the application started, a basic-mode match handed over as the mode scene hands it
// over, the match scene loaded additively. The test player reads the UI tree before every frame
// and touches what it sees through InputSim, writing each touch as a line of an input script; the
// computer's prompts of the basic mode are answered by a fixed rule. Free of GoogleTest, for the
// benchmarks too.
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameData.h"
#include "app/GameScenes.h"
#include "app/SceneType.h"
#include "ball/Attribute.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Slider.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "gameplay/scene/SinglePlayModuleUI.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModuleUI.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "match/team/Team.h"
#include "match/team/TeamManager.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "presentation/GraphicsReaders.h"
#include "scenes/BasicModeMatchManager.h"
#include "testing/ClubTeamInfo.h"
#include "testing/HeadlessMatch.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UITemplate.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace scene_play {

constexpr const char* kStadiumScene = "stadium_ASH";
constexpr uint32_t kSeed = 20261230;

// A mode scene's object: it registers with the scene registry when it starts.
class ModeScene : public engine::Cloneable<ModeScene>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return true; }
};

// Before the engine starts: every scene of the application, the match scene with its builder.
inline void RegisterScenes() {
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        if (type == SceneType::GamePlayScene)
            engine::Scenes::Register(name, GamePlayScene::BuildScene);
        else
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<ModeScene>(); });
    }
}

// After the engine has started: the game's start-up registration, the shipped park's scene, the
// application data and the main UI root; no match server hooks, a fixed seed.
inline bool StartApplication() {
    RegisterGameStartup();
    Attribute::RegisterReader();
    Vark::Models::Graphics::RegisterSceneReaders();
    engine::ObjectData::RegisterScene(kStadiumScene, std::string("Scenes/") + kStadiumScene);
    if (!AppData::Initialize()) return false;
    MainUI::SettingUI();
    engine::Engine::Frame();
    Match::GameKeeper::UnbindHooks();
    Net::GProtocol::Reset();
    engine::Random::InitState(kSeed);
    return true;
}

// Before the engine shuts down.
inline void StopApplication() {
    Match::Instance::Destroy();
    Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr.reset();
    GameData::Reset();
    if (AppData::isValid) AppData::Destroy();
    Net::GProtocol::Reset();
    engine::Time::SetTimeScale(1);
}

// A basic-mode match of two shipped clubs against the computer, handed over as the basic-mode
// scene does; the user's side away unless userHome. `module` is the match's first play module.
inline std::shared_ptr<Match::DataManager> HandOverBasicMatch(
    int awayClub, int homeClub, bool userHome = false, Match::PlayModuleType module = Match::PlayModuleType::Basic_AI) {
    auto data = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
    data->setInfo->endInning = 9;
    data->setInfo->extendedInning = 12;
    data->moduleType = module;
    data->teamMgr->AddTeam(
        testing_support::ClubTeamInfo(awayClub, FieldType::Away, {.userCode = userHome ? 22 : 11, .mine = !userHome}));
    data->teamMgr->AddTeam(
        testing_support::ClubTeamInfo(homeClub, FieldType::Home, {.userCode = userHome ? 11 : 22, .mine = userHome}));
    testing_support::HeadlessMatch::SetTheField(*data);
    // A fresh match: the loader restores nothing and starts it at the stadium intro.
    data->ApplyGameLoader(std::make_shared<Match::GameLoader>());
    Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr = data;
    GameData::OnMatchMode(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI, Match::E_GAME_MODE::E_BASIC_VERSUS);
    return data;
}

// The match scene's root once it has registered with the scene registry.
inline engine::Ref<GamePlayScene> RunningScene() { return engine::Ref<GamePlayScene>::Cast(AppScene::scene()); }

// Loads the match scene beside the running one, as a mode scene does, and runs frames until its
// root has started.
inline engine::Ref<GamePlayScene> LoadMatchScene() {
    AppScene::Instance()->Load(SceneType::GamePlayScene, false, {}, engine::LoadSceneMode::Additive);
    engine::Engine::RunUntil([] { return static_cast<bool>(RunningScene()); }, 30);
    return RunningScene();
}

// Frames until the scene has finished loading the match; false after the limit. No match server
// answers here: the keeper's progress hooks are unbound once the match is built.
inline bool RunUntilLoaded(const engine::Ref<GamePlayScene>& scene, int maxFrames = 600) {
    const bool loaded = engine::Engine::RunUntil([&] { return !scene || !scene->loadScene(); }, maxFrames) && scene;
    Match::GameKeeper::UnbindHooks();
    return loaded;
}

// A single-player module UI that loads the local-match container onto the root at once, in place
// of the factory's none.
class LocalMatchModuleUI : public SinglePlayModuleUI {
public:
    using SinglePlayModuleUI::SinglePlayModuleUI;
    ~LocalMatchModuleUI() override {
        if (Match::GameStateUI* list = sceneUI ? sceneUI->gameStateUI() : nullptr)
            if (container) list->Del(container.Get());
    }

    bool Initialize() override {
        if (!sceneUI) return false;
        sceneUI->ActiveDisplayUI();
        engine::Ref<engine::Object> source = UITemplate::ObjectOf(
            engine::Resources::Load<engine::Template>(Vark::Orv3::GamePlay::BasicPlayUI::kTemplatePath));
        engine::Ref<engine::Object> made = source ? engine::Instantiate(source, sceneUI->gameObject()) : nullptr;
        container = made ? made->GetComponent<Vark::Orv3::GamePlay::BasicPlayUI>() : nullptr;
        if (!container) return false;
        container->Init();
        DropTheComputersInningPrompts();
        sceneUI->Set_ModulePlayUI(container);
        if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Add(container.Get());
        return true;
    }
    // The basic mode's inning prompts leave the user's fielding halves to the computer; in single
    // play he plays every half, and the module ends the inning change on its own time.
    void DropTheComputersInningPrompts() {
        using namespace Vark::Orv3::GamePlay;
        auto action = container->GetUI<ActionPlayUI>(static_cast<int>(BasicPlayUI::UI::ActionPlayUI));
        if (!action || !action->InningChangeUI) return;
        auto& prompts = action->InningChangeUI->lstUIs;
        std::erase_if(prompts, [](const auto& child) {
            return engine::Ref<InningChange_AI>::Cast(child) || engine::Ref<SelectPlayUI_AI>::Cast(child);
        });
    }
    void Destroy() override {
        if (container) {
            if (Match::GameStateUI* list = sceneUI ? sceneUI->gameStateUI() : nullptr) list->Del(container.Get());
            container->Clear();
            engine::Object::Destroy(container->gameObject());
        }
        container = {};
        if (sceneUI) sceneUI->Set_ModulePlayUI({});
        SinglePlayModuleUI::Destroy();
    }

    engine::Ref<Vark::Orv3::GamePlay::BasicPlayUI> container;
};

// Installs the local-match container for single play on the loaded match and changes to it.
inline bool InstallLocalMatchContainer(const engine::Ref<GamePlaySceneUI>& root) {
    Match::GameManager* gm = Match::Instance::gameMgr;
    if (!gm || !gm->gameModuleUI || !root) return false;
    Match::GameModuleUI& holder = *gm->gameModuleUI;
    Match::dgOnGetModuleUI factory = holder.onGetModuleUI;
    holder.onGetModuleUI = [root, factory](Match::PlayModuleType type) -> std::unique_ptr<Match::ModuleUI> {
        if (type == Match::PlayModuleType::SinglePlay) return std::make_unique<LocalMatchModuleUI>(root);
        return factory ? factory(type) : nullptr;
    };
    return holder.Change(Match::PlayModuleType::SinglePlay, true, gm->GetGameState());
}

// The basic mode's prompts of the computer, answered by a fixed rule while their screens have
// nothing to touch: the user's batting halves played by hand (or left to the automatic play), no
// pitcher change, the comparison passed after a second of match time. The only place that knows
// those screens.
class PromptRule {
public:
    explicit PromptRule(bool byHand) : byHand(byHand) {}

    void Answer() {
        Match::GameManager* gm = Match::Instance::gameMgr;
        if (!gm) return;
        auto* panels = gm->gameModuleUI ? dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get()) : nullptr;
        if (!panels) {
            // Single play: the local-match container's comparison is a plain panel; it goes on
            // to the pitch as its touch would.
            if (Compared(*gm, true)) gm->SetGameState(Match::GameStateType::Ready2Hit, false);
            return;
        }
        if (panels->selectPlayUI.isShown) {
            ++answered;
            if (byHand)
                panels->selectPlayUI.OnManual();
            else
                panels->selectPlayUI.OnAutoPlay();
        }
        if (panels->changePitcherUI.isShown) {
            ++answered;
            panels->changePitcherUI.OnNoThanks();
        }
        AnswerTheScreens(panels->basicPlayUI);
        if (Compared(*gm, panels->playerCompareUI.isShown)) panels->playerCompareUI.OnTouch_Screen();
    }

    bool byHand;
    int answered = 0;

private:
    // On a UI root the local-match container's screens ask instead: the play selection and the
    // pitcher-change prompt, when shown.
    void AnswerTheScreens(const engine::Ref<Vark::Orv3::GamePlay::BasicPlayUI>& container) {
        using namespace Vark::Orv3::GamePlay;
        if (!container) return;
        auto action = container->GetUI<ActionPlayUI>(static_cast<int>(BasicPlayUI::UI::ActionPlayUI));
        if (action && action->InningChangeUI)
            for (const auto& child : action->InningChangeUI->lstUIs)
                if (auto select = engine::Ref<SelectPlayUI_AI>::Cast(child); select && select->isShow()) {
                    ++answered;
                    if (byHand)
                        select->OnManual();
                    else
                        select->OnAutoPlay();
                }
        auto prompt = container->GetUI<ChangePitcherUI_AI>(static_cast<int>(BasicPlayUI::UI::ChangePitcherUI_AI));
        if (prompt && prompt->isShow()) {
            ++answered;
            prompt->OnNoThanks();
        }
    }

    // The comparison has shown for a second of match time.
    bool Compared(const Match::GameManager& gm, bool shown) {
        if (gm.GetGameState() != Match::GameStateType::PlayerCompare || !shown) {
            compareSince = -1;
            return false;
        }
        if (compareSince < 0) compareSince = engine::Time::GameTime();
        if (engine::Time::GameTime() - compareSince < 1.0f) return false;
        ++answered;
        compareSince = -1;
        return true;
    }

    float compareSince = -1;
};

// The prompt rule every frame, from a component that outlives scene loads.
class PromptAnswers : public engine::Cloneable<PromptAnswers> {
public:
    void Update() override { rule.Answer(); }
    PromptRule rule{false};
};

// The touches a user makes on the local-match container, chosen from what the UI tree shows
// before each frame: the ready button once it shows, a swing when the tracking rings meet, the
// pitch button to start the gauge and again to release once it is three quarters full. Each touch
// is a tap (down this frame, up the next) at the element's centre, written as a script line.
class MatchTestPlayer {
public:
    explicit MatchTestPlayer(engine::Ref<GamePlaySceneUI> root) : root(std::move(root)) {}

    // Before each frame.
    void Act() {
        if (quiet > 0) {
            --quiet;
            return;
        }
        engine::Ref<Vark::Orv3::GamePlay::ModulePlayUI> container = root ? root->modulePlayUI() : nullptr;
        if (!container) return;
        engine::Ref<engine::Object> top = container->gameObject();
        if (screens) {
            Look(top);
            if (ActOnScreens(top)) return;
        }
        if (ActOnBreaks(top)) return;
        if (Tapped(Seen(top, "BatterUI/BatterControlUI/Ready"), readies)) return;
        if (RingsMet(top) && !swung && Tapped(Seen(top, "BatterUI/BatterControlUI/Swing"), swings)) {
            swung = true;
            return;
        }
        engine::Ref<engine::Object> pitch = Seen(top, "PitcherUI/PitcherControlUI/button_Pitch");
        if (!pitch) return;
        engine::Ref<engine::Slider> gauge = GaugeOf(top);
        const bool running = gauge && gauge->normalizedValue() > 0;
        if (!running) {
            Tapped(pitch, pitchStarts);
        } else if (gauge->normalizedValue() >= 0.75f) {
            Tapped(pitch, releases);
        }
    }

    // Every touch so far as input-script lines.
    const std::string& Script() const { return script; }

    // Shown: active, under no canvas group at alpha 0, and on the screen.
    static engine::Ref<engine::Object> Seen(const engine::Ref<engine::Object>& top, const std::string& path) {
        engine::Ref<engine::Object> found = top->FindChild(path);
        return engine::UiProbe::Shown(found) ? found : engine::Ref<engine::Object>();
    }

    engine::Ref<GamePlaySceneUI> root;
    int readies = 0, swings = 0, pitchStarts = 0, releases = 0;

    // The screens over the play answered by touch too: the comparison after a second, the manual
    // play chosen, the pitcher-change hint declined; from the second inning on a substitution
    // from the menu bar (pressed at each batter until the bench has one for him), a time-out
    // resumed, and one whose exit confirmation is cancelled.
    bool screens = false;
    // With the screens, also the substitution and the time-outs; without, only what the match
    // asks for.
    bool breaks = true;
    // The share of its first width the outer tracking ring has shrunk to when the swing goes.
    float swingRing = 0.85f;
    // Without the screens, while the user bats: one steal, the toggle of a runner whose next base
    // is free touched before the ready button, and one substitution from the menu bar (in a
    // network match a time-out), each from the inning given on (0: none). A change screen shown is
    // answered, also the other user's (in a network match both show it; a swap there changes
    // nothing).
    int stealFrom = 0, substituteFrom = 0;
    int steals = 0;
    // Each screen seen, as "<screen> <state>".
    std::set<std::string> seen;
    int compares = 0, choices = 0, hints = 0, changes = 0, swaps = 0, timeOuts = 0, exits = 0, cancels = 0,
        resumes = 0;

private:
    static constexpr const char* kScreens[] = {
        "ActionPlayUI/GameMenuUI",    "ActionPlayUI/GamePauseUI",        "ActionPlayUI/ChangePlayerUI",
        "ActionPlayUI/PlayerCompareUI", "ActionPlayUI/InningChangeUI/SelectPlayUI_AI",
        "ActionPlayUI/InningChangeUI/InningChange_AI", "ActionPlayUI/TurnResultUI", "ChangePitcherUI_AI",
        "AutoPlayUI",                 "ActionPlayUI/GameInformationUI",  "ActionPlayUI/GameScoreUI"};

    Match::GameStateType State() const {
        return Match::Instance::gameMgr ? Match::Instance::gameMgr->GetGameState() : Match::GameStateType::None;
    }
    void Look(const engine::Ref<engine::Object>& top) {
        const std::string state = engine::EnumName(State());
        for (const char* path : kScreens)
            if (Seen(top, path)) {
                const std::string name(path);
                seen.insert(name.substr(name.rfind('/') + 1) + " " + state);
            }
        if (MessageBoxUI::main && Seen(MessageBoxUI::main->gameObject(), "Content/btnCancel")) seen.insert("MessageBoxUI " + state);
    }
    bool UserBats() const {
        Match::Team* batting = Match::Instance::gameMgr ? Match::Instance::attackTeam() : nullptr;
        return batting && batting->isMyTeam();
    }
    int Inning() const {
        Match::GameInfo* info = Match::Instance::gameMgr ? Match::Instance::gameInfo() : nullptr;
        return info ? info->inning() : 0;
    }
    bool ActOnScreens(const engine::Ref<engine::Object>& top) {
        if (MessageBoxUI::main)
            if (engine::Ref<engine::Object> cancel = Seen(MessageBoxUI::main->gameObject(), "Content/btnCancel"))
                return Tapped(cancel, cancels);
        if (Seen(top, "ActionPlayUI/GamePauseUI")) {
            if (timeOuts >= 2 && exits == 0) return Tapped(Seen(top, "ActionPlayUI/GamePauseUI/btn_Exit"), exits);
            return Tapped(Seen(top, "ActionPlayUI/GamePauseUI/btn_Continue"), resumes);
        }
        if (Seen(top, "ActionPlayUI/ChangePlayerUI")) return ActOnChangePlayer(top);
        if (Tapped(Seen(top, "ChangePitcherUI_AI/btn_NoThanks"), hints)) return true;
        if (Tapped(Seen(top, "ActionPlayUI/InningChangeUI/SelectPlayUI_AI/btn_Manual"), choices)) return true;
        if (engine::Ref<engine::Object> compare = Seen(top, "ActionPlayUI/PlayerCompareUI");
            compare && State() == Match::GameStateType::PlayerCompare) {
            if (compareSince < 0) compareSince = engine::Time::GameTime();
            if (engine::Time::GameTime() - compareSince < 1.0f) return true;
            compareSince = -1;
            return Tapped(compare, compares);
        }
        compareSince = -1;
        if (!breaks || State() != Match::GameStateType::Ready2Hit || !UserBats() || Inning() < 2) return false;
        engine::Ref<engine::Object> menu = Seen(top, "ActionPlayUI/GameMenuUI");
        if (!menu) return false;
        // A batter the bench cannot stand in for is refused; the next one is tried.
        const Match::Player* batter = Batter();
        if (swaps == 0 && batter != triedFor) {
            triedFor = batter;
            return Tapped(Seen(menu, "btn_PlayerChange"), changes);
        }
        if (timeOuts < 2 && Inning() >= 2 + timeOuts) return Tapped(Seen(menu, "btn_Time"), timeOuts);
        return false;
    }

    // The first bench card for the first player, then the swap.
    bool ActOnChangePlayer(const engine::Ref<engine::Object>& top) {
        if (!picked) {
            picked = Tapped(Seen(top, "ActionPlayUI/ChangePlayerUI/changablePlayer_0/playerCard"), picks);
            return picked;
        }
        picked = false;
        return Tapped(Seen(top, "ActionPlayUI/ChangePlayerUI/btn_Swap"), swaps);
    }
    bool ActOnBreaks(const engine::Ref<engine::Object>& top) {
        if (screens || (stealFrom <= 0 && substituteFrom <= 0)) return false;
        if (substituteFrom > 0 && Seen(top, "ActionPlayUI/ChangePlayerUI")) return ActOnChangePlayer(top);
        if (State() != Match::GameStateType::Ready2Hit || !UserBats() || !Seen(top, "BatterUI/BatterControlUI/Ready"))
            return false;
        const Match::Player* batter = Batter();
        if (substituteFrom > 0 && Inning() >= substituteFrom && swaps == 0 && batter != triedFor) {
            triedFor = batter;
            if (engine::Ref<engine::Object> menu = Seen(top, "ActionPlayUI/GameMenuUI"))
                return Tapped(Seen(menu, "btn_PlayerChange"), changes);
        }
        if (stealFrom <= 0 || Inning() < stealFrom || steals > 0 || batter == stoleFor) return false;
        // A runner on first or second whose next base is free.
        const auto on = [](E_PLAYER_POSITION role) { return Match::Instance::GetPlayer(role) != nullptr; };
        const char* toggle = nullptr;
        if (on(E_PLAYER_POSITION::ePP_RUNNER_2B) && !on(E_PLAYER_POSITION::ePP_RUNNER_3B))
            toggle = "BatterUI/BatterControlUI/Steal2B";
        else if (on(E_PLAYER_POSITION::ePP_RUNNER_1B) && !on(E_PLAYER_POSITION::ePP_RUNNER_2B))
            toggle = "BatterUI/BatterControlUI/Steal1B";
        if (!toggle) return false;
        stoleFor = batter;
        return Tapped(Seen(top, toggle), steals);
    }

    const Match::Player* Batter() const {
        Match::Team* batting = Match::Instance::gameMgr ? Match::Instance::attackTeam() : nullptr;
        return batting ? batting->curBatter().get() : nullptr;
    }

    int picks = 0;
    bool picked = false;
    const Match::Player* triedFor = nullptr;  // the batter at the plate when the change was last pressed
    const Match::Player* stoleFor = nullptr;  // the batter at the plate when a steal was last touched
    float compareSince = -1;

    static float Width(const engine::Ref<engine::Object>& element) {
        engine::Rect rect;
        return element && engine::RectUtil::ScreenRect(element, rect) ? rect.width : 0;
    }
    // The outer tracking ring has shrunk to swingRing of its width when it showed for this pitch (the rings go
    // once the ball is past the plate).
    bool RingsMet(const engine::Ref<engine::Object>& top) {
        const float outer = Width(Seen(top, "BatterUI/BallTracking/Outter"));
        const float inner = Width(Seen(top, "BatterUI/BallTracking/Inner"));
        if (!(outer > 0 && inner > 0)) {
            ringAtSight = 0;
            swung = false;
            return false;
        }
        if (ringAtSight <= 0) ringAtSight = outer;
        return outer <= ringAtSight * swingRing;
    }
    static engine::Ref<engine::Slider> GaugeOf(const engine::Ref<engine::Object>& top) {
        engine::Ref<engine::Object> bar = Seen(top, "PitcherUI/PitchGaugeUI/slider");
        return bar ? bar->GetComponent<engine::Slider>() : nullptr;
    }
    bool Tapped(const engine::Ref<engine::Object>& element, int& count) {
        engine::Rect rect;
        if (!element || !engine::RectUtil::ScreenRect(element, rect)) return false;
        const engine::Vector2 at = rect.Center();
        const double now = engine::TimeControl::UnscaledTimeDouble();
        engine::InputSim::Tap(at, 0);
        char line[96];
        std::snprintf(line, sizeof line, "%.17g tap %.9g %.9g 0\n", now, static_cast<double>(at.x),
                      static_cast<double>(at.y));
        script += line;
        ++count;
        // The tap's end lands a frame later; the next look waits for the frame after it.
        quiet = 2;
        return true;
    }

    std::string script;
    int quiet = 0;
    float ringAtSight = 0;
    bool swung = false;  // at this pitch
};

// The scoreboard by inning, each side's line and every player's batting and pitching counters.
inline std::string BoxScoreText(const Match::GameManager& gm) {
    std::string text;
    const Match::GameInfo& info = *gm.gameInfo;
    text += engine::Format("inning {0} {1}\n", info.inning(), engine::EnumName(info.inningType()));
    if (const auto& board = info.gameScore) {
        for (const Match::ScoreInfo* side : {&board->awayInningScore(), &board->homeInningScore()}) {
            for (const auto& entry : side->scores) text += engine::Format("{0}:{1} ", entry.inning, entry.score);
            text += "\n";
        }
        for (const auto* line : {board->awayRecord().get(), board->homeRecord().get()})
            if (line) text += engine::Format("R{0} H{1} E{2} B{3}\n", line->runs, line->hits, line->errors, line->balls);
    }
    if (!gm.gameRecorder) return text;
    for (const auto* team : {gm.gameRecorder->awayTeam.get(), gm.gameRecorder->homeTeam.get()}) {
        if (!team) continue;
        for (const auto& recorder : team->playerRecorders) {
            text += engine::Format("{0}:", recorder->batterRecord.uniqueID);
            for (int i = 0; i < static_cast<int>(BatterRecord::Type::RecordMax); ++i)
                text += engine::Format(" {0}", recorder->batterRecord.Item(i));
            text += " |";
            for (int i = 0; i < static_cast<int>(PitcherRecord::Type::RecordMax); ++i)
                text += engine::Format(" {0}", recorder->pitcherRecord.Item(i));
            text += engine::Format(" p{0}\n", recorder->pitcherRecord.pitchCount);
        }
    }
    return text;
}

} // namespace scene_play
