/*
 * Builds the parts of one player card on a figure and returns them grouped by role. Apply loads
 * the table rows and the body type, then runs the steps for personal, team and body-dependent
 * gear. Each step chooses part ids and passes them to Equip, which builds the part, attaches it
 * hidden and registers it. The steps read the row pointers without testing them, so they rely on
 * the checks in Apply. Their order sets the order within each group's list, where lookups by kind
 * take the first match.
 */
#include "figure/PlayerPartsBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "figure/PlayerBiped.h"
#include "figure/ResourceBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerScaleTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamPartsTBL.h"

using Part = partsType;

PlayerParts::PartsDic PlayerPartsBuilder::Apply(int playerTID, int cardTID, int teamPartsTID,
                                                const engine::Ref<engine::Object>& figure, PlayerBiped* bones,
                                                std::array<PartsInfo, 2>& helmetVariants,
                                                std::array<PartsInfo, 3>& pantsVariants) {
    // One builder can serve several calls, so rows, name and records of the previous figure are
    // dropped first. An early return below therefore hands back an empty set.
    Reset();
    playerData = PlayerTBL::GetData(cardTID);
    playerParts = PlayerPartsTBL::GetData(cardTID);
    teamParts = TeamPartsTBL::GetData(teamPartsTID);
    targetModel = figure;
    helmetVariants = {};
    pantsVariants = {};
    if (!playerData || !playerParts || !teamParts) return dicParts;
    if (!resourceMgr) {
        engine::Log::ErrorOnce("[PARTS] PlayerPartsBuilder was given no resource cache");
        return dicParts;
    }
    const PlayerScaleData* scale = nullptr;
    // The player's own scale row comes first, and the row named by the card's scaleTID is the
    // fallback. The result is tested only further down, once both lookups have had their turn.
    if (!PlayerScaleTBL::GetData(playerTID, scale) || !scale) PlayerScaleTBL::GetData(playerParts->scaleTID, scale);
    backName = teamParts->useBackName ? playerData->uniformBackName() : "";
    if (!scale) {
        engine::Log::ErrorOnce(engine::Format("[PARTS] PlayerScaleTBL has no row for player {0} nor for scale {1}",
                                              playerTID, playerParts->scaleTID));
        return dicParts;
    }
    // The scale row also supplies the body type, which picks the sleeves, jersey and pants. That
    // is why a missing scale row stops the whole build and not just the bone scaling.
    const int body = scale->type;

    ApplyPersonal();
    ApplyTeam();
    ApplyHands();
    ApplyCap();
    ApplyArms(body);
    Apply_BodyD(body, true);
    ApplyHelmet(helmetVariants);
    ApplyPants(body, pantsVariants);
    // Bones are optional: with none given, the parts are still built and only the scaling is
    // skipped.
    if (bones) bones->ApplyPlayerScale(playerTID, playerParts->scaleTID);
    // The caller receives its own set of records, so swaps made later in PlayerParts do not change
    // the builder's list.
    return dicParts;
}

void PlayerPartsBuilder::Reset() {
    playerData = nullptr;
    playerParts = nullptr;
    teamParts = nullptr;
    targetModel = {};
    backName.clear();
    dicParts.Clear();
}

// Works on the numeric value of the kind: 304 gives fb and 404 catcher, while a value in a gap,
// such as 15 or 202, gives total. Equip files parts by this result and PlayerParts looks them up
// by it, so a new kind needs a range here to land in its role's group.
partsRole PlayerPartsBuilder::TransPartType2PartsRole(partsType kind) {
    const int value = static_cast<int>(kind);
    if (value >= 0 && value <= 14) return partsRole::common;
    if (value == 100) return partsRole::offense_common;
    if (value >= 101 && value <= 110) return partsRole::batter;
    if (value == 200 || value == 201) return partsRole::runner;
    if (value == 300) return partsRole::defense_common;
    if (value == 301 || value == 302) return partsRole::pitcher;
    if (value == 303 || value == 304) return partsRole::fb;
    if (value == 305 || value == 306) return partsRole::infielder;
    if (value == 307 || value == 308) return partsRole::outfielder;
    if (value >= 400 && value <= 404) return partsRole::catcher;
    return partsRole::total;
}

// Compares ids only, not kinds. If the left and right item of one group share an id, the second is
// refused. The same id may still appear in two different groups.
bool PlayerPartsBuilder::AddHash(partsRole group, const PartsInfo& info) {
    std::vector<PartsInfo>& list = dicParts[group];
    for (const PartsInfo& known : list)
        if (known.TID == info.TID) return false;
    list.push_back(info);
    return true;
}

