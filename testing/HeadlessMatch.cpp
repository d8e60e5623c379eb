/*
 * Runs a complete match without a display, from set-up data to teardown, and turns the log it
 * leaves into comparable text. Callers make the data, set the field, start the match, play it and
 * end it, in that order. The global Match::Instance pointers tie the steps together: they point at
 * objects the caller owns through unique_ptr, so both the data and the manager must stay alive
 * while the match runs. Play drives the manager through a temporary MatchTicks component, and End
 * clears the manager's global pointer.
 */
#include "testing/HeadlessMatch.h"

#include "app/GameScenes.h"
#include "ball/Attribute.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "figure/PlayerManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/loading/RescLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModuleUI.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/hub/Instance.h"
#include "net/GameKeeper.h"
#include "presentation/Graphics.h"
#include "presentation/GraphicsReaders.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/ClubTeamInfo.h"

#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

// The text from `at` on starts with the pattern, '9' standing for any digit.
bool StartsWithDigits(std::string_view text, size_t at, std::string_view pattern) {
    // `at` must not exceed the text's size, because the unsigned subtraction would wrap; the
    // caller passes the end of a tag it has just found.
    if (text.size() - at < pattern.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = text[at + i];
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(c)) : c != pattern[i]) return false;
    }
    return true;
}

// The line without its clock stamps: the game log's running time ("[V][12.34567]") and the
// loaders' wall-clock time ("[LOAD.N] 00:01.234").
std::string WithoutClockStamps(const std::string& line) {
    std::string text = line;
    // For "[V][12.34567] x" the closing bracket is at 12, so ten characters go from index 3 and
    // "[V] x" remains. Brackets holding anything but digits, dots or minus signs are left alone.
    if (text.rfind("[V][", 0) == 0) {
        const size_t close = text.find(']', 4);
        if (close != std::string::npos &&
            text.find_first_not_of("-0123456789.", 4) == close)
            text.erase(3, close - 2);
    }
    for (const char* loader : {"[LOAD.N] ", "[LOAD.A] "}) {
        const size_t at = text.find(loader);
        // A missing tag carries npos through to the next test, which then leaves the text as it
        // is. Only the first occurrence of each tag is looked at.
        const size_t stamp = at == std::string::npos ? at : at + std::string_view(loader).size();
        if (stamp != std::string::npos && StartsWithDigits(text, stamp, "99:99.999 "))
            text.erase(stamp, std::string_view("99:99.999 ").size());
    }
    return text;
}

} // namespace

void MatchTicks::FixedUpdate() {
    if (gm) gm->FixedUpdate();
}

void MatchTicks::Update() {
    // Without a match the hook is skipped too, so a hook can count on gm being set.
    if (!gm) return;
    gm->Update();
    if (afterUpdate) afterUpdate();
}

void MatchTicks::LateUpdate() {
    if (!gm) return;
    gm->LateUpdate();
    if (afterLateUpdate) afterLateUpdate();
}

bool HeadlessMatch::PlaceSceneObjects() {
    // The ear the match scene's camera carries on the device: the match's sounds are heard.
    if (!engine::AudioListener::AnyEnabled()) engine::Object::Create("AudioListener")->AddComponent<engine::AudioListener>();
    // The ball object stands for the whole set: if it is found, nothing is built again, which
    // makes repeated calls harmless.
    if (engine::Object::Find("BaseBall")) return true;
    RegisterObjectTemplates();
    return static_cast<bool>(BuildGamePlaySceneObjects());
}

bool HeadlessMatch::LoadStadium(const std::string& scene) {
    // The readers and the scene's path are registered before the load is requested, since the load
    // looks the scene up by name.
    Attribute::RegisterReader();
    Vark::Models::Graphics::RegisterSceneReaders();
    engine::ObjectData::RegisterScene(scene, std::string("Scenes/") + scene);
    auto load = engine::Scenes::LoadAsync(scene, engine::LoadSceneMode::Additive);
    if (!load || !engine::Engine::RunUntil([&] { return load->IsDone(); }, 10)) return false;
    // A load can finish and still bring no objects, so the root count decides whether the stadium
    // was really read.
    if (engine::Scenes::GetSceneByName(scene).RootCount() > 0) {
        // As the match loader starts the stadium's lighting: its setters found, step 0 at once.
        Vark::Models::Graphics::Search();
        Vark::Models::Graphics::Change(0, 0, true);
        return true;
    }
    engine::Log::Error("stadium scene cannot be read: Scenes/" + scene);
    return false;
}

std::unique_ptr<Match::DataManager> HeadlessMatch::NewData(int awayClub, int homeClub) {
    auto data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch);
    data->setInfo->endInning = 9;
    data->setInfo->extendedInning = 12;
    data->teamMgr->AddTeam(ClubTeamInfo(awayClub, FieldType::Away, {.userCode = 11, .mine = true}));
    data->teamMgr->AddTeam(ClubTeamInfo(homeClub, FieldType::Home, {.userCode = 22}));
    // The global holds a bare pointer; the returned unique_ptr is the only owner and must outlive
    // the match.
    Match::Instance::dataMgr = data.get();
    return data;
}

void HeadlessMatch::SetTheField(Match::DataManager& data, int stadiumTID) {
    data.setInfo->stadiumTID = stadiumTID;
    for (auto* side : {data.teamMgr->awayTeam().get(), data.teamMgr->homeTeam().get()}) {
        // A club without a table row keeps the group and uniform ids it already has.
        if (const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID)) {
            side->teamGroupTID = club->teamGroupTID;
            side->teamUniformTID = club->teamUniform;
        }
    }
}

