/*
 * Ties a card to its actor and figure for the length of a match and keeps count of the pitches
 * thrown and the stamina they cost. Construction needs just the card; Initialize or Rebind then
 * connects the attribute table, the animation and the figure, and Destroy lets go of them again.
 * The readers test the parts they follow and fall back to a neutral value, so they can be called
 * on a half-built or destroyed player. IncPitchCount moves the stamina total, which the attribute
 * code in turn reads to lower a tired pitcher's pitch stats.
 */
#include "match/team/Player.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "figure/PlayerAnimation.h"
#include "figure/PlayerObject.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/records/PlayerRecorder.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/AddPitcherTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerBallStatTBL.h"

#include <algorithm>

namespace Match {

namespace {

// Roles 1 to 9 count as fielders, both ends included; LateUpdate leaves the foot marks of those
// figures alone.
bool IsFielderRole(E_PLAYER_POSITION role) {
    int value = static_cast<int>(role);
    return value >= 1 && value <= 9;
}

float StaminaMax() { return DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value); }

} // namespace

Player::Player(std::shared_ptr<PlayerBase> card, bool tool) : playerBase(std::move(card)), bTool(tool) {
    // A tool player keeps a null game manager, so IncPitchCount finds no game info and works with
    // pitch id 0.
    if (!bTool) gameMgr = Instance::gameMgr;
    if (playerBase && playerBase->playerStatus) playerBase->playerStatus->Add(PlayerBase::Status::AddInGame, true);
    // The stamina the card brings in is the starting total; IncPitchCount later puts this match's
    // cost on top of it.
    useStaminaTotal = playerBase ? static_cast<float>(playerBase->useStamina) : 0.0f;
    ResetLineupData();
    // The attributes keep a bare pointer back to this player. That pointer stays good because a
    // Player can be neither copied nor moved.
    playerAttribute.emplace(this);
}

Player::~Player() {
    // The actor may outlive the player; it must not keep the figure.
    if (actor && playerObject && actor->actorGraphic == playerObject.get()) actor->SetActorGraphic(nullptr);
}

// Replaces the whole entry, so swaps made on the old one are lost and a pointer to it must not be
// held across this call.
void Player::ResetLineupData() { lineupData = std::make_unique<LineupData>(playerBase.get()); }

bool Player::Initialize(bool bLeft, std::shared_ptr<Vark::Mechanism::Actor> newActor, bool isTool) {
    // A null actor is refused before anything changes, so the player keeps the actor it had.
    if (!newActor) return false;
    actor = std::move(newActor);
    return Rebind(bLeft, isTool);
}

bool Player::Rebind(bool bLeft, bool isTool) {
    if (!actor) return false;
    isLeftHand = bLeft;
    // The attribute table has to be set before SetPlayerDefault, whose refresh writes into it. An
    // actor without a model stops after these two steps and still counts as bound.
    InitAttribute(actor->actorAttrib.get());
    SetPlayerDefault();
    if (!actor->model) return true;

    // The animation and the figure are kept over later calls, while the figure's settings are
    // applied each time, as side, uniform or role may differ by then. A cast that fails leaves
    // playerAnimation null, and the next Rebind tries again.
    if (!playerAnimation && actor->actorAnim)
        playerAnimation = std::dynamic_pointer_cast<PlayerAnimation>(actor->actorAnim->setter);
    if (!playerObject) playerObject = std::make_unique<PlayerObject>();
    playerObject->Setting(actor->model.get(), uniqueId(), cardTID(), uniformTID, isHomeTeam, isLeftHand,
                          actor->playerRole, isTool);
    actor->SetActorGraphic(playerObject.get());
    return true;
}

void Player::InitAttribute(Vark::Mechanism::ActorAttribute* actorAttrib) {
    if (playerAttribute) playerAttribute->Initialize(actorAttrib);
}

void Player::SetPlayerDefault() {
    if (playerAttribute) playerAttribute->RefreshAttributes();
    // Made once, so a rebind in the middle of a match keeps the pitch usage counted so far.
    if (!pitchUseRate) pitchUseRate = std::make_unique<PlayerPitchUseRate>(*this);
}

void Player::Destroy() {
    if (playerObject) playerObject->Remove();
    // Must come before playerObject is reset, or the actor would go on pointing at a deleted
    // figure. The comparison leaves the actor alone when it already shows another figure.
    if (actor && playerObject && actor->actorGraphic == playerObject.get()) actor->SetActorGraphic(nullptr);
    recorder = nullptr;
    lineupData.reset();
    pitchUseRate.reset();
    actor.reset();
    gameMgr = nullptr;
    playerBase.reset();
    playerObject.reset();
    playerAnimation.reset();
    playerAttribute.reset();
    pitchCost.Clear();
}

