/*
 * Loads a match in steps and reports how far it has come. Enter checks the handed-over set-up and
 * has ApplyMatch queue the steps on a stepped loader; Execute then polls that loader and turns its
 * state into progress, isFailed or Exit. The stadium step is queued first, and the two match steps
 * that make textures, looks and module UIs come after Match::Instance::Initialize. The texture
 * steps write into the resource cache of the current game manager and do nothing without one. A
 * failure leaves isFailed set, after which Execute does no more.
 */
#include "gameplay/GameLoadScene.h"

#include "app/AssetManager.h"
#include "app/GameData.h"
#include "app/GameSetting.h"
#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "figure/ResourceCacheManager.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameResc.h"
#include "match/loading/RescAsyncLoader.h"
#include "match/loading/RescLoader.h"
#include "match/loading/SetInfo.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/PlayerBase.h"
#include "presentation/Graphics.h"
#include "presentation/RenderTextureBuilder.h"
#include "presentation/Resource.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamPartsTBL.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kTag = "[GameLoadScene]";
constexpr const char* kFontFolder = "Font/ImageFont";

// Null while there is no game manager, so callers test the result before use.
ResourceCacheManager* Cache() {
    Match::GameManager* gm = Match::Instance::gameMgr;
    return gm ? gm->resourceCacheMgr.get() : nullptr;
}

// A field type other than Home gets the away uniform.
int UniformOf(const Match::TeamInfo& team) {
    return team.fieldType == FieldType::Home ? team.homeUniformTID : team.awayUniformTID;
}

// The font of that name in the font table, loaded when missing (a failure logged); none for an
// empty name.
engine::Ref<engine::Font> LoadFont(const std::string& name) {
    if (name.empty()) return {};
    engine::Ref<engine::Font> font = Vark::Models::Resource::FontTable().Load<engine::Font>(name, kFontFolder, name, true);
    if (font && font->Name() != name) font->SetName(name);
    return font;
}

// Renders each text of the side's cards once under its key into the texture table.
template <class TextOf>
void RenderTextures(const Match::TeamInfo& team, const engine::Ref<Vark::RenderTextureBuilder>& builder,
                    const std::string& fontName, TextOf textOf) {
    // The caller's textOf fills text, key and scale for a card, or returns false to leave that
    // card out.
    ResourceCacheManager* cache = Cache();
    if (!cache || !builder) return;
    engine::Ref<engine::Font> font = LoadFont(fontName);
    for (const auto& card : team.players) {
        if (!card || !card->playerData) continue;
        std::string text;
        std::string key;
        float scale = 1.0f;
        if (!textOf(*card->playerData, text, key, scale)) continue;
        // The font name is part of the key, so the same text in two fonts gets two textures:
        // number 7 in a font named F is stored as "7F".
        key += fontName;
        // Players who share a key, also across the two teams, share the texture built first.
        if (cache->FindTexture(key)) continue;
        if (auto texture = builder->Build(text, engine::Vector3(scale, scale, scale), font))
            cache->AddTexture(key, std::move(texture));
    }
}

} // namespace

bool GameLoadScene::IsBuiltScene(const std::string& name) {
    for (int index = 0; index < engine::Scenes::BuildListCount(); ++index)
        if (engine::Scenes::NameOfBuildIndex(index) == name) return true;
    return false;
}

Match::DataManager* GameLoadScene::dataMgr() const { return Match::Instance::dataMgr; }

Match::RescLoader* GameLoadScene::loader() const { return Match::Instance::rescLoader.get(); }

// Values outside the three settings fall to the nearest end: -1 gives 100 and 5 gives 250.
int GameLoadScene::ShaderQualityOf(int quality) {
    if (quality <= 0) return 100;
    return quality == 1 ? 200 : 250;
}

// Runs opposite to the shader scale: the higher the setting, the lower the result, with 0 for
// anything from 2 up.
int GameLoadScene::LightQualityOf(int quality) {
    if (quality <= 0) return 2;
    return quality == 1 ? 1 : 0;
}

