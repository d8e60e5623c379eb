/*
 * Runs the state changes of a live match, keeping the object's own fields and the mechanics'
 * shared container in step. A setter stores its value first and then pushes it to the container,
 * while values such as the hit result, foul flag and steals have no field here and are read
 * straight back from it. Reset prepares a whole match and calls ResetResult, which can also be
 * used on its own between pitches. At the end of a plate appearance or a half, ProcessTurnEnd,
 * IsGameEnd and ChangeInning work from the hit result, the outs and the scoreboard. Without a
 * container, mirroring is skipped and the container-backed getters return none, false or zero.
 */
#include "match/live/GameInfo.h"

#include "match/live/StealType.h"
#include "mechanism/hub/Instance.h"
#include "tables/DefaultPitcherTBL.h"

namespace Match {

namespace {

// A borrowed pointer, fetched anew on each call and not to be deleted or kept. It may be null, so
// callers test it before use.
Vark::Mechanism::InfoContainer* Shared() { return Vark::Mechanism::Instance::INFO_CONTAINER.get(); }

} // namespace

void GameInfo::Reset(const SetInfo& setInfo) {
    // Must be stored before the count is set below, because SetStrikeCount and SetBallCount look
    // at the rule.
    gameRule = setInfo.gameRule;
    playStyle = setInfo.playStyle;
    isWithDH = setInfo.isWithDH;
    weatherTID = setInfo.weatherTID;
    timeTID = setInfo.timeTID;

    // A fresh object rather than a reset of the old one, so anyone still holding the previous
    // match's scoreboard keeps that one unchanged.
    gameScore = std::make_shared<GameScoreboard>();
    gameScore->Reset(setInfo.startInning, setInfo.endInning, setInfo.extendedInning);

    isTieBreak = setInfo.isTieBreak;
    tieBreakStartInning = setInfo.tieBreakStartInning;
    tieBreak2BRunner = setInfo.tieBreak2BRunner;
    isCalledGame = setInfo.isCalledGame;
    calledGameScoreGap = setInfo.calledGameScoreGap;
    calledGameInning = setInfo.calledGameInning;

    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);

    mainClient = false;
    ResetResult();
    isOtherPause = false;
    matchStatus = MatchStatus::Max;
    listPitching.clear();
    // A plate appearance's pitches, however long, fit without growing the list mid-match.
    listPitching.reserve(32);
}

// The records are cleared first and then passed through their own setters. The self-assignment
// there is harmless; the point is that the container receives the cleared values too, which a
// plain Reset of the record would not achieve.
void GameInfo::ResetResult() {
    pitchInfo.Reset();
    wildPitchInfo.Reset();
    hitInfo.Reset();
    isAttackThrowEnd = false;
    SetPitchInfo(pitchInfo);
    holdBase = BaseType::Max;
    isPitchStart = false;
    SetHitByPitch(false);
    SetWildPitchInfo(wildPitchInfo);
    isIBB = false;
    SetFoul(false);
    isSwing = false;
    SetHitInfo(hitInfo);
    SetHitDistance(0.0f);
    SetBuntReady(false);
    SetSwingMotion(batter_swing::none, strikezoneArea::none);
    SetHitResult(HitResult::None);
    turnResult = TurnResult::Max;
}

// ---- count ----

void GameInfo::SetOutCount(int value) {
    outCount = value;
    if (auto* shared = Shared()) shared->SetOutCount(outCount);
}

void GameInfo::SetStrikeCount(int value) {
    // Under FullCount even a request for 0 gives 2, so the resets in ProcessTurnEnd and
    // ChangeInning start the next batter at three balls and two strikes.
    strikeCount = gameRule == BallCountRule::FullCount ? 2 : value;
    if (auto* shared = Shared()) shared->SetStrikeCount(strikeCount);
}

void GameInfo::SetBallCount(int value) {
    ballCount = gameRule == BallCountRule::FullCount ? 3 : value;
    if (auto* shared = Shared()) shared->SetBallCount(ballCount);
}

void GameInfo::IncOutCount() {
    if (outCount < 3) ++outCount;
    if (auto* shared = Shared()) shared->SetOutCount(outCount);
}

void GameInfo::IncBallCount() {
    if (ballCount < 4) ++ballCount;
    if (auto* shared = Shared()) shared->SetBallCount(ballCount);
}

void GameInfo::IncStrikeCount() {
    // Steps from the stored value without consulting the rule, so a FullCount strike goes from 2
    // to 3.
    if (strikeCount < 3) ++strikeCount;
    if (auto* shared = Shared()) shared->SetStrikeCount(strikeCount);
}