void Player::LateUpdate() {
    if (playerObject && !IsFielderRole(actorPosition())) playerObject->RepositionFootStep(false);
}

// ---- card ----

std::string Player::name() const { return playerBase ? playerBase->name() : std::string(); }
int Player::uniqueId() const { return playerBase ? playerBase->playerTID() : 0; }
int Player::cardTID() const { return playerBase ? playerBase->cardTID() : 0; }
int Player::teamTID() const {
    return playerBase ? Manage::Utility::GetTeamTIDFromTeamGroupTID(playerBase->teamGroupTID()) : 0;
}

// ---- actor ----

bool Player::isPitcher() const { return actor && actor->playerRole == E_PLAYER_POSITION::ePP_P; }
bool Player::isBatter() const { return actor && actor->playerRole == E_PLAYER_POSITION::ePP_BATTER; }
E_PLAYER_POSITION Player::actorPosition() const { return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE; }

void Player::SetActorPosition(E_PLAYER_POSITION role) {
    if (actor) actor->SetPlayerPosition(role);
}

bool Player::isActorSetupDone() const { return actor && (actor->aiRunner || actor->dPlayer); }
bool Player::isActorSetupBatter() const { return actor && actor->aiRunner; }

void Player::SetupActorBatter() {
    // Without the batter role nothing is set, and the runner named earlier stays the current one.
    if (isBatter()) Vark::Mechanism::Instance::SetRunner(actor->aiRunner.get());
}

engine::Vector3 Player::GetPitchHandPos() const {
    if (actor && actor->model) {
        engine::Ref<engine::Object> hand = actor->model->throwHand();
        if (hand) return hand->transform()->position();
    }
    return engine::Vector3(0.0f, 1.7f, 18.44f);
}

// ---- lineup ----

PlayerPosition Player::position() const {
    if (!lineupData) return PlayerPosition::Max;
    // Either sign is enough: the entry speaks for a player with no actor yet, and the actor speaks
    // for one whose entry names no pitching position, who then gets that entry's pitcher_pos as it
    // stands.
    const bool pitching = (actor && actor->playerRole == E_PLAYER_POSITION::ePP_P) || lineupData->IsPitcherPosition();
    return pitching ? lineupData->pitcher_pos : lineupData->batter_pos;
}

int Player::slotIndex() const {
    PlayerPosition where = PlayerPosition::Max;
    int index = -1;
    LineupPlace(where, index);
    return index;
}

void Player::LineupPlace(PlayerPosition& where, int& index) const {
    if (!lineupData) {
        where = PlayerPosition::Max;
        index = -1;
        return;
    }
    // The same test as in position(); the two must stay in step so that index and position
    // describe the same slot. An entry with batter slot 3 and pitcher slot 0 as SP gives SP and 0,
    // not 3.
    const bool pitching = actorPosition() == E_PLAYER_POSITION::ePP_P || lineupData->IsPitcherPosition();
    where = pitching ? lineupData->pitcher_pos : lineupData->batter_pos;
    index = pitching ? lineupData->pitcher_idx : lineupData->batter_idx;
}

bool Player::IsSwitchBatter() const {
    if (!playerBase) return false;
    PlayerHand hand = playerBase->playerHand();
    return hand == PlayerHand::RTBH || hand == PlayerHand::LTBH;
}

// ---- values ----

int Player::gameOverall() const {
    if (!playerBase || !playerBase->playerStatus) return 0;
    PlayerBase::Status& status = *playerBase->playerStatus;
    // The lineup entry decides here, not the actor's role: a card entered as SP is rated as a
    // pitcher even while its actor bats.
    return isLineupPitcher() ? status.GetPitcherOverall(status.statusFlag()) : status.GetBatterOverall(status.statusFlag());
}

float Player::remainStaminaRate() const {
    float maximum = StaminaMax();
    // Guards the division; a maximum of 0 or less reads as no stamina left. With a maximum of 100
    // and 25 used the rate is 0.75.
    if (maximum <= 0.0f) return 0.0f;
    return (maximum - useStaminaTotal) / maximum;
}

