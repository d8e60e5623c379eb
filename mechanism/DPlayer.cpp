/*
 * Answers what the fielding rules ask of a defender: role, hand, ground position and running
 * speed. Identity comes from the actor, with neutral answers without one, and speeds come from the
 * component's own attribute fields.
 */
#include "mechanism/DPlayer.h"

#include "mechanism/Actor.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

float Lerp01(float a, float b, float t) {
    // A NaN fraction (a zero divisor) counts as the start.
    if (!(t > 0.0f)) t = 0.0f;
    return a + (b - a) * std::min(t, 1.0f);
}

} // namespace

E_PLAYER_POSITION DPlayer::DefenseRole() const { return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE; }

bool DPlayer::isLeftHand() const { return actor && actor->isLeftHand; }

bool DPlayer::isInfielder() const {
    const int role = static_cast<int>(DefenseRole());
    return role >= 1 && role <= 6;
}

engine::Vector3 DPlayer::FootStepPos() const {
    engine::Vector3 pos = actor && actor->model && actor->model->isValid() ? actor->model->GetPosition() : scenePosition;
    pos.y = 0.0f;
    return pos;
}

// Full_Speed_Reach_Dist / Safe_Zone_Speed serves as the ramp's duration. With a distance of 10 and
// speeds from 1 to 5 it lasts 2 s, so 1 s gives 3 m/s.
float DPlayer::Safe_Speed_By_Time(float fTime) const {
    return Lerp01(Safe_Zone_Start_Speed, Safe_Zone_Speed, fTime / (Full_Speed_Reach_Dist / Safe_Zone_Speed));
}

float DPlayer::Safe_Speed_By_Dist(float fDist) const {
    return Lerp01(Safe_Zone_Start_Speed, Safe_Zone_Speed, fDist / Full_Speed_Reach_Dist);
}

void DPlayer::AddActAnimation(float, const std::string&, const std::string&, int, const std::string&, int) {}
void DPlayer::ClearRotation(bool) {}
void DPlayer::ReCalculateRotate() {}

} // namespace Vark::Mechanism
