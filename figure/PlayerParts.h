#pragma once
// PlayerParts: a figure's built parts grouped by the role they belong to, and which of them a
// role shows.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerPartsRecords.h"
#include "tables/partsType.h"

#include <array>
#include <memory>
#include <vector>

class PlayerBiped;
class PlayerPartsBuilder;
class PlayerPartsData;
class ResourceCacheManager;
class TeamPartsData;

ENGINE_ENUM(partsRole, (common, 0), (offense_common, 1), (batter, 2), (runner, 3), (defense_common, 4), (pitcher, 5),
            (fb, 6), (infielder, 7), (outfielder, 8), (catcher, 9), (total, 10))

// One built part of a figure.
struct PartsInfo {
    int TID = 0;
    partsType type = partsType::total;
    engine::Ref<engine::Object> parts;
};

class PlayerParts {
public:
    using PartsDic = engine::OrderedMap<partsRole, std::vector<PartsInfo>>;

    PlayerParts();
    ~PlayerParts();

    // Dresses the figure once (when empty), then shows the role's set.
    void Initialize(int playerTID, int cardTID, int uniformTID, bool isHomeTeam, bool isLeftHand, int role,
                    const engine::Ref<engine::Object>& figure, PlayerBiped* bones);
    // As Initialize with the tool's resource manager; uniform 0 means team parts row 1.
    void Initialize_Viewer(int playerTID, int cardTID, int uniformTID, bool isHomeTeam, bool isLeftHand, int role,
                           const engine::Ref<engine::Object>& figure, PlayerBiped* bones);
    void Apply(int playerTID, int cardTID, int teamPartsTID, const engine::Ref<engine::Object>& figure, PlayerBiped* bones);

    void SwitchPartsRole(int role, bool isLeftHand);
    void BatterEquip(bool isLeftHand);
    void RunnerEquip();
    void DefenserEquip(int role, bool isLeftHand);
    // The bat of the hand shown, the other hidden.
    void BatActive(bool isLeftHand);
    void BothHandEquip();
    void SwitchBatter2Runner();
    // Only for the catcher: active shows his set, inactive hides all but the spikes.
    void ExceptActiveParts_Camera(int role, bool isLeftHand, bool active);

    PartsInfo* FindParts(partsRole group, partsType kind);
    void ActiveParts(int partID, bool show);
    void ActiveParts(partsType kind, bool show);
    void ActiveParts(partsRole group, partsType kind, bool show);
    // Swaps the registered part of the kind for the variant.
    void Equip(partsType kind, const PartsInfo& variant);
    void SwitchPants(int index);
    void SwitchHelmet(int index);
    bool IsEquip(int partID) const;
    void ClearParts();
    const PartsDic& GetDicData() const { return dicParts; }

    static partsRole TransPosition2partsRole(int role);
    static void SetToolResourceCacheManager(ResourceCacheManager* mgr) { toolResourceMgr = mgr; }

    PartsDic dicParts;
    // Rows of their tables, or none.
    const PlayerPartsData* playerParts = nullptr;
    const TeamPartsData* teamParts = nullptr;
    std::array<PartsInfo, 2> var_helmet{};
    std::array<PartsInfo, 3> var_pants{};
    // The resource cache the parts came from, not owned.
    ResourceCacheManager* resourceMgr = nullptr;
    std::unique_ptr<PlayerPartsBuilder> partsBuilder;
    // The authoring tool's cache, not owned.
    static inline ResourceCacheManager* toolResourceMgr = nullptr;

private:
    void Dress(ResourceCacheManager* mgr, int playerTID, int cardTID, int uniformTID, bool isHomeTeam,
               const engine::Ref<engine::Object>& figure, PlayerBiped* bones, int defaultUniform);
    // Shows the first part of one kind and hides the first of the other.
    void ShowOneOf(partsType shown, partsType hidden);
};
