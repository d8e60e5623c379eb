#pragma once
// Vark::BallUtility: the fair/foul rule on a computed ball path.
class BallPhysics;

namespace Vark::BallUtility {

// True when the ball is foul: judged at arc checkBoundIdx's impact point, or, with a negative
// index, where the ball passes the distance of first base. No ball: an error line and fair.
bool CheckFoulBall(const BallPhysics* ball, int checkBoundIdx);

} // namespace Vark::BallUtility