void GameInfo::DecOutCount() {
    if (outCount > 0) --outCount;
    if (auto* shared = Shared()) shared->SetOutCount(outCount);
}

void GameInfo::DecBallCount() {
    if (ballCount > 0) --ballCount;
    if (auto* shared = Shared()) shared->SetBallCount(ballCount);
}

void GameInfo::DecStrikeCount() {
    if (strikeCount > 0) --strikeCount;
    if (auto* shared = Shared()) shared->SetStrikeCount(strikeCount);
}

// ---- inning and score ----

void GameInfo::SetInning(int value) {
    if (!gameScore) return;
    gameScore->SetInning(value);
    // Mirrors what the scoreboard reports after the call, not the argument, so the two agree even
    // if the scoreboard adjusts the value.
    if (auto* shared = Shared()) shared->SetInning(gameScore->inning());
}

void GameInfo::SetInningType(InningType value) {
    if (!gameScore) return;
    gameScore->SetInningType(value);
    if (auto* shared = Shared()) shared->SetInningType(static_cast<int>(gameScore->inningType()));
}

void GameInfo::AddScore(int value, InningType half) {
    if (!gameScore) return;
    // InningType::Max serves as "no half given". The score goes to the scoreboard alone and is not
    // mirrored here.
    gameScore->AddScore(value, half == InningType::Max ? gameScore->inningType() : half);
}

// Clears the outs, so IsGameEnd has to be asked before this call: its three-out conditions can no
// longer hold afterwards. The count is cleared even when there is no scoreboard.
void GameInfo::ChangeInning() {
    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);
    if (!gameScore) return;
    gameScore->ChangeInning();
    if (auto* shared = Shared()) {
        shared->SetInning(gameScore->inning());
        shared->SetInningType(static_cast<int>(gameScore->inningType()));
    }
}

void GameInfo::ProcessTurnEnd() {
    const int result = static_cast<int>(hitResult());
    // Compares numeric values, so the order of the HitResult enumerators matters: inserting or
    // moving one changes which results clear the count.
    if (result < static_cast<int>(HitResult::HitByPitch) || result > static_cast<int>(HitResult::Homerun)) return;
    SetStrikeCount(0);
    SetBallCount(0);
}

bool GameInfo::IsNextBatter() const {
    const HitResult result = hitResult();
    // Unlike ProcessTurnEnd this has no upper bound, so results after Homerun also bring up the
    // next batter, apart from Foul.
    return static_cast<int>(result) >= static_cast<int>(HitResult::HitByPitch) && result != HitResult::Foul;
}

bool GameInfo::IsGameEnd() const {
    if (!gameScore) return false;
    const int current = inning();
    // The called-game rule covers only calledGameInning through the last regular inning; extra
    // innings are left to the scoreboard.
    if (isCalledGame && current >= calledGameInning && current <= endInning()) {
        const int gap = homeScore() - awayScore();
        if (inningType() == InningType::Bottom) {
            // The lead must exceed the limit: with a limit of 9, a home lead of 9 plays on and 10
            // ends the game at once, since the home side is batting. If the home side trails by
            // 10, it still gets its three outs first.
            if (gap > calledGameScoreGap) return true;
            if (outCount >= 3 && -gap > calledGameScoreGap) return true;
        } else if (gap > calledGameScoreGap && outCount >= 3) {
            return true;
        }
    }
    return gameScore->IsGameEnd(outCount);
}

// ---- pick-offs ----

void GameInfo::ResetHoldCount() {
    remainHoldCount = static_cast<int32_t>(DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPickOffLimit));
}

void GameInfo::DecHoldCount() {
    if (remainHoldCount > 0) --remainHoldCount;
}

// ---- pitches ----

void GameInfo::AddPitchingData(engine::Vector2 pos) {
    PitchingData data;
    // Takes a snapshot of the current hit result, so SetHitResult must come before this call and
    // ResetResult after it.
    data.result = hitResult();
    data.pitchPos = pos;
    listPitching.push_back(data);
}

void GameInfo::SetPitchInfo(const PitchInfo& info) {
    pitchInfo = info;
    if (auto* shared = Shared()) shared->SetPitchBallReachTime(pitchInfo.ballReachTime);
}

void GameInfo::SetHitInfo(const HitInfo& info) {
    hitInfo = info;
    if (auto* shared = Shared()) {
        shared->SetHit(hitInfo.active);
        shared->SetHitInfo(hitInfo.hitPos.x, hitInfo.hitPos.y, hitInfo.hitPos.z, hitInfo.LHValue, hitInfo.LRValue,
                           hitInfo.hitForce);
    }
}