engine::Ref<engine::Object> PlayerPartsBuilder::Equip(partsType kind, int partID, bool isRegister) {
    // An id of zero or below means there is nothing to wear; this covers empty table cells as well
    // as the -1 from RaceItem.
    if (partID <= 0 || !resourceMgr || !playerData) return {};
    const bool jersey = kind == Part::jersey;
    // Only the jersey carries the back number and name; for other kinds the number is passed as
    // -1.
    engine::Ref<engine::Object> part =
        ResourceBuilder::BuildPartsItem(*resourceMgr, targetModel, partID, playerData->skin, jersey ? playerData->backNO : -1,
                                        jersey ? backName : "", teamParts);
    if (!part) return {};
    part->SetParent(targetModel, false);
    // Parts start hidden, and PlayerParts turns them on when it applies a role.
    part->SetActive(false);
    // A refused duplicate has already been attached to the figure, so it is destroyed here or it
    // would remain as a child that no record points to. The caller gets an empty reference, the
    // same as for a failed build.
    if (isRegister && !AddHash(TransPartType2PartsRole(kind), PartsInfo{partID, kind, part})) {
        engine::Object::Destroy(part);
        return {};
    }
    return part;
}

engine::Ref<engine::Object> PlayerPartsBuilder::Equip(partsType kind, int cardPartID, int teamPartID, bool isRegister) {
    // The card's item takes precedence over the team's. Card 0 with team 35 builds 35, and card 12
    // with team 35 builds 12. The team item is not tried when the card's item fails to build.
    return Equip(kind, cardPartID >= 1 ? cardPartID : teamPartID, isRegister);
}

PartsInfo PlayerPartsBuilder::GetSwitchPartsInfo(partsType kind, int partID, bool isRegister) {
    // The id is kept even if nothing was built, so test parts, not TID, before using the object.
    // With isRegister false this record is the link to the part, as dicParts does not get one.
    return PartsInfo{partID, kind, Equip(kind, partID, isRegister)};
}

int PlayerPartsBuilder::RaceItem(partsType kind, int body) const {
    if (!resourceMgr || !playerData) return -1;
    // Body types are reduced to normal or not normal, so all the others share one item per kind
    // and skin.
    return resourceMgr->GetRaceTypeItem(kind, playerData->skin, body == static_cast<int>(bodyType::normal));
}

// These items come from the card alone, with no team fallback. An id of 0 leaves the kind
// unregistered, and BatterEquip and RunnerEquip depend on that: without a left glove record they
// show bare hands.
void PlayerPartsBuilder::ApplyPersonal() {
    const PlayerPartsCommon& c = playerParts->common;
    const PlayerPartsBatter& b = playerParts->batter;
    const std::pair<Part, int> parts[] = {{Part::face, c.face},
                                          {Part::goggle, c.goggle},
                                          {Part::beard, c.beard},
                                          {Part::hair, c.hair},
                                          {Part::neckless, c.neckless},
                                          {Part::neck, c.neck},
                                          {Part::hand_L, c.handL},
                                          {Part::hand_R, c.handR},
                                          {Part::arm_band_L, b.armGuardL},
                                          {Part::arm_band_R, b.armGuardR},
                                          {Part::elbow_guard_L, b.elbowGuardL},
                                          {Part::elbow_guard_R, b.elbowGuardR},
                                          {Part::foot_guard_L, b.footGuardL},
                                          {Part::foot_guard_R, b.footGuardR},
                                          {Part::glove_batter_L, b.batGloveL},
                                          {Part::glove_batter_R, b.batGloveR},
                                          {Part::glove_runner_L, playerParts->runner.runnerGloveL},
                                          {Part::glove_runner_R, playerParts->runner.runnerGloveR}};
    for (const auto& [kind, id] : parts) Equip(kind, id, true);
}

