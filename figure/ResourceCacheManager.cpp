/*
 * Works out which parts both teams of a match can wear, loads their meshes, materials, textures
 * and animators into the shared resource tables, and looks them up there by name. Initialize
 * empties the tables, collects part ids from the gear and card rows, loads the figure templates at
 * once and queues the rest as steps for RescLoader. Those steps share a cursor, loadIndex, and
 * take one collected part each. Tool mode skips the analysis and the queue and runs only the
 * general loads directly. The Find methods only read the tables, so they return something only
 * after the matching load has run.
 */
#include "figure/ResourceCacheManager.h"

#include "app/AssetManager.h"
#include "app/Log.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "match/game/GameManager.h"
#include "match/loading/RescLoader.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "presentation/RenderTextureBuilder.h"
#include "presentation/Resource.h"
#include "presentation/StadiumManager.h"
#include "presentation/TextureImage.h"
#include "tables/PartsItemTBL.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamPartsTBL.h"
#include "tables/UniformListTBL.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Resource = Vark::Models::Resource;

namespace {

constexpr const char* kCacheTag = "[M.RESC][CACHE]";
constexpr const char* kModelFolder = "Player/Model";
// The figure templates every drawn match builds its figures from.
constexpr std::pair<res_model, const char*> kPlayerModels[] = {{res_model::player, "PlayerCommon"},
                                                               {res_model::judge_ch, "Judgment_A_01_H"},
                                                               {res_model::judge, "Judgment_B_01_H"},
                                                               {res_model::shadow, "PlayerShadow"}};
// These two names serve twice: as the templates to load, and as markers inside texture names that
// LoadMaterialTextures leaves out because no file is to be loaded for them.
constexpr const char* kRenderTextureName = "Nam01RTTX256";
constexpr const char* kRenderTextureNumber = "Num01RTTX256";
// Team texture folders are named by the club's short name in English, whatever the user reads.
constexpr int kTeamFolderLanguage = 1;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Keeps the order of first insertion, which GetRaceTypeItem relies on when several ids match.
void AddOnce(std::vector<int>& list, int id) {
    if (!Contains(list, id)) list.push_back(id);
}

// The kind a material row's textures are looked up with: the second material of pants is the
// socks', that of a fielding or catcher glove the bare hand's.
partsType TextureKind(partsType kind, int materialIndex) {
    // For example, material 2 of glove_infield_L is looked up as hand_L, while material 1 of the
    // same glove keeps its own kind.
    if (materialIndex != 2) return kind;
    switch (kind) {
    case partsType::pants: return partsType::socks;
    case partsType::glove_pitcher_L:
    case partsType::glove_1stbase_L:
    case partsType::glove_infield_L:
    case partsType::glove_outfield_L:
    case partsType::catcher_glove_L: return partsType::hand_L;
    case partsType::glove_pitcher_R:
    case partsType::glove_1stbase_R:
    case partsType::glove_infield_R:
    case partsType::glove_outfield_R:
    case partsType::catcher_glove_R: return partsType::hand_R;
    default: return kind;
    }
}

// The position counts from 0 within a row's texture list; position 0 and those from 3 on are plain
// textures.
PartsRescType TextureType(size_t position) {
    if (position == 1) return PartsRescType::Normal;
    if (position == 2) return PartsRescType::Decal;
    return PartsRescType::Texture;
}

} // namespace

ResourceCacheManager::ResourceCacheManager() = default;

ResourceCacheManager::~ResourceCacheManager() { ClearTables(); }

// The tables are reached through cacheMgr() and are not members, so clearing them also empties
// them for other code that looks assets up there.
void ResourceCacheManager::ClearTables() {
    // Walks the enumerators by number, so the cache types must run without gaps from 0 up to Max.
    for (int type = 0; type < static_cast<int>(Resource::CacheType::Max); ++type)
        Resource::cacheMgr()[static_cast<Resource::CacheType>(type)].Clear();
}