void GameInfo::SetWildPitchInfo(const WildPitchInfo& info) {
    wildPitchInfo = info;
    if (auto* shared = Shared()) {
        shared->SetWildPitchInfo(wildPitchInfo.pos.x, wildPitchInfo.pos.y, wildPitchInfo.pos.z, wildPitchInfo.lh,
                                 wildPitchInfo.lr, wildPitchInfo.power);
    }
}

// ---- values kept in the shared play state ----

void GameInfo::SetHitResult(HitResult value) {
    if (auto* shared = Shared()) shared->SetHitResult(static_cast<int>(value));
}
void GameInfo::SetFoul(bool value) {
    if (auto* shared = Shared()) shared->SetFoul(value);
}
void GameInfo::SetHitByPitch(bool value) {
    if (auto* shared = Shared()) shared->SetHitByPitch(value);
}
void GameInfo::SetBuntReady(bool value) {
    if (auto* shared = Shared()) shared->SetBuntReady(value);
}
void GameInfo::SetHitDistance(float value) {
    if (auto* shared = Shared()) shared->SetHitDistance(value);
}

void GameInfo::SetSwingMotion(batter_swing type, strikezoneArea zoneType) {
    if (auto* shared = Shared()) {
        shared->SetSwingType(type);
        shared->SetStrikezoneType(zoneType);
    }
}

void GameInfo::SetStealBase(BaseType baseType, bool steal, float delayTime) {
    StealType type;
    // The base given is the runner's destination, so Base_2 selects the steal from first. Any
    // other base returns before the still unset type is read.
    switch (baseType) {
    case BaseType::Base_2: type = StealType::Base1ToBase2; break;
    case BaseType::Base_3: type = StealType::Base2ToBase3; break;
    case BaseType::Base_H: type = StealType::Base3ToBaseH; break;
    default: return;
    }
    if (auto* shared = Shared()) {
        shared->SetIsSteal(static_cast<int>(type), steal);
        shared->SetStealDelayTime(static_cast<int>(type), delayTime);
    }
}

HitResult GameInfo::hitResult() const {
    const auto* shared = Shared();
    // The container holds the result as a plain int, written by SetHitResult, hence the cast back.
    return shared ? static_cast<HitResult>(shared->hitResult) : HitResult::None;
}
bool GameInfo::isFoul() const { return Shared() && Shared()->isFoul; }
bool GameInfo::isHitByPitch() const { return Shared() && Shared()->isHitByPitch; }
bool GameInfo::isHit() const { return Shared() && Shared()->isHit; }
bool GameInfo::isBuntReady() const { return Shared() && Shared()->isBuntReady; }
batter_swing GameInfo::swingType() const { return Shared() ? Shared()->swingType : batter_swing::none; }
strikezoneArea GameInfo::strikezoneType() const {
    return Shared() ? Shared()->strikezoneType : strikezoneArea::none;
}
float GameInfo::impactDistance() const { return Shared() ? Shared()->impactDistance : 0.0f; }
bool GameInfo::isSteal() const { return Shared() && Shared()->IsStealState(); }
bool GameInfo::steal1Bto2B() const { return Shared() && Shared()->GetIsSteal(0); }
bool GameInfo::steal2Bto3B() const { return Shared() && Shared()->GetIsSteal(1); }
bool GameInfo::steal3BtoHB() const { return Shared() && Shared()->GetIsSteal(2); }
float GameInfo::stealDelayTime1Bto2B() const { return Shared() ? Shared()->GetStealDelayTime(0) : 0.0f; }
float GameInfo::stealDelayTime2Bto3B() const { return Shared() ? Shared()->GetStealDelayTime(1) : 0.0f; }
float GameInfo::stealDelayTime3BtoHB() const { return Shared() ? Shared()->GetStealDelayTime(2) : 0.0f; }

bool GameInfo::IsHit(batter_swing type, bool isFoul) {
    switch (type) {
    case batter_swing::bunt_swing:
    case batter_swing::bunt_foul:
    case batter_swing::hit_normal:
    case batter_swing::hit_power:
    case batter_swing::hit_homerun_1:
    case batter_swing::hit_homerun_2:
    case batter_swing::foul: return true;
    case batter_swing::miss:
    // A miss counts as contact only when the caller says the ball was fouled. The parameter
    // decides this, not the stored foul flag, which a static method cannot reach.
    case batter_swing::miss_out: return isFoul;
    default: return false;
    }
}

} // namespace Match