void GameLoadScene::Enter() {
    Vark::Log::Output(kTag, ">>> game load scene enter.................................................");
    Vark::Models::Graphics::SetShaderQuality(
        static_cast<Vark::Models::Graphics::shaderQuality>(ShaderQualityOf(GameSetting::quality)));
    // Has to come before the set-up is dereferenced below.
    if (!GameData::matchDataMgr) {
        isFailed = true;
        Vark::Log::Error(kTag, "no match set-up handed over: the match cannot be loaded");
        return;
    }
    // A local match without a play module would load and never start; a network ranking battle
    // gets its module from the match server's entry.
    const Match::DataManager& data = *GameData::matchDataMgr;
    // Both mode and sub-mode must fit; another ranking battle sub-mode still needs its module type
    // set here.
    const bool moduleByEntry = data.gameMode == Match::GameMode::RankingBattleMatch &&
                               data.gameSubMode == Match::GameSubMode::RankingBattle_Network;
    if (data.moduleType == Match::PlayModuleType::Max && !moduleByEntry) {
        isFailed = true;
        Vark::Log::Error(kTag, "no play module for {0}-{1}: the match cannot be loaded", data.gameMode, data.gameSubMode);
        return;
    }
    // A refused set-up or a failed load step has logged its own line.
    if (!ApplyMatch()) {
        isFailed = true;
        return;
    }
    // Sends a first progress value at once, without waiting for the next Execute.
    if (loader() && updateProgress) updateProgress(loader()->loadRatio());
}

// The order of the queue matters: the stadium goes in before Initialize, ahead of anything
// Initialize may add, and the match steps go in behind. The steps capture this, so the object has
// to live as long as the loader can run them.
bool GameLoadScene::ApplyMatch() {
    auto stepped = std::make_shared<Match::RescAsyncLoader>(scene);
    stepped->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Stadium, [this] { return LoadStadium(); }));
    // Passes a plain pointer, so GameData still owns the set-up. On refusal the match steps are
    // not queued and nothing starts loading.
    if (!Match::Instance::Initialize(GameData::matchDataMgr.get(), stepped, false)) return false;
    stepped->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, [this] { return LoadMatch01(); }));
    stepped->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, [this] { return LoadMatch02(); }));
    return Match::Instance::Loading();
}

void GameLoadScene::Execute() {
    if (isDone || isFailed) return;
    Match::RescLoader* steps = loader();
    // Failure is tested before completion, so a failed loader never leads to Exit from here.
    if (steps && steps->isFailed) {
        isFailed = true;
        return;
    }
    // Reported ahead of Exit, so the listener gets the final ratio before onLoadComplete.
    if (steps && updateProgress) updateProgress(steps->loadRatio());
    if (steps && steps->isDone) Exit();
}

void GameLoadScene::Exit() {
    if (isDone) return;
    // Set before the callback, so a call to Exit from inside onLoadComplete returns at once and
    // completion is signalled a single time.
    isDone = true;
    Vark::Log::Output(kTag, "<<< game load scene exit..................................................");
    if (onLoadComplete) onLoadComplete();
}

// A stopped load also goes through Exit, so onLoadComplete fires for it too unless loading had
// already ended.
void GameLoadScene::Break() {
    if (Match::RescLoader* steps = loader()) steps->Break();
    Exit();
}

// ---- load steps ----

bool GameLoadScene::LoadStadium() {
    // Returning false has two meanings: without RescLoader::Fail the scene is still loading and
    // the step has to be called again; after Fail the step has given up.
    Match::DataManager* data = dataMgr();
    // Without match data or set-up the id is 0, and a row is looked up for that id like for any
    // other.
    const int stadiumTID = data && data->setInfo ? data->setInfo->stadiumTID : 0;
    const StadiumData* row = StadiumTBL::GetDicData().Find(stadiumTID);
    const std::string name = row ? row->resource : "";
    // The match is not played on an empty field.
    if (!ao) {
        // These checks run only before the load is started, so an unknown stadium or a scene
        // outside the build list fails without a load operation being created.
        if (!row) {
            Match::RescLoader::Fail(engine::Format("{0} stadium({1}) has no scene to load", kTag, stadiumTID));
            return false;
        }
        if (!IsBuiltScene(name)) {
            Match::RescLoader::Fail(engine::Format("{0} stadium scene cannot be loaded: {1}", kTag, name));
            return false;
        }
        // Kept in a member so that later calls wait for this load instead of starting another.
        // Additive loading leaves the match scene in place.
        ao = engine::Scenes::LoadAsync(name, engine::LoadSceneMode::Additive);
    }
    if (!ao || !ao->IsDone()) return false;
    const engine::Scene stadium = engine::Scenes::GetSceneByName(name);
    // A finished operation is not enough: the scene must also be loaded and hold at least one root
    // object.
    if (!stadium.IsLoaded() || stadium.RootCount() == 0) {
        Match::RescLoader::Fail(engine::Format("{0} stadium scene cannot be read: {1}", kTag, name));
        return false;
    }
    // Only root objects are looked at, and the search is case-sensitive: CAMERA_1 is switched off,
    // Camera is not.
    for (const engine::Ref<engine::Object>& root : stadium.RootObjects())
        if (root && root->Name().find("CAMERA") != std::string::npos) root->SetActive(false);
    return true;
}

