/*
 * Turns a request for a direction type into a camera shot, placed actors and triggered animations.
 * The type's groups are filtered by RowPasses, one is drawn by weight through PickCandidate, and
 * the row-playing overload resolves its target codes to players of the two teams. The rows leave a
 * running time and possibly a follow-up type, which Update starts once that time is exceeded. The
 * remembered batting order ties a chain together: an unchained request resets it, while a
 * follow-up keeps counting from the same batter.
 */
#include "presentation/GameDirection.h"

#include "ball/BallManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "figure/PlayerAnimation.h"
#include "figure/PlayerManager.h"
#include "figure/PlayerObject.h"
#include "figure/PlayerParts.h"
#include "figure/ResourceCacheManager.h"
#include "match/HubEvent.h"
#include "match/acts/ActState.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "presentation/GameCamera.h"
#include "presentation/JudgeManager.h"
#include "presentation/PresentationTime.h"
#include "tables/CameraType.h"

#include <algorithm>

namespace Match {

namespace {

// Camera target code for the ball. GetDirectionTargetPlayer has no case for it and returns none,
// so the row loop tests for this code itself.
constexpr int kBallTarget = 99;
constexpr int kBattingSlots = 9;
const engine::Vector3 kMoundPos{0.0f, 0.23f, 18.44f};

GameManager* Match() { return Instance::gameMgr; }

Team* FieldingTeam() {
    GameManager* gm = Match();
    return gm ? gm->defenseTeam() : nullptr;
}

Team* BattingTeam() {
    GameManager* gm = Match();
    return gm ? gm->attackTeam() : nullptr;
}

// Falls back to slot 0 when there is no info container, so the result can still be used as a
// batting slot.
int LastBatterOrder() {
    const auto* info = Vark::Mechanism::Instance::INFO_CONTAINER.get();
    return info ? info->LastBatterOrder : 0;
}

// 0 stands for an unknown stadium. Rows that ask for a specific stadium (above 0) then fail, while
// rows without that demand still pass.
int StadiumTID() {
    DataManager* data = Instance::dataMgr;
    return data && data->setInfo ? data->setInfo->stadiumTID : 0;
}

// True when the directing controller holds a clip of that name.
bool HasDirectingClip(const std::string& motion) {
    GameManager* gm = Match();
    const ResourceCacheManager* cache = gm ? gm->resourceCacheMgr.get() : nullptr;
    engine::Ref<engine::RuntimeAnimatorController> directing =
        cache ? cache->FindSrcAnimator_Directing() : engine::Ref<engine::RuntimeAnimatorController>();
    if (!directing) return false;
    for (const auto& clip : directing->AnimationClips())
        if (clip && clip->Name() == motion) return true;
    return false;
}

} // namespace

void GameDirection::Update() {
    PresentationTime::Scope timed;
    directionPlayTime += engine::Time::DeltaTime();
    // The comparison is strict: the follow-up waits until the play time has gone past the length,
    // not merely reached it.
    if (nextDirectionType == IngameDirectionType::None || directionPlayTime <= directionTime) return;
    // Passing link as true keeps the remembered batter. If the follow-up finds nothing to play it
    // returns 0 and the queue is already empty, so the chain ends here.
    directionTime = PlayDirection(nextDirectionType, false, E_PLAYER_POSITION::TOTAL, true);
}

// The remembered batting order is left alone, since the next unchained PlayDirection resets it
// anyway.
void GameDirection::Clear() {
    directionPlayTime = 0;
    directionTime = 0;
    curDirectionType = IngameDirectionType::None;
    nextDirectionType = IngameDirectionType::None;
}

// Both bounds are inclusive, so a measured value equal to the row's value satisfies the "at least"
// and the "at most" code alike. Code 0 passes even without a GameInfo, whereas codes 1 to 4 fail
// without one.
bool GameDirection::isDirectionCondition(int condition, int value) {
    GameInfo* info = Instance::gameInfo();
    const float v = static_cast<float>(value);
    switch (condition) {
    case 0: return true;
    case 1: return info && info->impactDistance() >= v;
    case 2: return info && info->impactDistance() <= v;
    case 3: return info && info->LRValue() >= v;
    case 4: return info && info->LRValue() <= v;
    default:
        engine::Log::Error(engine::Format("not exist direction condition : {0}", condition));
        return false;
    }
}

// Subtracts weights until r drops below zero. With weights 30 and 20, r = 35 leaves 5 after the
// first and -15 after the second, giving index 1; r = 60 still leaves 10 at the end, giving -1.
int GameDirection::PickCandidate(const std::vector<int>& weights, int r) {
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return static_cast<int>(i);
    }
    return -1;
}