std::string HeadlessMatch::StadiumScene(int stadiumTID) {
    const auto* row = StadiumTBL::GetDicData().Find(stadiumTID);
    return row ? row->resource : std::string();
}

bool HeadlessMatch::Start(std::unique_ptr<Match::GameManager>& gm, Match::DataManager& data, Match::PlayModuleType type,
                          bool loaded, Match::dgOnGetModuleUI moduleUI) {
    PlaceSceneObjects();
    if (loaded) {
        // The figures' controllers carry the mechanics' state behaviours.
        Vark::Mechanism::RegisterStateBehaviourTypes();
        Match::Instance::rescLoader = std::make_shared<Match::RescLoader>();
    }
    // Any match still held in gm is destroyed by this assignment. After a false return gm may
    // still hold the new manager, which End releases.
    gm = std::make_unique<Match::GameManager>();
    Match::Instance::gameMgr = gm.get();
    // A refused set-up starts nothing.
    if (!gm->Initialize(&data, false)) return false;
    // The match ball is the mechanics hub's.
    if (!gm->ballMgr) gm->ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
    // A stadium or figures that cannot be built start nothing (the failed step has logged its line).
    if (loaded && (!Match::Instance::rescLoader->Loading() || Match::Instance::rescLoader->isFailed)) return false;
    // The factory is handed over before ChangeModule, so it is already in place when the module
    // changes.
    if (moduleUI && gm->gameModuleUI) gm->gameModuleUI->onGetModuleUI = std::move(moduleUI);
    gm->ChangeModule(type, true);
    gm->gameInfo->SetMainClient(gm->isLocalGame());
    return true;
}

bool HeadlessMatch::Begin(std::unique_ptr<Match::GameManager>& gm, Match::DataManager& data, uint64_t seed,
                          Match::PlayModuleType type) {
    // Nothing of an earlier match's keeper reaches this one.
    Match::GameKeeper::UnbindHooks();
    // Seeding comes before placement and set-up, so random draws made during loading follow the
    // seed as well as those made in play.
    engine::Random::InitState(seed);
    // Start ignores the result of its own placement call, so it is taken here; that later call
    // then finds the objects in place.
    const bool placed = PlaceSceneObjects();
    return Start(gm, data, type, true) && placed;
}

long HeadlessMatch::Play(Match::GameManager& gm, long maxFrames, const std::function<bool(long)>& afterFrame,
                         const std::function<void(MatchTicks&)>& hooks) {
    engine::Ref<engine::Object> host = engine::Object::Create("MatchTicks");
    engine::Ref<MatchTicks> ticks = host->AddComponent<MatchTicks>();
    ticks->gm = &gm;
    if (hooks) hooks(*ticks);
    engine::Engine::ResetStepPhase();
    Match::GameStateType last = Match::GameStateType::None;
    float inState = 0.0f;
    long frames = 0;
    for (; frames < maxFrames && gm.GetGameState() != Match::GameStateType::GameExit; ++frames) {
        engine::Engine::Frame();
        const Match::GameStateType now = gm.GetGameState();
        // The first frame in a state counts as zero. With deltas of 0.25 the panel's sixth frame
        // reaches 1.25 and triggers the touch; the fifth, at exactly 1.0, does not.
        inState = now == last ? inState + engine::Time::DeltaTime() : 0.0f;
        last = now;
        if (now == Match::GameStateType::PlayerCompare && inState > 1.0f)
            gm.SetGameState(Match::GameStateType::Ready2Hit, false);
        if (afterFrame && !afterFrame(frames)) break;
    }
    // The component holds a bare pointer to the match, so it must not go on ticking once the
    // caller has ended it.
    engine::Object::Destroy(host);
    return frames;
}

void HeadlessMatch::End(std::unique_ptr<Match::GameManager>& gm) {
    if (!gm) return;
    // The figures are gathered first because the player lists are reached through the manager,
    // which is gone by the time they are destroyed.
    std::vector<engine::Ref<engine::Object>> figures;
    if (gm->playerMgr)
        for (const auto* list : {&gm->playerMgr->listHomePlayer, &gm->playerMgr->listAwayPlayer})
            for (const PlayerHash& entry : *list)
                if (entry.go) figures.push_back(entry.go);
    gm->Destroy();
    // The global is cleared only if it still names this match, so ending an old one leaves a newer
    // one registered.
    if (Match::Instance::gameMgr == gm.get()) Match::Instance::gameMgr = nullptr;
    gm.reset();
    for (const engine::Ref<engine::Object>& figure : figures)
        if (figure) engine::Object::DestroyImmediate(figure);
}

std::string HeadlessMatch::LogFrom(size_t firstEntry, int firstFrame) {
    std::string log;
    const std::vector<engine::LogEntry>& entries = engine::Log::Entries();
    // An entry of frame 130 with firstFrame 100 is written as frame 30, followed by its level as a
    // number. A start index past the end gives an empty string.
    for (size_t i = firstEntry; i < entries.size(); ++i)
        log += engine::Format("{0} {1}{2} {3}\n", entries[i].frame - firstFrame, static_cast<int>(entries[i].level),
                              entries[i].suppressed ? " suppressed" : "", WithoutClockStamps(entries[i].text));
    return log;
}

} // namespace testing_support