void ResourceCacheManager::Initialize(bool bTool) {
    // Emptied before anything is loaded, since the analysis below already puts textures and
    // animators into the tables.
    ClearTables();
    isTool = isViewer = bTool;
    useItems.clear();
    listRaceItemN.clear();
    listRaceItemB.clear();
    listForceItem.clear();
    useTeamTID = {};
    useTeamStringTID = {};
    loadIndex = 0;
    // Tool mode has no teams to analyse: useItems stays empty and the figure templates are not
    // loaded here.
    if (isTool) {
        LoadPlayerForce();
        Initialize_RenderTexture();
        Initialize_NumberTexture();
        return;
    }
    // Has to run before the steps are queued, because the length of useItems decides how many part
    // steps there are. Side 1 is home and side 0 is away, and both index the team arrays.
    if (gameMgr) {
        AnalyseSide(gameMgr->homeTeam.get(), 1);
        AnalyseSide(gameMgr->awayTeam.get(), 0);
    }
    // Loads right away but only notes failures; the first queued step, CheckPlayerModel, reports
    // them through the loader.
    LoadPlayerModel();

    // The queued steps capture this, so the manager must stay alive until the loader has run them.
    Match::RescLoader::ADD(Match::RescType::Player, [this] { return CheckPlayerModel(); });
    Match::RescLoader::ADD(Match::RescType::Player, [this] { return Initialize_RenderTexture(); });
    Match::RescLoader::ADD(Match::RescType::Player, [this] { return Initialize_NumberTexture(); });
    Match::RescLoader::ADD(Match::RescType::Player, [this] { return LoadPlayerForce(); });
    // One step for each part spreads the work over the loading. The step carries no index: with
    // 120 parts, 120 equal steps are queued and loadIndex moves from 0 to 120 as they run.
    for (size_t i = 0; i < useItems.size(); ++i)
        Match::RescLoader::ADD(Match::RescType::Player, [this] { return LoadPlayerResource(); });
    Match::RescLoader::ADD(Match::RescType::Stadium, [this] { return LoadStadiumResource(); });
    Match::RescLoader::ADD(Match::RescType::Stadium, [this] { return InitializeStadium(); });
}

// The team ids stay as they were until the next Initialize, which resets them.
void ResourceCacheManager::Destroy() {
    useItems.clear();
    listRaceItemN.clear();
    listRaceItemB.clear();
    listForceItem.clear();
    ClearTables();
    loadIndex = 0;
}

// ---- analysis ----

void ResourceCacheManager::AnalyseSide(Match::Team* team, int side) {
    if (!team || !team->teamInfo) return;
    Match::TeamInfo& info = *team->teamInfo;
    const bool home = side == 1;
    // A side without its own gear row (id 0) takes its club set's.
    const int ownGear = home ? info.homeUniformTID : info.awayUniformTID;
    const TeamPartsData* gear = ownGear > 0 ? TeamPartsTBL::GetData(ownGear) : nullptr;
    if (!gear) {
        if (const UniformListData* set = UniformListTBL::GetData(info.teamUniformTID)) {
            // Both ids are written back into the team info, not just this side's, so later readers
            // of it find the club set's gear.
            info.homeUniformTID = set->homeTID;
            info.awayUniformTID = set->awayTID;
            gear = TeamPartsTBL::GetData(home ? info.homeUniformTID : info.awayUniformTID);
        }
    }
    if (!gear) return;
    // Stored before the dugout texture is loaded below, as GetPath_Texture_Team builds its folder
    // from this id.
    useTeamTID[static_cast<size_t>(side)] = gear->TID;
    const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(info.teamGroupTID);
    // The list row's uniform value names the group in older data; the club's own group otherwise.
    const TeamGroupData* group = club ? TeamGroupTBL::GetData().Find(club->teamUniform) : nullptr;
    if (!group && club) group = club->teamGroupData();
    if (!group) return;
    // A string id, not the name itself; LoadMaterialTextures turns it into the folder name.
    useTeamStringTID[static_cast<size_t>(side)] = group->teamNameShortNo;

    RegisterTeamParts(gear->TID);
    // A player in both lists, or a part worn by several players, does no harm: AddUseListItem
    // drops ids it already has.
    for (const Match::Team::PlayerArray* list : {&team->batters, &team->pitchers})
        for (const auto& player : *list)
            if (player) RegisterPlayerParts(player->cardTID());

    // Loaded at once rather than queued. BuildStadium_Team can later find it in the texture table
    // by its name.
    LoadResource_Texture(GetPath_Texture_Team(side, 0), gear->res_dugout, true);
}

