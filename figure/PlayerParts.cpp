/*
 * Dresses a figure once and from then on only decides which of its built parts are visible. Dress
 * picks the team row and has the builder fill dicParts, grouped by role, plus the helmet and pants
 * variants. SwitchPartsRole then shows whole groups and hands over to an equip method that settles
 * left, right and glove choices. A helmet or pants swap rewrites the registered record, so
 * dicParts names the variant in use.
 */
#include "figure/PlayerParts.h"

#include "figure/PlayerPartsBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/TeamPartsTBL.h"

using Part = partsType;

namespace {

bool IsRole(int role, int low, int high) { return role >= low && role <= high; }

} // namespace

PlayerParts::PlayerParts() = default;

// Defined here because the header only forward-declares the builder, and unique_ptr needs the
// complete type to delete it.
PlayerParts::~PlayerParts() = default;

// Several positions share a group. A number outside 1 to 13 gives total, which SwitchPartsRole
// counts as neither offense nor defense.
partsRole PlayerParts::TransPosition2partsRole(int role) {
    if (role == 1) return partsRole::pitcher;
    if (role == 2) return partsRole::catcher;
    if (role == 3) return partsRole::fb;
    if (IsRole(role, 4, 6)) return partsRole::infielder;
    if (IsRole(role, 7, 9)) return partsRole::outfielder;
    if (role == 10) return partsRole::batter;
    if (IsRole(role, 11, 13)) return partsRole::runner;
    return partsRole::total;
}

void PlayerParts::Initialize(int playerTID, int cardTID, int uniformTID, bool isHomeTeam, bool isLeftHand, int role,
                             const engine::Ref<engine::Object>& figure, PlayerBiped* bones) {
    Match::GameManager* gm = Match::Instance::gameMgr;
    Dress(gm ? gm->resourceCacheMgr.get() : nullptr, playerTID, cardTID, uniformTID, isHomeTeam, figure, bones, -1);
    SwitchPartsRole(role, isLeftHand);
}

void PlayerParts::Initialize_Viewer(int playerTID, int cardTID, int uniformTID, bool isHomeTeam, bool isLeftHand,
                                    int role, const engine::Ref<engine::Object>& figure, PlayerBiped* bones) {
    Dress(toolResourceMgr, playerTID, cardTID, uniformTID, isHomeTeam, figure, bones, 1);
    SwitchPartsRole(role, isLeftHand);
}

void PlayerParts::Dress(ResourceCacheManager* mgr, int playerTID, int cardTID, int uniformTID, bool isHomeTeam,
                        const engine::Ref<engine::Object>& figure, PlayerBiped* bones, int defaultUniform) {
    // A figure that already has parts is left as it is, so a new card or uniform takes effect only
    // after ClearParts has emptied dicParts.
    if (!dicParts.Empty() || !mgr) return;
    resourceMgr = mgr;
    partsBuilder = std::make_unique<PlayerPartsBuilder>(mgr);
    playerParts = PlayerPartsTBL::GetData(cardTID);
    int gearTID = uniformTID;
    // For uniform 0 the viewer's 1 selects row 1, while the match's -1 falls through to
    // useTeamTID, entry 1 for home and 0 for away.
    if (gearTID == 0) gearTID = defaultUniform > 0 ? defaultUniform : mgr->useTeamTID[isHomeTeam ? 1 : 0];
    teamParts = TeamPartsTBL::GetData(gearTID);
    if (!playerParts || !teamParts) return;
    var_helmet = {};
    var_pants = {};
    Apply(playerTID, cardTID, teamParts->TID, figure, bones);
}

void PlayerParts::Apply(int playerTID, int cardTID, int teamPartsTID, const engine::Ref<engine::Object>& figure,
                        PlayerBiped* bones) {
    if (!partsBuilder) return;
    dicParts = partsBuilder->Apply(playerTID, cardTID, teamPartsTID, figure, bones, var_helmet, var_pants);
}

// ---- visibility ----

void PlayerParts::SwitchPartsRole(int role, bool isLeftHand) {
    const partsRole own = TransPosition2partsRole(role);
    const bool offense = own == partsRole::batter || own == partsRole::runner;
    const bool defense = own == partsRole::pitcher || own == partsRole::fb || own == partsRole::infielder ||
                         own == partsRole::outfielder || own == partsRole::catcher;
    // This pass shows left and right items alike, so the equip call below must come after it. For
    // role 5 it shows common, defense_common and infielder; DefenserEquip then hides one of the
    // two infield gloves.
    for (auto& [group, list] : dicParts) {
        bool show = group == own;
        if (group == partsRole::common) show = true;
        if (group == partsRole::offense_common) show = offense;
        if (group == partsRole::defense_common) show = defense;
        for (PartsInfo& info : list)
            if (info.parts) info.parts->SetActive(show);
    }
    if (role == 10)
        BatterEquip(isLeftHand);
    else if (IsRole(role, 11, 13))
        RunnerEquip();
    else
        DefenserEquip(role, isLeftHand);
}