// For this gear the team row fills each slot the card leaves empty. Gloves for every fielding
// position are built, whatever the player's role, so a later change of position only has to switch
// visibility.
void PlayerPartsBuilder::ApplyTeam() {
    Equip(Part::spike, playerParts->common.spike, teamParts->common.spike, true);
    Equip(Part::bat_L, playerParts->batter.batL, teamParts->batter.batL, true);
    Equip(Part::bat_R, playerParts->batter.batR, teamParts->batter.batR, true);
    const PlayerPartsDefense& d = playerParts->defense;
    const TeamPartsDefense& t = teamParts->defense;
    const std::tuple<Part, int, int> gloves[] = {{Part::glove_pitcher_L, d.pitcherGloveL, t.pitcherGloveL},
                                                 {Part::glove_pitcher_R, d.pitcherGloveR, t.pitcherGloveR},
                                                 {Part::glove_1stbase_L, d.fbGloveL, t.fbGloveL},
                                                 {Part::glove_1stbase_R, d.fbGloveR, t.fbGloveR},
                                                 {Part::glove_infield_L, d.infieldGloveL, t.infieldGloveL},
                                                 {Part::glove_infield_R, d.infieldGloveR, t.infieldGloveR},
                                                 {Part::glove_outfield_L, d.outfieldGloveL, t.outfieldGloveL},
                                                 {Part::glove_outfield_R, d.outfieldGloveR, t.outfieldGloveR}};
    for (const auto& [kind, card, team] : gloves) Equip(kind, card, team, true);
    const PlayerPartsCatcher& pc = playerParts->catcher;
    const TeamPartsCatcher& tc = teamParts->catcher;
    const std::tuple<Part, int, int> gear[] = {{Part::catcher_helmet, pc.catcherHelmet, tc.catcherHelmet},
                                               {Part::catcher_chest_guard, pc.catcherBody, tc.catcherBody},
                                               {Part::catcher_foot_guard, pc.catcherGuard, tc.catcherGuard},
                                               {Part::catcher_glove_L, pc.catcherGloveL, tc.catcherGloveL},
                                               {Part::catcher_glove_R, pc.catcherGloveR, tc.catcherGloveR}};
    for (const auto& [kind, card, team] : gear) Equip(kind, card, team, true);
}

// Hands use the normal body whatever the player's own type is. Running after ApplyPersonal puts a
// hand named by the card ahead in the list, where FindParts meets it first; if both ids are equal,
// the second is dropped.
void PlayerPartsBuilder::ApplyHands() {
    Equip(Part::hand_L, RaceItem(Part::hand_L, static_cast<int>(bodyType::normal)), true);
    Equip(Part::hand_R, RaceItem(Part::hand_R, static_cast<int>(bodyType::normal)), true);
}

// The two types exclude each other, so at most one cap is registered; for any other type there is
// none.
void PlayerPartsBuilder::ApplyCap() {
    if (playerParts->type_cap == capType::normal) Equip(Part::cap, teamParts->defense.capNormal, true);
    if (playerParts->type_cap == capType::snapback) Equip(Part::cap, teamParts->defense.capSnapback, true);
}

void PlayerPartsBuilder::ApplyArms(int body) {
    // The team's sleeve columns cover types 0 to 3, and anything else uses column 0, so type 5
    // reads entry 0. RaceItem below still gets the unclamped value.
    const size_t bt = body >= 0 && body < 4 ? static_cast<size_t>(body) : 0;
    const TeamPartsCommon& team = teamParts->common;
    const int longL = team.undershirtL[bt];
    const int longR = team.undershirtR[bt];
    const int halfL = team.undershirtHalfL[bt];
    const int halfR = team.undershirtHalfR[bt];
    const int raceL = RaceItem(Part::sleeve_L, body);
    const int raceR = RaceItem(Part::sleeve_R, body);
    // These flags say whether the card's own sleeve is added on that side. A long undershirt
    // sleeve clears its flag. For undershirt_long_L the left gets only the long sleeve, while the
    // right gets the skin-dependent sleeve and then the card's own one, if it has an id.
    bool ownL = true;
    bool ownR = true;
    switch (playerParts->type_arm) {
    case armType::undershirt_long:
        Equip(Part::sleeve_L, longL, true);
        Equip(Part::sleeve_R, longR, true);
        ownL = ownR = false;
        break;
    case armType::none:
        Equip(Part::sleeve_L, raceL, true);
        Equip(Part::sleeve_R, raceR, true);
        break;
    case armType::undershirt_short:
        Equip(Part::sleeve_L, raceL, true);
        Equip(Part::sleeve_R, raceR, true);
        Equip(Part::sleeve_short_L, halfL, true);
        Equip(Part::sleeve_short_R, halfR, true);
        break;
    case armType::undershirt_long_L:
        Equip(Part::sleeve_L, longL, true);
        Equip(Part::sleeve_R, raceR, true);
        ownL = false;
        break;
    case armType::undershirt_long_R:
        Equip(Part::sleeve_L, raceL, true);
        Equip(Part::sleeve_R, longR, true);
        ownR = false;
        break;
    case armType::undershirt_long_L_short_R:
        Equip(Part::sleeve_L, longL, true);
        Equip(Part::sleeve_R, raceR, true);
        Equip(Part::sleeve_short_R, halfR, true);
        ownL = false;
        break;
    case armType::undershirt_long_R_short_L:
        Equip(Part::sleeve_L, raceL, true);
        Equip(Part::sleeve_R, longR, true);
        Equip(Part::sleeve_short_L, halfL, true);
        ownR = false;
        break;
    // An arm type not listed adds no base sleeve, but both flags stay set, so the card's own
    // sleeves are still tried.
    default: break;
    }
    if (ownL) Equip(Part::sleeve_L, playerParts->common.sleeveL, true);
    if (ownR) Equip(Part::sleeve_R, playerParts->common.sleeveR, true);
}