// Registers what the gear row offers for every role and uniform set, without asking which ones the
// match will use.
void ResourceCacheManager::RegisterTeamParts(int gearTID) {
    const TeamPartsData* gear = TeamPartsTBL::GetData(gearTID);
    if (!gear) return;
    auto add = [this](int id) { AddUseListItem(id, false, false, true); };
    // Undershirts come in one variant for each of four bodies. All four are taken, since the
    // players' bodies are not looked at here.
    for (size_t body = 0; body < 4; ++body) {
        add(gear->common.undershirtL[body]);
        add(gear->common.undershirtR[body]);
        add(gear->common.undershirtHalfL[body]);
        add(gear->common.undershirtHalfR[body]);
    }
    add(gear->common.spike);
    const TeamPartsBatter& b = gear->batter;
    for (int id : {b.helmetNormalL, b.helmetNormalR, b.helmetBoth, b.helmetGuardL, b.helmetGuardR, b.batL, b.batR}) add(id);
    const TeamPartsDefense& d = gear->defense;
    for (int id : {d.capNormal, d.capSnapback, d.pitcherGloveL, d.pitcherGloveR, d.fbGloveL, d.fbGloveR, d.infieldGloveL,
                   d.infieldGloveR, d.outfieldGloveL, d.outfieldGloveR})
        add(id);
    const TeamPartsCatcher& c = gear->catcher;
    for (int id : {c.catcherHelmet, c.catcherBody, c.catcherGuard, c.catcherGloveL, c.catcherGloveR}) add(id);
    for (const TeamPartsUniform& u : gear->uniform)
        for (int id : {u.upperBody, u.lowerNormal, u.lowerSocks, u.lowerGuardL, u.lowerGuardR}) add(id);
}

// Adds the card's own parts next to the team's. Ids below 1 need no check here because
// AddUseListItem ignores them.
void ResourceCacheManager::RegisterPlayerParts(int cardTID) {
    const PlayerPartsData* row = PlayerPartsTBL::GetData(cardTID);
    if (!row) return;
    auto add = [this](int id) { AddUseListItem(id, false, false, true); };
    const PlayerPartsCommon& c = row->common;
    for (int id : {c.face, c.goggle, c.handL, c.handR, c.sleeveL, c.sleeveR, c.underShirtHalfL, c.underShirtHalfR, c.beard,
                   c.hair, c.neckless, c.spike, c.neck})
        add(id);
    const PlayerPartsBatter& b = row->batter;
    for (int id : {b.batL, b.batR, b.armGuardL, b.armGuardR, b.elbowGuardL, b.elbowGuardR, b.footGuardL, b.footGuardR,
                   b.batGloveL, b.batGloveR})
        add(id);
    add(row->runner.runnerGloveL);
    add(row->runner.runnerGloveR);
    const PlayerPartsDefense& d = row->defense;
    for (int id : {d.pitcherGloveL, d.pitcherGloveR, d.fbGloveL, d.fbGloveR, d.infieldGloveL, d.infieldGloveR,
                   d.outfieldGloveL, d.outfieldGloveR})
        add(id);
    const PlayerPartsCatcher& k = row->catcher;
    for (int id : {k.catcherHelmet, k.catcherBody, k.catcherGuard, k.catcherGloveL, k.catcherGloveR}) add(id);
    // The card's special animator is loaded directly, not through the part list; an empty name
    // loads nothing.
    LoadResource_Animator(row->specialMotionPath, row->specialMotion);
}