void PlayerParts::ShowOneOf(partsType shown, partsType hidden) {
    ActiveParts(shown, true);
    ActiveParts(hidden, false);
}

void PlayerParts::BatterEquip(bool isLeftHand) {
    BatActive(isLeftHand);
    // A record exists only for a part that was built, so the left glove decides for both sides
    // whether gloves or bare hands show.
    const bool gloves = FindParts(partsRole::batter, Part::glove_batter_L) != nullptr;
    for (Part hand : {Part::hand_L, Part::hand_R}) ActiveParts(hand, !gloves);
    for (Part glove : {Part::glove_batter_L, Part::glove_batter_R}) ActiveParts(glove, gloves);
    // The both type has one helmet and no variants to swap. Otherwise entry 0 holds the R helmet
    // and entry 1 the L helmet.
    if (!playerParts || playerParts->type_helmet != helmetType::both) SwitchHelmet(isLeftHand ? 1 : 0);
    const std::array<std::pair<Part, Part>, 3> guards = {{{Part::arm_band_L, Part::arm_band_R},
                                                          {Part::elbow_guard_L, Part::elbow_guard_R},
                                                          {Part::foot_guard_L, Part::foot_guard_R}}};
    // The guard shown is on the side facing the pitcher: right for a left-handed batter, left for
    // a right-handed one.
    for (const auto& [left, right] : guards) {
        if (isLeftHand)
            ShowOneOf(right, left);
        else
            ShowOneOf(left, right);
    }
    if (playerParts && playerParts->type_pants == pantsType::normal) {
        // The pants must match the foot guard left visible above. A right-handed batter with a
        // left guard gets 1, a left-handed one with a right guard gets 2; a guard on the other
        // side is hidden, so it leaves 0.
        int variant = 0;
        if (isLeftHand && FindParts(partsRole::batter, Part::foot_guard_R)) variant = 2;
        if (!isLeftHand && FindParts(partsRole::batter, Part::foot_guard_L)) variant = 1;
        SwitchPants(variant);
    }
}

void PlayerParts::RunnerEquip() {
    ActiveParts(Part::bat_R, false);
    ActiveParts(Part::bat_L, false);
    const bool gloves = FindParts(partsRole::runner, Part::glove_runner_L) != nullptr;
    for (Part hand : {Part::hand_L, Part::hand_R}) ActiveParts(hand, !gloves);
    for (Part glove : {Part::glove_runner_L, Part::glove_runner_R}) ActiveParts(glove, gloves);
    // The record keeps the last variant swapped in, so guard pants from BatterEquip would stay on
    // the runner without this.
    if (playerParts && playerParts->type_pants == pantsType::normal) SwitchPants(0);
}

void PlayerParts::DefenserEquip(int role, bool isLeftHand) {
    if (isLeftHand)
        ShowOneOf(Part::hand_L, Part::hand_R);
    else
        ShowOneOf(Part::hand_R, Part::hand_L);
    if (playerParts && playerParts->type_pants == pantsType::normal) SwitchPants(0);
    Part left = Part::total;
    Part right = Part::total;
    if (role == 1) {
        left = Part::glove_pitcher_L;
        right = Part::glove_pitcher_R;
    } else if (role == 2) {
        // These calls override the hand choice made at the top of the method, so they have to
        // follow it.
        ActiveParts(Part::cap, false);
        ActiveParts(Part::hand_L, false);
        ActiveParts(Part::hand_R, true);
        left = Part::catcher_glove_L;
        right = Part::catcher_glove_R;
    } else if (role == 3) {
        left = Part::glove_1stbase_L;
        right = Part::glove_1stbase_R;
    } else if (IsRole(role, 4, 6)) {
        left = Part::glove_infield_L;
        right = Part::glove_infield_R;
    } else if (IsRole(role, 7, 9)) {
        left = Part::glove_outfield_L;
        right = Part::glove_outfield_R;
    } else {
        return;
    }
    // The glove sits on the hand that does not throw, hence the R glove for a left-handed player.
    if (isLeftHand)
        ShowOneOf(right, left);
    else
        ShowOneOf(left, right);
}

