#pragma once
// Match::Player: one card in a match, as the computer-play tables read it: the pitcher record,
// the position and the remaining stamina rate.
#include "model/PitcherRecord.h"

namespace Match {

class Player {
public:
    // The pitcher record of the player's match recorder, or none.
    PitcherRecord* pitcherRec() const { return pitcherRec_; }
    // A PlayerPosition: the pitching slot position when the player pitches, else the fielding one.
    int position() const { return position_; }
    // (maximum stamina - stamina used) / maximum stamina, the maximum being Stamina_MAX_Value of
    // DefaultPitcherTBL; 0 when no maximum is loaded.
    float remainStaminaRate() const;

    void SetPitcherRec(PitcherRecord* record) { pitcherRec_ = record; }
    void SetPosition(int position) { position_ = position; }
    void SetUsedStamina(float used) { usedStamina_ = used; }

private:
    PitcherRecord* pitcherRec_ = nullptr;
    int position_ = 13;
    float usedStamina_ = 0.0f;
};

} // namespace Match
