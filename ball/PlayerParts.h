#pragma once
// The part-id records of a card's appearance (a part id of 0 or less means no part; created
// empty; Copy takes every field of another record), and PlayerParts: a figure's built parts
// grouped by the role they belong to, and which of them a role shows.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "tables/partsType.h"

#include <array>
#include <memory>
#include <vector>

class PlayerBiped;
class PlayerPartsBuilder;
class PlayerPartsData;
class ResourceCacheManager;
class TeamPartsData;
class PlayerPartsCommon {
public:
    void Copy(const PlayerPartsCommon& src) { *this = src; }

    int face = 0;
    int goggle = 0;
    int underShirtHalfL = 0;
    int underShirtHalfR = 0;
    int beard = 0;
    int hair = 0;
    int neckless = 0;
    int spike = 0;
    int neck = 0;
    int handL = 0;
    int handR = 0;
    int sleeveL = 0;
    int sleeveR = 0;
};

class PlayerPartsBatter {
public:
    void Copy(const PlayerPartsBatter& src) { *this = src; }

    int batL = 0;
    int batR = 0;
    int armGuardL = 0;
    int armGuardR = 0;
    int elbowGuardL = 0;
    int elbowGuardR = 0;
    int footGuardL = 0;
    int footGuardR = 0;
    int batGloveL = 0;
    int batGloveR = 0;
};

class PlayerPartsRunner {
public:
    void Copy(const PlayerPartsRunner& src) { *this = src; }

    int runnerGloveL = 0;
    int runnerGloveR = 0;
};

class PlayerPartsDefense {
public:
    void Copy(const PlayerPartsDefense& src) { *this = src; }

    int pitcherGloveL = 0;
    int pitcherGloveR = 0;
    int fbGloveL = 0;
    int fbGloveR = 0;
    int infieldGloveL = 0;
    int infieldGloveR = 0;
    int outfieldGloveL = 0;
    int outfieldGloveR = 0;
};

class PlayerPartsCatcher {
public:
    void Copy(const PlayerPartsCatcher& src) { *this = src; }

    int catcherHelmet = 0;
    int catcherBody = 0;
    int catcherGuard = 0;
    int catcherGloveL = 0;
    int catcherGloveR = 0;
};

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