bool GameDirection::RowPasses(const IngameDirectionConditionData& row, int scoreState, int scoreDiff,
                              int stadiumTID) const {
    // A situationID of 0 or less means the row accepts any situation; otherwise ActState decides
    // from the score state and the signed difference.
    if (row.situationID > 0 && !ActState::IsEqualSituation(row.situationID, scoreState, scoreDiff)) return false;
    // All condition slots must hold. An unused slot has to carry code 0 to pass.
    for (int i = 0; i < IngameDirectionConditionData::kConditionCount; ++i)
        if (!isDirectionCondition(row.condition[static_cast<size_t>(i)], row.conditionValue[static_cast<size_t>(i)]))
            return false;
    return row.stadium <= 0 || row.stadium == stadiumTID;
}

float GameDirection::PlayDirection(IngameDirectionType type, bool, E_PLAYER_POSITION position, bool link) {
    PresentationTime::Scope timed;
    // Forgetting the batter makes RememberedBatter start again from the last batter order. A
    // linked call skips this so that codes 203 to 210 still count back from the batter the earlier
    // direction showed.
    if (!link) curDirectionMainBattingOrder = -1;
    // Cleared before any early return, so a request that ends up playing nothing still drops the
    // follow-up that was queued. It must also precede the rows, which may queue a new one.
    nextDirectionType = IngameDirectionType::None;
    const IngameDirectionConditionTBL::LinkMap* groups = IngameDirectionConditionTBL::GetData(type);
    if (!groups) {
        // A loaded table without the type lacks its rows; without any table nothing is staged.
        if (!IngameDirectionConditionTBL::Inst().dicData.Empty())
            engine::Log::ErrorOnce(engine::Format("[Direction] no rows for {0}", engine::EnumName(type)));
        return 0;
    }

    GameInfo* info = Instance::gameInfo();
    // The side at bat is the home team in the bottom half, so the scores are swapped accordingly.
    // With home 3 and away 5 in the bottom half, attack is 3, defense 5, the difference -2 and
    // scoreState 2 (behind); 0 is level and 1 is ahead.
    const bool bottom = info && info->inningType() == InningType::Bottom;
    const int attack = info ? (bottom ? info->homeScore() : info->awayScore()) : 0;
    const int defense = info ? (bottom ? info->awayScore() : info->homeScore()) : 0;
    const int scoreState = attack == defense ? 0 : (attack > defense ? 1 : 2);
    const int stadiumTID = StadiumTID();

    const Group* common = nullptr;
    // Holds pointers into the table's own groups, in step with weights: the index PickCandidate
    // returns is valid for both vectors.
    std::vector<const Group*> candidates;
    std::vector<int> weights;
    int total = 0;
    for (const auto& [key, rows] : *groups) {
        if (rows.empty()) continue;
        // Every row of a group must pass; a single failing row rules the whole group out.
        const bool passes = std::all_of(rows.begin(), rows.end(), [&](const IngameDirectionConditionData& row) {
            return RowPasses(row, scoreState, attack - defense, stadiumTID);
        });
        if (!passes) continue;
        // The first row speaks for its group: its probability and directionLink are used and those
        // of later rows are ignored.
        const IngameDirectionConditionData& first = rows.front();
        if (first.probability < 1) continue;
        // A negative link marks rows played in addition to the drawn group rather than competing
        // in the draw. If several such groups pass, the last one visited is kept.
        if (first.directionLink < 0) {
            common = &rows;
            continue;
        }
        candidates.push_back(&rows);
        weights.push_back(first.probability);
        total += first.probability;
    }
    // The common group does not play by itself: without a candidate, or with a draw that misses,
    // nothing is staged and the running type and times stay as they were.
    if (candidates.empty()) return 0;
    // The range is at least 100 wide, so weights summing to less leave a chance of no direction.
    // Weights 30 and 20 cover draws 0 to 49 and anything higher selects nothing; once the sum
    // reaches 100 the weights are purely relative.
    const int r = engine::Random::Range(0, std::max(total, 100));
    const int chosen = PickCandidate(weights, r);
    if (chosen < 0) return 0;

    curDirectionType = type;
    // Calls a local copy, so a callback that replaces or clears the member does not destroy the
    // function object while it is running.
    if (auto told = Callback_PlayDirection) told(type);
    directionPlayTime = 0;
    // The common rows go first, so the drawn group can override their camera, placement and
    // follow-up. Their length is discarded; the drawn group alone sets directionTime.
    if (common) PlayDirection(*common, position);
    directionTime = PlayDirection(*candidates[static_cast<size_t>(chosen)], position);
    return directionTime;
}