bool GameLoadScene::LoadMatch01() {
    Match::DataManager* data = dataMgr();
    std::shared_ptr<Match::TeamInfo> away = data && data->teamMgr ? data->teamMgr->awayTeam() : nullptr;
    std::shared_ptr<Match::TeamInfo> home = data && data->teamMgr ? data->teamMgr->homeTeam() : nullptr;
    // A missing team is skipped and does not fail the step, which finishes in one call.
    for (const auto& team : {away, home})
        if (team) SetTeamNameTexture(*team);
    for (const auto& team : {away, home})
        if (team) SetTeamNumTexture(*team);
    SetPostProcessing();
    SetModelLooks();
    return true;
}

bool GameLoadScene::LoadMatch02() {
    // The module UIs hang on the scene's UI root; without one they reach only their own screens.
    engine::Ref<GamePlaySceneUI> root;
    if (auto owner = engine::Ref<GamePlayScene>::Cast(scene)) root = owner->sceneUI();
    // The lambda holds its own copy of root, which is empty when the scene is not a GamePlayScene.
    Match::Instance::LoadMatch01([root](Match::PlayModuleType type) { return GamePlaySceneUI::CreateModuleUI(type, root); });
    return true;
}

void GameLoadScene::SetTeamNameTexture(const Match::TeamInfo& team) {
    ResourceCacheManager* cache = Cache();
    const TeamPartsData* gear = TeamPartsTBL::GetData(UniformOf(team));
    if (!cache || !gear) return;
    RenderTextures(team, cache->renderTexMgr, gear->nameFont,
                   [](const PlayerData& card, std::string& text, std::string& key, float& scale) {
                       // The unconverted back name is the key while the converted one is drawn, so
                       // a lookup has to use the stored name followed by the font name. Cards
                       // without a back name get no texture.
                       key = card.uniformBackName();
                       if (key.empty()) return false;
                       text = UIUtil::ConvertName(key);
                       scale = Vark::RenderTextureBuilder::ScaleOf(text);
                       return true;
                   });
}

void GameLoadScene::SetTeamNumTexture(const Match::TeamInfo& team) {
    ResourceCacheManager* cache = Cache();
    const TeamPartsData* gear = TeamPartsTBL::GetData(UniformOf(team));
    if (!cache || !gear) return;
    RenderTextures(team, cache->numberTexMgr, gear->backNumberFont,
                   [](const PlayerData& card, std::string& text, std::string& key, float& scale) {
                       // Text and key are the same here, and the scale is fixed because it is not
                       // derived from the text as it is for names.
                       text = key = std::to_string(card.backNO);
                       scale = 1.0f;
                       return true;
                   });
}

// Reaches the volumes that exist at the time of the call, which is why it belongs in a step queued
// behind the stadium. An effect the profile does not have is left out.
void GameLoadScene::SetPostProcessing() {
    for (const engine::Ref<engine::PostProcessVolume>& volume : engine::Object::FindAllOfType<engine::PostProcessVolume>()) {
        if (!volume || !volume->profile) continue;
        if (auto bloom = volume->profile->GetSetting<engine::Bloom>()) bloom->active = GameSetting::isBLOOM;
        if (auto grading = volume->profile->GetSetting<engine::ColorGrading>()) grading->active = GameSetting::isLUT;
        if (auto dof = volume->profile->GetSetting<engine::DepthOfField>()) dof->active = GameSetting::isDOF;
    }
}

void GameLoadScene::SetModelLooks() {
    Vark::Models::Graphics::SetQuality(LightQualityOf(GameSetting::quality));
    Vark::Models::Graphics::SetWeather(0);
    Vark::Models::Graphics::Search();
    Vark::Models::Graphics::Change(0, 0.0f, true);
    // Comes last, once quality and weather have been applied.
    if (Match::GameManager* gm = Match::Instance::gameMgr) gm->RefreshPlayerShadow();
}
