/*
 * Gives the batting act fixed, neutral answers. The swing, bunt and AI handlers return at once
 * without touching state, and the calculations ignore their arguments and give zero, false, None
 * or a value-initialised HitInfo. No method depends on an earlier call to another, so they can be
 * called in any order.
 */
#include "match/GameAct.h"

namespace Match {

// The Act base receives the owner before the body runs, so Reset works on an object whose base is
// already built.
GameAct::Batting::Batting(GameManager* owner) : Act(owner) { Reset(); }

void GameAct::Batting::Reset() {}
void GameAct::Batting::OnSwing(SwingzoneArea, BallManager*) {}
void GameAct::Batting::OnSwingMotion(bool) {}
void GameAct::Batting::OnPreDefense() {}
void GameAct::Batting::GetZonePos(SwingzoneArea) {}
GameAct::Batting::HitZone GameAct::Batting::CheckHitZone(float, engine::Vector3, SwingzoneArea) { return HitZone::None; }
GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneZ(float, bool) const { return HitZone::None; }
GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneXY(float, float, SwingzoneArea) { return HitZone::None; }
// The empty braces value-initialise the result, so player, position, zone and force have no
// influence on it.
HitInfo GameAct::Batting::CalcHitInfo_V2(const Player*, engine::Vector3, HitZone, float) { return {}; }
float GameAct::Batting::CalcOutHitForce(float, HitZone, float) const { return 0.0f; }
void GameAct::Batting::AdjustHitAngleByFoul(float&, float&) const {}
float GameAct::Batting::CalcTimingRatio(float) { return 0.0f; }
bool GameAct::Batting::OnBunt(float, BallManager*) { return false; }
HitInfo GameAct::Batting::CalcHitInfoByBunt(const Player*, engine::Vector3) { return {}; }
void GameAct::Batting::CalcNormalHitOfBunt(const Player*, engine::Vector3, float&, float&, float&) const {}
bool GameAct::Batting::IsBuntContact(engine::Vector3) { return false; }
void GameAct::Batting::CalcAutoTrackingPos(engine::Vector2) {}
void GameAct::Batting::SetupBattingAI(BallManager*) {}
void GameAct::Batting::CheckBattingAI(BallManager*) {}
bool GameAct::Batting::IsActiveAISwing(PitchRelease, engine::Vector2, int, int, bool) const { return false; }
// The fixed answer here is Max, where the zone queries answer None; a caller that switches on the
// eye has to accept Max.
GameAct::Batting::AIBattingEye GameAct::Batting::CalcAISwingCase(PitchRelease, engine::Vector2) const {
    return AIBattingEye::Max;
}
float GameAct::Batting::CalcAISwingFactor(AIBattingEye, PitchRelease, engine::Vector2, int, int, bool) { return 0.0f; }
SwingzoneArea GameAct::Batting::CalcAISwingzoneArea() const { return SwingzoneArea::None; }
SwingzoneArea GameAct::Batting::PickSwingzoneArea(const std::vector<int>&) { return SwingzoneArea::None; }
void GameAct::Batting::SetPowerZoneCenter(engine::Vector2) {}
void GameAct::Batting::SetHitZoneCenter(engine::Vector2) {}
void GameAct::Batting::SetCutZoneCenter(engine::Vector2) {}
void GameAct::StrikeZone::SetExtents(engine::Vector2, float, float) {}
float GameAct::Batting::HitZoneWidth() const { return 0.0f; }
float GameAct::Batting::HitZoneHeight() const { return 0.0f; }
// Belongs to GameAct itself rather than to Batting. Neither pointer is read, so null is accepted
// for both.
HitResult GameAct::CalcHitResult(const GameInfo*, const BallPhysics*) { return HitResult::None; }

} // namespace Match