float GameDirection::PlayDirection(const Group& rows, E_PLAYER_POSITION position) {
    GameManager* gm = Match();
    float longest = 0;
    Player* target = nullptr;
    int targetCode = 0;
    bool shot = false;
    for (const IngameDirectionConditionData& row : rows) {
        // Tries the rows in turn until one yields a player, after which target and code stay fixed
        // for the group. A ball code yields no player, so the next row's code replaces it.
        if (!target) {
            targetCode = row.camTarget;
            target = GetDirectionTargetPlayer(row.camTarget, position);
        }
        // One shot per group, from the first row with a usable camera name; names shorter than two
        // characters count as none. An unknown name is logged and leaves the choice open to a
        // later row.
        if (!shot && row.camType.size() >= 2) {
            const auto type = engine::EnumFromName<CameraType>(row.camType);
            if (type && *type != CameraType::Max) {
                engine::Ref<engine::Object> follow;
                if (targetCode == kBallTarget) {
                    if (gm && gm->ballMgr) follow = gm->ballMgr->ballObject;
                } else if (target && target->playerObject) {
                    follow = target->playerObject->GetBody();
                }
                if (gm) gm->gameCamera()->ActiveCamera(*type, false, follow);
                shot = true;
            } else {
                engine::Log::ErrorOnce(engine::Format("[Direction] no camera {0} : {1}", row.camType,
                                                      engine::EnumName(row.type)));
            }
        }
        // The stage is emptied before this row's motion, because PlayDirectionMotion activates its
        // own actor again. Put after it, the reset would undo the actor just placed.
        if (row.SetAllDeactive) {
            HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Reset, -1);
            HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::DeactiveRunner, -1);
            Vark::Mechanism::Instance::SetAllActorActive(false, false);
            if (gm && gm->ballMgr) gm->ballMgr->Reset();
            if (gm && gm->judgeMgr) gm->judgeMgr->SetActiveAll(false);
        }
        PlayDirectionMotion(row.motionPlayer, position, row.motion, row.SetPositionType, row.partsType);
        // The last row that names a follow-up wins.
        if (row.nextDirection != IngameDirectionType::None) nextDirectionType = row.nextDirection;
        longest = std::max(longest, row.directionTime);
    }
    return longest;
}

Player* GameDirection::RememberedBatter(int back) {
    Team* team = BattingTeam();
    if (!team) return nullptr;
    if (curDirectionMainBattingOrder < 0) curDirectionMainBattingOrder = LastBatterOrder();
    // Adding nine before the second remainder keeps the slot in 0 to 8, since % can be negative in
    // C++. From slot 2 going back 3: -1 % 9 is -1, plus 9 is 8, so slot 8.
    const int slot = ((curDirectionMainBattingOrder - back) % kBattingSlots + kBattingSlots) % kBattingSlots;
    return team->BatterAt(slot).get();
}