// The flags count only the first time an id arrives. If id 501 comes first without flags and later
// with isRace, the second call returns at once and the race lists do not get it. isNormal has an
// effect only together with isRace.
void ResourceCacheManager::AddUseListItem(int id, bool isRace, bool isForce, bool isNormal) {
    if (id < 1 || Contains(useItems, id)) return;
    useItems.push_back(id);
    if (isRace) AddOnce(isNormal ? listRaceItemN : listRaceItemB, id);
    if (isForce) AddOnce(listForceItem, id);
}

// The first registered id of the wanted kind and skin wins. The -1 for no match lies below 1, the
// limit under which AddUseListItem ignores an id.
int ResourceCacheManager::GetRaceTypeItem(partsType kind, int skin, bool isNormal) const {
    for (int id : isNormal ? listRaceItemN : listRaceItemB) {
        const PartsItemData* row = PartsItemTBL::GetDicData().Find(id);
        if (row && row->type == static_cast<int>(kind) && row->racevalue == skin) return id;
    }
    return -1;
}

// ---- caches ----

void ResourceCacheManager::LoadPlayerModel() {
    // Faults belong to a single load; old ones would otherwise be given as the reason for a new
    // failure.
    modelFaults.clear();
    for (const auto& [key, file] : kPlayerModels) {
        // Caught for each template, so that one that fails does not keep the others from loading.
        try {
            // Stored under the enumerator's name, the key FindSrcModel asks for; the file name
            // only says which asset to load.
            Resource::ModelTable().Load<engine::Template>(engine::EnumName(key), kModelFolder, file, false);
        } catch (const std::exception& error) {
            const engine::Failure failure = engine::FailureOf(error);
            modelFaults[engine::EnumName(key)] =
                failure.site.empty() ? failure.message : failure.message + " (in " + failure.site + ")";
        }
    }
}

// Asks the table itself, not the list of faults, and stops at the first template that is absent.
// "not found" is the reason when the load left nothing behind but threw no exception.
bool ResourceCacheManager::CheckPlayerModel() const {
    for (const auto& [key, file] : kPlayerModels) {
        if (FindSrcModel(key)) continue;
        const auto fault = modelFaults.find(engine::EnumName(key));
        const std::string reason = fault == modelFaults.end() ? "not found" : fault->second;
        Match::RescLoader::Fail(
            engine::Format("{0} figure template cannot be loaded: {1}/{2}: {3}", kCacheTag, kModelFolder, file, reason));
        return false;
    }
    return true;
}

// Loads what is needed whatever the teams wear, so tool mode and a match share it. BuildShadow
// looks up M_ShadowMesh by this very name.
bool ResourceCacheManager::LoadPlayerForce() {
    LoadResource_Material(path_Material, "M_ShadowMesh");
    for (const char* motion : {ResourcePathConfig::P_DefaultMotion_Foreigner_Over_R,
                               ResourcePathConfig::P_DefaultMotion_Foreigner_Over_L, ResourcePathConfig::P_DefaultMotion_Over_L,
                               ResourcePathConfig::P_DefaultMotion_Over_R, ResourcePathConfig::P_DefaultMotion_Side_L,
                               ResourcePathConfig::P_DefaultMotion_Side_R, ResourcePathConfig::P_DefaultMotion_Under_L,
                               ResourcePathConfig::P_DefaultMotion_Under_R})
        LoadResource_Animator("Common", motion);
    const std::tuple<res_animator, const char*, const char*> controllers[] = {
        {res_animator::offense, "Player/Animator/PlayerCommon/Offense", "Animator_OFF"},
        {res_animator::defense, "Player/Animator/PlayerCommon/Defence", "Animator_DEF"},
        {res_animator::judge, "Player/Animator/PlayerCommon/Judge", "Animator_Judge"},
        {res_animator::judge_ch, "Player/Animator/PlayerCommon/Judge", "Animator_Judge_CH"},
        {res_animator::directing, "Player/Animator/Directing", "Animator_DIRECTING"}};
    // Keyed by enumerator name, as FindSrcAnimator and FindSrcAnimator_Directing expect; the two
    // judge controllers share a folder and differ only in file and key.
    for (const auto& [key, folder, file] : controllers)
        Resource::AnimationTable().Load<engine::RuntimeAnimatorController>(engine::EnumName(key), folder, file, true);
    // The effects sit in the model table beside the figures, where FindSrcEff looks for them.
    Resource::ModelTable().Load<engine::Template>(engine::EnumName(res_eff::powder_B), kModelFolder, "Eff_BallPowder_Batter", true);
    Resource::ModelTable().Load<engine::Template>(engine::EnumName(res_eff::powder_P), kModelFolder, "Eff_BallPowder_Pitcher", true);
    return true;
}