void Player::IncPitchCount(int count) {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    const int pitchTID = info ? info->pitchTID() : 0;
    if (pitchUseRate && playerBase) pitchUseRate->AddPitchCount(playerBase->GetPitchType(pitchTID));

    const PitcherRecord* record = pitcherRec();
    // The starter is the pitcher whose record has order 1; without a recorder the relief rows
    // apply.
    const bool starter = record && record->order == 1;
    const float phys = playerAttribute ? playerAttribute->GetStat(PlayerStat::P_Physical) : 0.0f;
    // The bounds depend only on the role, the physical stat and the tables: the same pitcher
    // throws on with the bounds of his last pitches.
    const PitchCostKey key{starter, phys, FloatListTable::Generation()};
    PitchCost bounds;
    // The stat is compared exactly, and reloaded tables bring a new generation and so a new key,
    // which makes the bounds be worked out again.
    if (const PitchCost* kept = pitchCost.Find(key)) {
        bounds = *kept;
    } else {
        using Row = AddPitcherData;
        // Each bound lies between its row at the lowest and at the highest stat, by the one
        // ratio of the physical stat.
        const float ratio = MatchUtility::Ratio_Stat(phys);
        // For example, rows of 2.0 and 1.0 with a ratio of 0.25 give 1.75; the second row may be
        // the smaller one.
        auto lerp = [ratio](Row atMin, Row atMax) {
            const float from = AddPitcherTBL::GetData(atMin);
            return from + (AddPitcherTBL::GetData(atMax) - from) * ratio;
        };
        // hi is the cost at ball speed ratio 1 and lo the cost at ratio 0, as the single-pitch
        // case below uses them.
        bounds.hi = starter ? lerp(Row::Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX,
                                   Row::Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX)
                            : lerp(Row::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX,
                                   Row::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX);
        bounds.lo = starter ? lerp(Row::Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN,
                                   Row::Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN)
                            : lerp(Row::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN,
                                   Row::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN);
        // A miss line of a table is written at every look-up, so a table short of its rows is
        // never kept.
        const int limitRows = std::max(static_cast<int>(DefaultCommonData::Stat_Min), static_cast<int>(DefaultCommonData::Stat_Max)) + 1;
        // Row numbers start at 0, hence the + 1 above: if the higher limit row is 7, the table
        // needs 8 rows. Bounds from a short table still serve this one call.
        if (AddPitcherTBL::Inst().Count() >= static_cast<int>(AddPitcherData::Max) &&
            DefaultCommonTBL::Inst().Count() >= limitRows)
            pitchCost.Keep(key) = bounds;
    }
    const float hi = bounds.hi;
    const float lo = bounds.lo;

    float use = 0.0f;
    if (count > 0) {
        // Bounds of 1.0 and 2.0 with a count of 10 cost 1.5 * 10 = 15.
        use = engine::Math::Lerp(lo, hi, 0.5f) * static_cast<float>(count);
    } else {
        // An unknown ball, or a pitch this card has no stats for, leaves here before the pitch
        // count, the stamina or the recorder is touched.
        if (!BallDataTBL::GetBallData(pitchTID, true) || !PlayerBallStatTBL::GetBallStat(cardTID(), pitchTID)) return;
        use = engine::Math::Lerp(lo, hi, engine::Math::Clamp01(info ? info->ballSpeedRatio() : 0.0f));
        // The sums below add count, so the single pitch has to become 1 here.
        count = 1;
    }

    pitchCount += count;
    useStaminaInGame += use;
    const float cardUsed = playerBase ? static_cast<float>(playerBase->useStamina) : 0.0f;
    // Worked out anew from its two parts, then capped: 30 from the card and 75 in this match give
    // 100 under a maximum of 100. useStaminaInGame itself is not capped.
    useStaminaTotal = std::min(useStaminaInGame + cardUsed, StaminaMax());
    if (recorder) recorder->pitcherRecord.SetPitchCount(pitchCount);
}

// ---- records ----

BatterRecord* Player::batterRec() const { return recorder ? &recorder->batterRecord : nullptr; }
PitcherRecord* Player::pitcherRec() const { return recorder ? &recorder->pitcherRecord : nullptr; }
BatterRecord* Player::sBatterRec() const {
    // The cast gives null both for an empty season record and for one of another type, so callers
    // must test the result even when a recorder is attached.
    return recorder ? dynamic_cast<BatterRecord*>(recorder->seasonRecord.batter.get()) : nullptr;
}
PitcherRecord* Player::sPitcherRec() const {
    return recorder ? dynamic_cast<PitcherRecord*>(recorder->seasonRecord.pitcher.get()) : nullptr;
}
TotalRecord* Player::totalRec() const { return recorder ? &recorder->totalRecord : nullptr; }
RealRecord* Player::realRec() const { return playerBase ? playerBase->realRecord.get() : nullptr; }
bool Player::isChangable() const { return recorder && recorder->isChangable; }

// ---- figure ----

void Player::ActiveErrorMark(CarelessPitchType type) {
    if (playerObject) playerObject->ActiveErrorMark(type);
}
void Player::ActivePitchPowerEffect(bool on) {
    if (playerObject) playerObject->ActivePitchPowerEffect(on);
}
void Player::ActiveHitPowerEffect(bool on) {
    if (playerObject) playerObject->ActiveHitPowerEffect(on);
}
void Player::RefreshShadow() {
    if (playerObject) playerObject->RefreshShadow(actorPosition());
}

} // namespace Match