void PlayerParts::BatActive(bool isLeftHand) {
    // The bat's suffix is the opposite of the batter's side: isLeftHand shows bat_R.
    if (isLeftHand)
        ShowOneOf(Part::bat_R, Part::bat_L);
    else
        ShowOneOf(Part::bat_L, Part::bat_R);
}

void PlayerParts::BothHandEquip() {
    ActiveParts(Part::hand_L, true);
    ActiveParts(Part::hand_R, true);
    // These are the kinds filed under pitcher, fb, infielder and outfielder; the catcher's kinds
    // start at 400 and are not touched.
    for (int kind = 301; kind <= 308; ++kind) ActiveParts(static_cast<Part>(kind), false);
    ActiveParts(Part::bat_L, false);
    ActiveParts(Part::bat_R, false);
}

// Only the bats go. Other batter gear keeps its state until SwitchPartsRole runs for a runner
// role.
void PlayerParts::SwitchBatter2Runner() {
    ActiveParts(Part::bat_R, false);
    ActiveParts(Part::bat_L, false);
}

void PlayerParts::ExceptActiveParts_Camera(int role, bool isLeftHand, bool active) {
    if (role != 2) return;
    if (active) {
        SwitchPartsRole(role, isLeftHand);
        return;
    }
    // The earlier visibility is not saved, which is why the active branch works it out afresh
    // through SwitchPartsRole.
    for (auto& [group, list] : dicParts)
        for (PartsInfo& info : list)
            if (info.parts) info.parts->SetActive(info.type == Part::spike);
}

// ---- lookups and swaps ----

PartsInfo* PlayerParts::FindParts(partsRole group, partsType kind) {
    // The first record of the kind wins, so the order of registration matters. The pointer leads
    // into the list and holds only while that list is unchanged.
    std::vector<PartsInfo>* list = dicParts.Find(group);
    if (!list) return nullptr;
    for (PartsInfo& info : *list)
        if (info.type == kind) return &info;
    return nullptr;
}

void PlayerParts::ActiveParts(int partID, bool show) {
    for (auto& [group, list] : dicParts) {
        for (PartsInfo& info : list) {
            // Ids are unique only within a group, so if two groups hold the same id, just the
            // first one is switched.
            if (info.TID != partID) continue;
            if (info.parts) info.parts->SetActive(show);
            return;
        }
    }
}

void PlayerParts::ActiveParts(partsType kind, bool show) {
    ActiveParts(PlayerPartsBuilder::TransPartType2PartsRole(kind), kind, show);
}

void PlayerParts::ActiveParts(partsRole group, partsType kind, bool show) {
    PartsInfo* info = FindParts(group, kind);
    if (info && info->parts) info->parts->SetActive(show);
}

void PlayerParts::Equip(partsType kind, const PartsInfo& variant) {
    PartsInfo* current = FindParts(PlayerPartsBuilder::TransPartType2PartsRole(kind), kind);
    if (!current) return;
    // The old part must be hidden while the record still carries its id; after the overwrite the
    // lookup by id finds the new part instead. The replaced part is not destroyed, because the
    // variant array still refers to it for a later swap back.
    ActiveParts(current->TID, false);
    current->TID = variant.TID;
    current->parts = variant.parts;
    ActiveParts(variant.TID, true);
}

void PlayerParts::SwitchPants(int index) {
    if (index >= 0 && index < static_cast<int>(var_pants.size()))
        Equip(Part::pants, var_pants[static_cast<size_t>(index)]);
}

void PlayerParts::SwitchHelmet(int index) {
    if (index >= 0 && index < static_cast<int>(var_helmet.size()))
        Equip(Part::helmet, var_helmet[static_cast<size_t>(index)]);
}

bool PlayerParts::IsEquip(int partID) const {
    // Searches registered records only, so a helmet or pants variant counts once it has been
    // swapped in and not before.
    for (const auto& [group, list] : dicParts)
        for (const PartsInfo& info : list)
            if (info.TID == partID) return true;
    return false;
}

void PlayerParts::ClearParts() {
    for (auto& [group, list] : dicParts)
        for (PartsInfo& info : list)
            if (info.parts) engine::Object::Destroy(info.parts);
    // Variants that are not swapped in are absent from dicParts, so the loop above does not reach
    // them.
    for (PartsInfo& variant : var_helmet)
        if (variant.parts) engine::Object::Destroy(variant.parts);
    for (PartsInfo& variant : var_pants)
        if (variant.parts) engine::Object::Destroy(variant.parts);
    var_helmet = {};
    var_pants = {};
    dicParts.Clear();
}