// The name alone is the key, matching FindSpecialMotion; the subfolder only tells where to load
// from.
void ResourceCacheManager::LoadResource_Animator(const std::string& subFolder, const std::string& name) {
    if (name.empty()) return;
    Resource::AnimationTable().Load<engine::RuntimeAnimatorController>(name, path_Animator + "/" + subFolder, name, true);
}

void ResourceCacheManager::LoadResource_Material(const std::string& folder, const std::string& name) {
    Resource::MaterialTable().Load<engine::Material>(folder, name, true);
}

// The mesh's tree is read here, in the loading steps, not when the first figure wears it mid-match.
void ResourceCacheManager::LoadResource_Mesh(const std::string& folder, const std::string& name) {
    if (engine::Ref<engine::Template> mesh = Resource::ModelTable().Load<engine::Template>(folder, name, true))
        mesh->Prototype();
}

bool ResourceCacheManager::LoadResource_Texture(const std::string& folder, const std::string& name, bool isLog) {
    // Must be read before the load, which puts the name into the table. It limits the image check
    // to the first load of a texture, though many parts may ask for it.
    const bool cached = Resource::TextureTable().ContainsKey(name);
    if (!Resource::TextureTable().Load<engine::Texture2D>(folder, name, isLog)) return false;
    if (!cached) Vark::TextureImage::Check(folder + "/" + name);
    return true;
}

engine::Ref<engine::Template> ResourceCacheManager::FindSrcModel(res_model type) const {
    return Resource::ModelTable().Find<engine::Template>(engine::EnumName(type));
}

engine::Ref<engine::Template> ResourceCacheManager::FindSrcEff(res_eff type) const {
    return Resource::ModelTable().Find<engine::Template>(engine::EnumName(type));
}

// Values 10 to 13 get the offense controller. The home judge is tested before the judge range, so
// it gets its own controller even if its value lies in 15 to 17. Apart from it, 18 and 19 have
// none, and whatever is left keeps defense.
engine::Ref<engine::RuntimeAnimatorController> ResourceCacheManager::FindSrcAnimator(E_PLAYER_POSITION role) const {
    const int value = static_cast<int>(role);
    res_animator key = res_animator::defense;
    if (value >= 10 && value <= 13) key = res_animator::offense;
    else if (role == E_PLAYER_POSITION::ePP_JUDGE_H) key = res_animator::judge_ch;
    else if (value >= 15 && value <= 17) key = res_animator::judge;
    else if (value == 18 || value == 19) return {};
    return Resource::AnimationTable().Find<engine::RuntimeAnimatorController>(engine::EnumName(key));
}

engine::Ref<engine::RuntimeAnimatorController> ResourceCacheManager::FindSrcAnimator_Directing() const {
    return Resource::AnimationTable().Find<engine::RuntimeAnimatorController>(engine::EnumName(res_animator::directing));
}

engine::Ref<engine::RuntimeAnimatorController> ResourceCacheManager::FindSpecialMotion(const std::string& name) const {
    // A card without a special motion has an empty name, which gives none without asking the
    // table.
    if (name.empty()) return {};
    return Resource::AnimationTable().Find<engine::RuntimeAnimatorController>(name);
}

