/*
 * Builds the parts of one player's figure from the card's and the team's table rows and files them
 * by role group. Apply resets the state, loads the rows and runs the steps, which nearly all end
 * in Equip: it builds a part, hangs it hidden on the figure and registers it on request. The steps
 * share the row pointers, target model and back name held in the object, so they depend on Apply
 * having filled them. Helmet and pants alternatives go back to the caller through the two arrays.
 */
#include "ball/PlayerPartsBuilder.h"

#include "ball/PlayerBiped.h"
#include "ball/ResourceBuilder.h"
#include "ball/ResourceCacheManager.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerScaleTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamPartsTBL.h"

using K = partsType;

PlayerParts::PartsDic PlayerPartsBuilder::Apply(int playerTID, int cardTID, int teamPartsTID,
                                                const engine::Ref<engine::Object>& figure, PlayerBiped* bones,
                                                std::array<PartsInfo, 2>& helmetVariants,
                                                std::array<PartsInfo, 3>& pantsVariants) {
    Reset();
    playerData = PlayerTBL::GetData(cardTID);
    playerParts = PlayerPartsTBL::GetData(cardTID);
    teamParts = TeamPartsTBL::GetData(teamPartsTID);
    targetModel = figure;
    // Cleared before the early returns, so a failed build cannot leave the previous figure's
    // variants with the caller.
    helmetVariants = {};
    pantsVariants = {};
    // The steps below dereference these rows unchecked. Missing data therefore ends the build
    // here, with the lists still empty from Reset.
    if (!playerData || !playerParts || !teamParts || !resourceMgr) return dicParts;
    const PlayerScaleData* scale = nullptr;
    // A scale row for the player himself wins; the card's scaleTID is the fallback. Without either
    // there is no body type to pick parts by, and the result is empty.
    if (!PlayerScaleTBL::GetData(playerTID, scale) || !scale) PlayerScaleTBL::GetData(playerParts->scaleTID, scale);
    backName = teamParts->useBackName ? playerData->uniformBackName() : "";
    if (!scale) return dicParts;
    const int body = scale->type;

    // Order matters for parts of the same group: the lists keep insertion order, and on an equal
    // part id the first entry stays. A card's own hand therefore stands ahead of the one
    // ApplyHands adds.
    ApplyPersonal();
    ApplyTeam();
    ApplyHands();
    ApplyCap();
    ApplyArms(body);
    Apply_BodyD(body, true);
    ApplyHelmet(helmetVariants);
    ApplyPants(body, pantsVariants);
    if (bones) bones->ApplyPlayerScale(playerTID, playerParts->scaleTID);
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

// The group follows from the numeric range of the kind, so renumbering partsType moves parts
// between groups. 110 is still a batter part, 303 goes to fb, and a value in a gap such as 111
// falls to total.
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

bool PlayerPartsBuilder::AddHash(partsRole group, const PartsInfo& info) {
    std::vector<PartsInfo>& list = dicParts[group];
    // Identity is the part id, not the kind: if two kinds of one group both carry id 70, the
    // second is refused. Two different ids of one kind are both kept.
    for (const PartsInfo& known : list)
        if (known.TID == info.TID) return false;
    list.push_back(info);
    return true;
}

engine::Ref<engine::Object> PlayerPartsBuilder::Equip(partsType kind, int partID, bool isRegister) {
    // Ids of 0 or less mean no part, so callers pass table values and RaceItem's -1 on without
    // checking them.
    if (partID <= 0 || !resourceMgr || !playerData) return {};
    const bool jersey = kind == K::jersey;
    // The back number and name go to the jersey; other kinds get -1 and an empty text.
    engine::Ref<engine::Object> part =
        ResourceBuilder::BuildPartsItem(*resourceMgr, targetModel, partID, playerData->skin, jersey ? playerData->backNO : -1,
                                        jersey ? backName : "", teamParts);
    if (!part) return {};
    part->SetParent(targetModel, false);
    // Parts start hidden, so that dressing doesn't show the gear of all roles at once.
    part->SetActive(false);
    // The part already exists when a duplicate is found, so it must be destroyed or a second copy
    // would stay on the figure. An empty result can thus mean a duplicate as well as a failed
    // build.
    if (isRegister && !AddHash(TransPartType2PartsRole(kind), PartsInfo{partID, kind, part})) {
        engine::Object::Destroy(part);
        return {};
    }
    return part;
}

engine::Ref<engine::Object> PlayerPartsBuilder::Equip(partsType kind, int cardPartID, int teamPartID, bool isRegister) {
    // The card's part takes precedence over the team's: card 7 and team 42 give 7, card 0 and team
    // 42 give 42, and two zeros give nothing.
    return Equip(kind, cardPartID >= 1 ? cardPartID : teamPartID, isRegister);
}

PartsInfo PlayerPartsBuilder::GetSwitchPartsInfo(partsType kind, int partID, bool isRegister) {
    // The record carries the id even when Equip returned nothing, so test parts, not TID, before
    // using the object. Unregistered variants hang on the figure too, but are reachable only
    // through this record.
    return PartsInfo{partID, kind, Equip(kind, partID, isRegister)};
}

// Picks a body part by skin; the last argument tells the normal build from all others.
int PlayerPartsBuilder::RaceItem(partsType kind, int body) const {
    if (!resourceMgr || !playerData) return -1;
    return resourceMgr->GetRaceTypeItem(kind, playerData->skin, body == static_cast<int>(bodyType::normal));
}

void PlayerPartsBuilder::ApplyPersonal() {
    const PlayerPartsCommon& c = playerParts->common;
    const PlayerPartsBatter& b = playerParts->batter;
    const std::pair<K, int> parts[] = {
        {K::face, c.face},           {K::goggle, c.goggle},
        {K::beard, c.beard},         {K::hair, c.hair},
        {K::neckless, c.neckless},   {K::neck, c.neck},
        {K::hand_L, c.handL},        {K::hand_R, c.handR},
        {K::arm_band_L, b.armGuardL}, {K::arm_band_R, b.armGuardR},
        {K::elbow_guard_L, b.elbowGuardL}, {K::elbow_guard_R, b.elbowGuardR},
        {K::foot_guard_L, b.footGuardL}, {K::foot_guard_R, b.footGuardR},
        {K::glove_batter_L, b.batGloveL}, {K::glove_batter_R, b.batGloveR},
        {K::glove_runner_L, playerParts->runner.runnerGloveL}, {K::glove_runner_R, playerParts->runner.runnerGloveR}};
    for (const auto& [kind, id] : parts) Equip(kind, id, true);
}

void PlayerPartsBuilder::ApplyTeam() {
    Equip(K::spike, playerParts->common.spike, teamParts->common.spike, true);
    Equip(K::bat_L, playerParts->batter.batL, teamParts->batter.batL, true);
    Equip(K::bat_R, playerParts->batter.batR, teamParts->batter.batR, true);
    const PlayerPartsDefense& d = playerParts->defense;
    const TeamPartsDefense& t = teamParts->defense;
    const std::tuple<K, int, int> gloves[] = {
        {K::glove_pitcher_L, d.pitcherGloveL, t.pitcherGloveL},   {K::glove_pitcher_R, d.pitcherGloveR, t.pitcherGloveR},
        {K::glove_1stbase_L, d.fbGloveL, t.fbGloveL},             {K::glove_1stbase_R, d.fbGloveR, t.fbGloveR},
        {K::glove_infield_L, d.infieldGloveL, t.infieldGloveL},   {K::glove_infield_R, d.infieldGloveR, t.infieldGloveR},
        {K::glove_outfield_L, d.outfieldGloveL, t.outfieldGloveL}, {K::glove_outfield_R, d.outfieldGloveR, t.outfieldGloveR}};
    for (const auto& [kind, card, team] : gloves) Equip(kind, card, team, true);
    const PlayerPartsCatcher& pc = playerParts->catcher;
    const TeamPartsCatcher& tc = teamParts->catcher;
    const std::tuple<K, int, int> gear[] = {{K::catcher_helmet, pc.catcherHelmet, tc.catcherHelmet},
                                            {K::catcher_chest_guard, pc.catcherBody, tc.catcherBody},
                                            {K::catcher_foot_guard, pc.catcherGuard, tc.catcherGuard},
                                            {K::catcher_glove_L, pc.catcherGloveL, tc.catcherGloveL},
                                            {K::catcher_glove_R, pc.catcherGloveR, tc.catcherGloveR}};
    for (const auto& [kind, card, team] : gear) Equip(kind, card, team, true);
}

void PlayerPartsBuilder::ApplyHands() {
    // Hands are looked up with the normal body type whatever the player's build, unlike the
    // sleeves in ApplyArms.
    Equip(K::hand_L, RaceItem(K::hand_L, static_cast<int>(bodyType::normal)), true);
    Equip(K::hand_R, RaceItem(K::hand_R, static_cast<int>(bodyType::normal)), true);
}

void PlayerPartsBuilder::ApplyCap() {
    if (playerParts->type_cap == capType::normal) Equip(K::cap, teamParts->defense.capNormal, true);
    if (playerParts->type_cap == capType::snapback) Equip(K::cap, teamParts->defense.capSnapback, true);
}

void PlayerPartsBuilder::ApplyArms(int body) {
    // An out-of-range body type falls back to the first undershirt column, whereas the jersey and
    // pants steps skip such a body. The race sleeves still get the unchanged value.
    const size_t bt = body >= 0 && body < 4 ? static_cast<size_t>(body) : 0;
    const TeamPartsCommon& team = teamParts->common;
    const int longL = team.undershirtL[bt];
    const int longR = team.undershirtR[bt];
    const int halfL = team.undershirtHalfL[bt];
    const int halfR = team.undershirtHalfR[bt];
    const int raceL = RaceItem(K::sleeve_L, body);
    const int raceR = RaceItem(K::sleeve_R, body);
    // Stays true for an arm that has no long undershirt; the card's own sleeve may then be added
    // at the end.
    bool ownL = true;
    bool ownR = true;
    switch (playerParts->type_arm) {
    case armType::undershirt_long:
        Equip(K::sleeve_L, longL, true);
        Equip(K::sleeve_R, longR, true);
        ownL = ownR = false;
        break;
    case armType::none:
        Equip(K::sleeve_L, raceL, true);
        Equip(K::sleeve_R, raceR, true);
        break;
    case armType::undershirt_short:
        Equip(K::sleeve_L, raceL, true);
        Equip(K::sleeve_R, raceR, true);
        Equip(K::sleeve_short_L, halfL, true);
        Equip(K::sleeve_short_R, halfR, true);
        break;
    case armType::undershirt_long_L:
        Equip(K::sleeve_L, longL, true);
        Equip(K::sleeve_R, raceR, true);
        ownL = false;
        break;
    case armType::undershirt_long_R:
        Equip(K::sleeve_L, raceL, true);
        Equip(K::sleeve_R, longR, true);
        ownR = false;
        break;
    // Left gets the long undershirt alone. Right gets the race sleeve, the short undershirt sleeve
    // and, if the card has one, its own sleeve.
    case armType::undershirt_long_L_short_R:
        Equip(K::sleeve_L, longL, true);
        Equip(K::sleeve_R, raceR, true);
        Equip(K::sleeve_short_R, halfR, true);
        ownL = false;
        break;
    case armType::undershirt_long_R_short_L:
        Equip(K::sleeve_L, raceL, true);
        Equip(K::sleeve_R, longR, true);
        Equip(K::sleeve_short_L, halfL, true);
        ownR = false;
        break;
    default: break;
    }
    // These come last, so a card sleeve follows the race sleeve in its list, or is dropped if both
    // have the same id.
    if (ownL) Equip(K::sleeve_L, playerParts->common.sleeveL, true);
    if (ownR) Equip(K::sleeve_R, playerParts->common.sleeveR, true);
}

engine::Ref<engine::Object> PlayerPartsBuilder::Apply_BodyD(int body, bool isRegister) {
    if (!teamParts || body < 0 || body >= 4) return {};
    return Equip(K::jersey, teamParts->uniform[static_cast<size_t>(body)].upperBody, isRegister);
}

// Works on the rows of the latest Apply and returns nothing before one has loaded them, hence the
// null checks that the private steps lack.
engine::Ref<engine::Object> PlayerPartsBuilder::Apply_PantsD(int body, bool isRegister) {
    if (!teamParts || !playerParts || body < 0 || body >= 4) return {};
    const TeamPartsUniform& uniform = teamParts->uniform[static_cast<size_t>(body)];
    if (playerParts->type_pants == pantsType::over_socks) return Equip(K::pants, uniform.lowerSocks, isRegister);
    if (playerParts->type_pants == pantsType::normal) return Equip(K::pants, uniform.lowerNormal, isRegister);
    return {};
}

void PlayerPartsBuilder::ApplyHelmet(std::array<PartsInfo, 2>& helmetVariants) {
    const TeamPartsBatter& b = teamParts->batter;
    switch (playerParts->type_helmet) {
    case helmetType::normal:
        // Slot 0 is the R helmet and the one registered; slot 1, the L one, is built but kept out
        // of the lists, so a single helmet is listed at a time.
        helmetVariants[0] = GetSwitchPartsInfo(K::helmet, b.helmetNormalR, true);
        helmetVariants[1] = GetSwitchPartsInfo(K::helmet, b.helmetNormalL, false);
        break;
    case helmetType::faceGuard:
        helmetVariants[0] = GetSwitchPartsInfo(K::helmet, b.helmetGuardR, true);
        helmetVariants[1] = GetSwitchPartsInfo(K::helmet, b.helmetGuardL, false);
        break;
    // One model serves both sides, so the variant slots stay empty.
    case helmetType::both: Equip(K::helmet, b.helmetBoth, true); break;
    default: break;
    }
}

void PlayerPartsBuilder::ApplyPants(int body, std::array<PartsInfo, 3>& pantsVariants) {
    if (body < 0 || body >= 4) return;
    const TeamPartsUniform& uniform = teamParts->uniform[static_cast<size_t>(body)];
    // Pants over the socks have no guard versions, so they are registered directly and the variant
    // slots stay empty.
    if (playerParts->type_pants == pantsType::over_socks) {
        if (engine::Ref<engine::Object> pants = Equip(K::pants, uniform.lowerSocks, true)) pants->SetActive(false);
        return;
    }
    if (playerParts->type_pants != pantsType::normal) return;
    // Slot order is plain, guard L, guard R. Only the plain pair enters the lists; callers pick
    // the others by index, so the order must not change.
    pantsVariants[0] = GetSwitchPartsInfo(K::pants, uniform.lowerNormal, true);
    pantsVariants[1] = GetSwitchPartsInfo(K::pants, uniform.lowerGuardL, false);
    pantsVariants[2] = GetSwitchPartsInfo(K::pants, uniform.lowerGuardR, false);
    for (PartsInfo& variant : pantsVariants)
        if (variant.parts) variant.parts->SetActive(false);
}