// More than a lookup: codes 13, 14 and 202 also store the batting slot they found, and codes 203
// to 210 read it. The order in which rows name their targets therefore affects who is picked.
Player* GameDirection::GetDirectionTargetPlayer(int targetType, E_PLAYER_POSITION position) {
    Team* fielding = FieldingTeam();
    Team* batting = BattingTeam();
    switch (targetType) {
    case 11:
    case 101: return fielding ? fielding->DefenderAt(PlayerPosition::P).get() : nullptr;
    case 12:
    case 102: return fielding ? fielding->DefenderAt(PlayerPosition::C).get() : nullptr;
    case 13:
        if (!batting) return nullptr;
        curDirectionMainBattingOrder = batting->curBattingOrder;
        return batting->curBatter().get();
    case 14:
        if (!batting) return nullptr;
        for (size_t slot = 0; slot < batting->batters.size(); ++slot) {
            Player* player = batting->batters[slot].get();
            if (player && player->actorPosition() == position) {
                curDirectionMainBattingOrder = static_cast<int>(slot);
                return player;
            }
        }
        return nullptr;
    case 15: {
        if (!fielding) return nullptr;
        const int role = static_cast<int>(position);
        const PlayerPosition at = role >= 1 && role <= 9 ? static_cast<PlayerPosition>(role) : PlayerPosition::Max;
        return fielding->DefenderAt(at).get();
    }
    case 201: return batting ? batting->DefenderAt(PlayerPosition::P).get() : nullptr;
    case 202:
        if (!batting) return nullptr;
        curDirectionMainBattingOrder = LastBatterOrder();
        return RememberedBatter(0);
    default:
        if (targetType >= 103 && targetType <= 109)
            return fielding ? fielding->DefenderAt(static_cast<PlayerPosition>(targetType - 100)).get() : nullptr;
        // Code 203 is one place before the remembered batter and 210 is eight places before, which
        // covers the other slots of the order.
        if (targetType >= 203 && targetType <= 210) return RememberedBatter(targetType - 202);
        return nullptr;
    }
}

void GameDirection::PlayDirectionMotion(int targetType, E_PLAYER_POSITION position, const std::string& motion,
                                        DirectionSetPositionType setPosType, DirectionPlayerPartsType partsType) {
    Player* player = GetDirectionTargetPlayer(targetType, position);
    if (!player) return;
    Vark::Mechanism::Actor* actor = player->actor.get();
    GameManager* gm = Match();
    // A player without an actor gets one made on demand; if that fails too, the row has nobody to
    // show and is dropped.
    if (!actor && gm && gm->playerMgr) actor = gm->playerMgr->CreateDirectingPlayer(player);
    if (!actor) return;
    Vark::Mechanism::Instance::SetActorActive(actor, true);
    switch (setPosType) {
    case DirectionSetPositionType::Default: break;
    case DirectionSetPositionType::Base1:
    case DirectionSetPositionType::Base2:
    case DirectionSetPositionType::Base3:
    case DirectionSetPositionType::BaseH:
        // The placement value is cast straight to BaseType, so the numbers of Base1 to BaseH must
        // match in both enums.
        Vark::Mechanism::Instance::SetActorPosAndResetRotate(
            actor, MatchUtility::GetBasePos(static_cast<BaseType>(static_cast<int>(setPosType))), false);
        break;
    case DirectionSetPositionType::Mound: Vark::Mechanism::Instance::SetActorPosAndResetRotate(actor, kMoundPos, true); break;
    default:
        engine::Log::ErrorOnce(engine::Format("[Direction] no place {0} for {1}", static_cast<int>(setPosType), motion));
        break;
    }
    PlayerObject* figure = player->playerObject.get();
    if (partsType == DirectionPlayerPartsType::GameEnd && figure && figure->playerParts())
        figure->playerParts()->BothHandEquip();
    // A row may just show and place a player: without a motion name the work ends here, with the
    // actor already active and in position.
    if (motion.size() < 2) return;
    auto* animation = actor->actorAnim ? dynamic_cast<PlayerAnimation*>(actor->actorAnim->setter.get()) : nullptr;
    engine::Ref<engine::Animator> animator = actor->animator();
    if (!animation || !animator) return; // a headless actor has no figure to move
    // Checked before the replacement, so an unknown name leaves the current animation untouched.
    if (!HasDirectingClip(motion)) {
        engine::Log::ErrorOnce(engine::Format("[Direction] no motion {0}", motion));
        return;
    }
    if (!animation->ReplaceDirectingAnimation(motion)) return;
    animator->SetTrigger("Directing");
    // Steps the animator by a millisecond straight after the trigger, rather than leaving it
    // pending until the next regular update.
    animator->Update(0.001f);
}

} // namespace Match
