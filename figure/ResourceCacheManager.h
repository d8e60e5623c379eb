#pragma once
// ResourceCacheManager: before a match starts, collects the part items both teams' figures use
// and loads their meshes, materials and textures, the shared player models, animator controllers,
// effect models and default pitcher motions into the resource tables (Vark::Models::Resource),
// one part item per load step. The figures are then built from the tables only. The tables are
// emptied when it initialises for a match and when it is destroyed.
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/PartsRescPathTBL.h"
#include "tables/partsType.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vark {
class RenderTextureBuilder;
}
namespace Match {
class GameManager;
class Team;
} // namespace Match

// Keys of the shared models, effect models and animator controllers.
ENGINE_ENUM(res_model, (player, 0), (judge_ch, 1), (judge, 2), (shadow, 3), (Max, 4))
ENGINE_ENUM(res_eff, (powder_B, 0), (powder_P, 1), (Max, 2))
ENGINE_ENUM(res_animator, (offense, 0), (defense, 1), (judge_ch, 2), (judge, 3), (directing, 4), (Max, 5))

// Default pitcher motions (animator controller names).
struct ResourcePathConfig {
    static constexpr const char* P_DefaultMotion_Over_R = "P_R";
    static constexpr const char* P_DefaultMotion_Over_L = "P_L";
    static constexpr const char* P_DefaultMotion_Side_R = "P11000001";
    static constexpr const char* P_DefaultMotion_Side_L = "P11000004";
    static constexpr const char* P_DefaultMotion_Under_R = "P11000002";
    static constexpr const char* P_DefaultMotion_Under_L = "P11000005";
    static constexpr const char* P_DefaultMotion_Foreigner_Over_R = "P11000006";
    static constexpr const char* P_DefaultMotion_Foreigner_Over_L = "P11000007";
};

class ResourceCacheManager {
public:
    ResourceCacheManager();
    ~ResourceCacheManager();
    ResourceCacheManager(const ResourceCacheManager&) = delete;
    ResourceCacheManager& operator=(const ResourceCacheManager&) = delete;

    // Clears the caches; in tool mode loads the fixed resources at once, else analyses both
    // sides, loads the shared models and registers the load steps.
    void Initialize(bool bTool);
    // Empties the item lists and the caches.
    void Destroy();

    static void SetGameManager(Match::GameManager* gm) { gameMgr = gm; }

    engine::Ref<engine::Template> FindSrcModel(res_model type) const;
    engine::Ref<engine::Template> FindSrcEff(res_eff type) const;
    // Roles 10 to 13 "offense", 14 "judge_ch", 15 to 17 "judge", 18 and 19 none, else "defense".
    engine::Ref<engine::RuntimeAnimatorController> FindSrcAnimator(E_PLAYER_POSITION role) const;
    engine::Ref<engine::RuntimeAnimatorController> FindSrcAnimator_Directing() const;
    // None for an empty name.
    engine::Ref<engine::RuntimeAnimatorController> FindSpecialMotion(const std::string& name) const;
    engine::Ref<engine::Template> FindMesh(const std::string& name) const;
    engine::Ref<engine::Asset> FindTexture(const std::string& name) const;
    // Adds a texture made at run time (rendered names and numbers) under the key; the table keeps it.
    void AddTexture(const std::string& key, std::unique_ptr<engine::Asset> texture);
    engine::Ref<engine::Material> FindSharedMaterial(const std::string& name) const;
    // A new copy of the cached material on every call; none when not cached.
    std::unique_ptr<engine::Material> FindMaterial(const std::string& name) const;
    // The first race item of the kind whose race value is the skin; -1 when none.
    int GetRaceTypeItem(partsType kind, int skin, bool isNormal) const;
    void AddUseListItem(int id, bool isRace, bool isForce, bool isNormal);

    void LoadResource_Animator(const std::string& subFolder, const std::string& name);
    void LoadResource_Material(const std::string& folder, const std::string& name);
    void LoadResource_Mesh(const std::string& folder, const std::string& name);
    bool LoadResource_Texture(const std::string& folder, const std::string& name, bool isLog);
    // Slot 1 the normal-map folder, else the side's team texture folder.
    std::string GetPath_Texture_Team(int side, int slot) const;
    // Slot 1 the normal-map folder, else the kind's player texture folder.
    static std::string GetPath_Texture(partsType kind, int slot);

    // Load steps; each is done at its first call.
    // The load step that stops the load, naming the file, when a figure template is missing or
    // could not be read.
    bool CheckPlayerModel() const;
    bool Initialize_RenderTexture();
    bool Initialize_NumberTexture();
    bool LoadPlayerForce();
    bool LoadPlayerResource();
    bool LoadStadiumResource() { return true; }
    bool InitializeStadium();
    // Loads one part item's meshes, materials and textures.
    void LoadItem(int id);

    const std::vector<int>& listUseItem() const { return useItems; }
    int loadIndex = 0;

    // The running match, not owned.
    static inline Match::GameManager* gameMgr = nullptr;
    // The name and number text renderers.
    engine::Ref<Vark::RenderTextureBuilder> renderTexMgr;
    engine::Ref<Vark::RenderTextureBuilder> numberTexMgr;
    bool isTool = false;
    bool isViewer = false;

    const std::string path_MeshFaceCommon = "Player/Mesh/Face/Common";
    const std::string path_MeshFaceSpecial = "Player/Mesh/Face/Special";
    const std::string path_MeshFaceReal = "Player/Mesh/Face/Real";
    const std::string path_MeshPlayerParts = "Player/Mesh/Player";
    const std::string path_MeshTeamParts = "Player/Mesh/Team";
    const std::string path_Material = "Player/Material";
    const std::string path_TextureRoot = "Player/Texture";
    const std::string path_Animator = "Player/Animator/PlayerSpecial";
    const std::string path_RenderTextureMgr = "RenderTexture";
    const std::string path_StadiumMesh = "Stadium/Mesh/";
    const std::string path_StadiumMaterial = "Stadium/Material";
    const std::string path_StadiumTexture = "Stadium/Texture/";

    std::vector<int> listRaceItemN;
    std::vector<int> listRaceItemB;
    std::vector<int> listForceItem;
    // Index 1 the home side, 0 the away side.
    std::array<int, 2> useTeamTID{};
    std::array<int, 2> useTeamStringTID{};

private:
    void AnalyseSide(Match::Team* team, int side);
    void RegisterTeamParts(int gearTID);
    void RegisterPlayerParts(int cardTID);
    void LoadPlayerModel();
    void LoadMaterialTextures(int itemID, const PartsMaterialData& row, partsType kind, const std::string& tag);
    static void ClearTables();
    bool LoadRenderTexture(const std::string& name, bool isName);

    std::vector<int> useItems;
    // Why a figure template could not be read, by model key.
    std::map<std::string, std::string> modelFaults;
};
