#pragma once
// PlayerPartsBuilder: dresses one figure from the card's appearance row and the uniform's team
// gear row: every part the figure can show in a match is built hidden under it and filed in the
// group of its kind; then the card's body scale is applied to the bones.
#include "figure/PlayerParts.h"

#include <array>
#include <string>

class PlayerBiped;
class PlayerData;
class ResourceCacheManager;

class PlayerPartsBuilder {
public:
    explicit PlayerPartsBuilder(ResourceCacheManager* mgr) : resourceMgr(mgr) {}

    // The group dictionary; empty when the card, appearance, gear row or scale set is missing.
    PlayerParts::PartsDic Apply(int playerTID, int cardTID, int teamPartsTID, const engine::Ref<engine::Object>& figure,
                                PlayerBiped* bones, std::array<PartsInfo, 2>& helmetVariants,
                                std::array<PartsInfo, 3>& pantsVariants);
    void Reset();
    // The built part, attached hidden (and filed with the register flag); none for an id below 1.
    engine::Ref<engine::Object> Equip(partsType kind, int partID, bool isRegister);
    // The card's id when 1 or more, else the gear row's.
    engine::Ref<engine::Object> Equip(partsType kind, int cardPartID, int teamPartID, bool isRegister);
    PartsInfo GetSwitchPartsInfo(partsType kind, int partID, bool isRegister);
    // False when the group already holds the id.
    bool AddHash(partsRole group, const PartsInfo& info);
    static partsRole TransPartType2PartsRole(partsType kind);
    engine::Ref<engine::Object> Apply_BodyD(int body, bool isRegister = false);
    engine::Ref<engine::Object> Apply_PantsD(int body, bool isRegister = false);

    // The match's resource cache, not owned; the rows below belong to their tables.
    ResourceCacheManager* resourceMgr = nullptr;
    const PlayerData* playerData = nullptr;
    const PlayerPartsData* playerParts = nullptr;
    const TeamPartsData* teamParts = nullptr;
    engine::Ref<engine::Object> targetModel;
    std::string backName;
    PlayerParts::PartsDic dicParts;

private:
    void ApplyPersonal();
    void ApplyTeam();
    void ApplyHands();
    void ApplyCap();
    void ApplyArms(int body);
    void ApplyHelmet(std::array<PartsInfo, 2>& helmetVariants);
    void ApplyPants(int body, std::array<PartsInfo, 3>& pantsVariants);
    int RaceItem(partsType kind, int body) const;
};