engine::Ref<engine::Template> ResourceCacheManager::FindMesh(const std::string& name) const {
    return Resource::ModelTable().Find<engine::Template>(name);
}

engine::Ref<engine::Asset> ResourceCacheManager::FindTexture(const std::string& name) const {
    return Resource::TextureTable().Find<engine::Asset>(name);
}

// Ownership passes to the table; afterwards the texture is found through FindTexture under this
// key.
void ResourceCacheManager::AddTexture(const std::string& key, std::unique_ptr<engine::Asset> texture) {
    Resource::TextureTable().Add(key, std::move(texture), false);
}

// Returns the cached material itself, so a change to it shows on everything that shares it. Use
// FindMaterial for one that will be altered.
engine::Ref<engine::Material> ResourceCacheManager::FindSharedMaterial(const std::string& name) const {
    return Resource::MaterialTable().Find<engine::Material>(name);
}

// Returns a clone that the caller owns, leaving the cached material as it was.
std::unique_ptr<engine::Material> ResourceCacheManager::FindMaterial(const std::string& name) const {
    return Resource::MaterialTable().Clone<engine::Material>(name);
}

std::string ResourceCacheManager::GetPath_Texture_Team(int side, int slot) const {
    if (slot == 1) return path_TextureRoot + "/Normal";
    // A side outside 0 and 1 gives folder 0 instead of reading past the array. For side 1 with
    // gear id 1203 the path ends in "/Team/1203".
    const int tid = side >= 0 && side < 2 ? useTeamTID[static_cast<size_t>(side)] : 0;
    return engine::Format("{0}/Team/{1}", path_TextureRoot, tid);
}

std::string ResourceCacheManager::GetPath_Texture(partsType kind, int slot) {
    // Slot 1, the normal map, lies in one folder common to all kinds; other slots lie in a folder
    // named after the kind's enumerator.
    if (slot == 1) return "Player/Texture/Normal";
    return "Player/Texture/Player/" + engine::EnumName(kind);
}

// ---- load steps ----

bool ResourceCacheManager::LoadRenderTexture(const std::string& name, bool isName) {
    Vark::RenderTextureBuilder::RegisterTemplates();
    engine::Ref<engine::Template> source = engine::Resources::Load<engine::Template>(path_RenderTextureMgr + "/" + name);
    // A missing template is logged, but the step still returns true, so loading goes on without
    // the rendered name or number.
    if (!source) {
        Vark::Log::Error(kCacheTag, isName ? "[RenderTexture : NAME] {0}/{1} is missing" : "[RenderTexture : NO.] {0}/{1} is missing",
                         path_RenderTextureMgr, name);
        return true;
    }
    engine::Ref<engine::Object> clone = engine::Instantiate(source);
    if (!clone) return true;
    // The clone is kept only for its builder component, so it is switched off to stay out of the
    // scene's drawing and updates.
    clone->SetActive(false);
    (isName ? renderTexMgr : numberTexMgr) = clone->GetComponent<Vark::RenderTextureBuilder>();
    return true;
}

bool ResourceCacheManager::Initialize_RenderTexture() { return LoadRenderTexture(kRenderTextureName, true); }

bool ResourceCacheManager::Initialize_NumberTexture() { return LoadRenderTexture(kRenderTextureNumber, false); }

bool ResourceCacheManager::LoadPlayerResource() {
    // Takes the next part and moves the cursor on. The bound check makes a step beyond the last
    // part do nothing.
    if (loadIndex < static_cast<int>(useItems.size())) LoadItem(useItems[static_cast<size_t>(loadIndex++)]);
    return true;
}

bool ResourceCacheManager::InitializeStadium() {
    // The stadium is set up only in a match that has a stadium manager; otherwise the step passes
    // without doing anything.
    if (!isTool && gameMgr && gameMgr->stadiumMgr) gameMgr->stadiumMgr->Initialize(false);
    return true;
}