engine::Ref<engine::Object> PlayerPartsBuilder::Apply_BodyD(int body, bool isRegister) {
    // A body type outside 0 to 3 yields no jersey, unlike the sleeves, which fall back to column
    // 0.
    if (!teamParts || body < 0 || body >= 4) return {};
    return Equip(Part::jersey, teamParts->uniform[static_cast<size_t>(body)].upperBody, isRegister);
}

// Builds a single pair without the guard variants and leaves the variant arrays alone. Pants types
// other than over_socks and normal give an empty reference.
engine::Ref<engine::Object> PlayerPartsBuilder::Apply_PantsD(int body, bool isRegister) {
    if (!teamParts || !playerParts || body < 0 || body >= 4) return {};
    const TeamPartsUniform& uniform = teamParts->uniform[static_cast<size_t>(body)];
    if (playerParts->type_pants == pantsType::over_socks) return Equip(Part::pants, uniform.lowerSocks, isRegister);
    if (playerParts->type_pants == pantsType::normal) return Equip(Part::pants, uniform.lowerNormal, isRegister);
    return {};
}

void PlayerPartsBuilder::ApplyHelmet(std::array<PartsInfo, 2>& helmetVariants) {
    const TeamPartsBatter& b = teamParts->batter;
    switch (playerParts->type_helmet) {
    case helmetType::normal:
        // Index 0 is the R helmet and 1 the L helmet, the order SwitchHelmet is called with. Only
        // the first is registered: a swap needs one record to rewrite, and a second record of the
        // kind would be shown along with its group.
        helmetVariants[0] = GetSwitchPartsInfo(Part::helmet, b.helmetNormalR, true);
        helmetVariants[1] = GetSwitchPartsInfo(Part::helmet, b.helmetNormalL, false);
        break;
    case helmetType::faceGuard:
        helmetVariants[0] = GetSwitchPartsInfo(Part::helmet, b.helmetGuardR, true);
        helmetVariants[1] = GetSwitchPartsInfo(Part::helmet, b.helmetGuardL, false);
        break;
    // One helmet serves both sides, so the variants stay empty and BatterEquip skips the swap for
    // this type.
    case helmetType::both: Equip(Part::helmet, b.helmetBoth, true); break;
    default: break;
    }
}

void PlayerPartsBuilder::ApplyPants(int body, std::array<PartsInfo, 3>& pantsVariants) {
    if (body < 0 || body >= 4) return;
    const TeamPartsUniform& uniform = teamParts->uniform[static_cast<size_t>(body)];
    // These pants have no guard versions. The variants stay empty, and the equip methods call
    // SwitchPants only for the normal type.
    if (playerParts->type_pants == pantsType::over_socks) {
        if (engine::Ref<engine::Object> pants = Equip(Part::pants, uniform.lowerSocks, true)) pants->SetActive(false);
        return;
    }
    if (playerParts->type_pants != pantsType::normal) return;
    // The index is a contract with BatterEquip: 0 plain, 1 for a left foot guard, 2 for a right
    // one. As with the helmet, only entry 0 is registered and the other two wait in the array
    // until SwitchPants puts them into that record.
    pantsVariants[0] = GetSwitchPartsInfo(Part::pants, uniform.lowerNormal, true);
    pantsVariants[1] = GetSwitchPartsInfo(Part::pants, uniform.lowerGuardL, false);
    pantsVariants[2] = GetSwitchPartsInfo(Part::pants, uniform.lowerGuardR, false);
    for (PartsInfo& variant : pantsVariants)
        if (variant.parts) variant.parts->SetActive(false);
}