// Loads the assets of each material row of one part. An id without an item row is passed over
// silently, one without material rows is logged.
void ResourceCacheManager::LoadItem(int id) {
    const PartsItemData* found = PartsItemTBL::GetDicData().Find(id);
    if (!found) return;
    const PartsItemData& item = *found;
    std::vector<PartsMaterialData>* rows = nullptr;
    if (!PartsMaterialTBL::GetData(id, rows) || !rows) {
        Vark::Log::Output(kCacheTag, "<color=magenta>[Parts] Item Material is Null! - {0}/{1}</color>", id, item.name);
        return;
    }
    const auto kind = static_cast<partsType>(item.type);
    for (const PartsMaterialData& row : *rows) {
        // A dash in a row is only reported here; the loads below still run for that row.
        if (row.mesh == "-") Vark::Log::Output(kCacheTag, "<color=magenta>[Mesh] {0}/{1}</color>", row.TID, row.name);
        if (row.material == "-")
            Vark::Log::Output(kCacheTag, "<color=magenta>[Material] {0}/{1}</color>", row.TID, row.name);
        // A path rule for this kind and resource tag picks the folder; without one the default
        // mesh or material folder is used. Both use the part's own kind, as only textures are
        // redirected by TextureKind.
        const PartsRescPathData* meshRule = PartsRescPathTBL::GetData(PartsRescType::Mesh, kind, item.resource);
        const PartsRescPathData* materialRule = PartsRescPathTBL::GetData(PartsRescType::Material, kind, item.resource);
        LoadResource_Mesh(meshRule ? meshRule->GetRescPath(kind, "") : path_MeshPlayerParts, row.mesh);
        LoadResource_Material(materialRule ? materialRule->GetRescPath(kind, "") : path_Material, row.material);
        LoadMaterialTextures(id, row, kind, item.resource);
    }
}

void ResourceCacheManager::LoadMaterialTextures(int itemID, const PartsMaterialData& row, partsType kind,
                                                const std::string& tag) {
    for (size_t i = 0; i < row.textures.size(); ++i) {
        const std::string& name = row.textures[i];
        // Empty slots have nothing to load, and names containing either render texture marker
        // stand for the printed name or number. The search is for a part of the name, so a name
        // with something added to the marker is skipped too.
        if (name.empty() || name.find(kRenderTextureName) != std::string::npos ||
            name.find(kRenderTextureNumber) != std::string::npos)
            continue;
        // The rule is chosen by the redirected kind, so the second material of pants uses the
        // socks' rule, but the paths below are formed with the part's own kind.
        const PartsRescPathData* rule = PartsRescPathTBL::GetData(TextureType(i), TextureKind(kind, row.materialIndex), tag);
        if (!rule) continue;
        // The part list does not record which side wears a part, so a team texture is tried in the
        // home folder first and then in the away folder. A miss at home is expected for away parts
        // and therefore not logged; only a miss in both is. A name present in both folders is
        // taken from home.
        if (rule->isTeamCheck || rule->isReplaceTeamCode()) {
            const std::string homePath = rule->GetRescPath(kind, Manage::Utility::GetString(useTeamStringTID[1], kTeamFolderLanguage));
            if (LoadResource_Texture(homePath, name, false)) continue;
            const std::string awayPath = rule->GetRescPath(kind, Manage::Utility::GetString(useTeamStringTID[0], kTeamFolderLanguage));
            if (!LoadResource_Texture(awayPath, name, true))
                Vark::Log::Output(kCacheTag, "<color=magenta>[Texture] Team - {0}/{1}/{2}</color>", itemID, awayPath, name);
            continue;
        }
        // Textures that do not depend on a team are loaded with an empty team code.
        const std::string path = rule->GetRescPath(kind, "");
        if (!LoadResource_Texture(path, name, true))
            Vark::Log::Output(kCacheTag, "<color=magenta>[Texture] Player - {0}/{1}/{2}</color>", itemID, path, name);
    }
}
