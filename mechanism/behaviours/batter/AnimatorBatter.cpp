/*
 * Lets the root motion of chosen batter animations carry the figure along. The constructor hashes
 * the paths of those states into ListMovePos, and each state update looks up the playing state
 * there and, on a match, copies the animator's root position to the figure.
 */
#include "mechanism/behaviours/batter/AnimatorBatter.h"

#include "mechanism/ActorObject.h"

#include <algorithm>
#include <array>

namespace Vark::Mechanism {

namespace {

// The strings are hashed exactly as spelled, so a single changed letter gives another hash and the
// state no longer moves the figure.
const std::array<const char*, 9> kCellNames = {"Top_Left",    "Top_Center", "Top_Right",
                                               "Center_Left", "Center",     "Center_Right",
                                               "Bottom_Left", "Bottom_Center", "Bottom_Right"};
const std::array<const char*, 4> kSwingNames = {".hit_normal_swing", ".hit_power_swing", ".miss_swing",
                                                ".miss_swing_out"};
const std::array<const char*, 16> kOtherMoves = {
    "NORMAL.CANCEL.cancel_normal",
    "NORMAL.CANCEL.cancel_normal_L",
    "NORMAL.CANCEL.cancel_in",
    "NORMAL.CANCEL.cancel_in_L",
    "BUNT.BUNT_SWING.HIT_SWING.swing",
    "BUNT.BUNT_SWING.HIT_SWING.swing_L",
    "BUNT.BUNT_SWING.HIT_SWING.foul",
    "BUNT.BUNT_SWING.HIT_SWING.foul_L",
    "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal",
    "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Stop",
    "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Run_Action",
    "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Run_End",
    "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Normal",
    "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Stop",
    "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Run_Action",
    "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Run_End",
};

} // namespace

AnimatorBatter::AnimatorBatter() {
    // Set first, because the names below leave out this prefix while OnStateUpdate compares
    // full-path hashes.
    SetHashPath("ATTACKER.BATTER");
    for (const char* cell : kCellNames) {
        for (const char* swing : kSwingNames) {
            // Right and left alternate, so cell c with swing s lands at 2 * (4c + s), left one
            // later: "Center" (4) with ".miss_swing" (2) gives 36 and 37. The 16 other moves start
            // at 72.
            ListMovePos.push_back(AddHash(std::string("NORMAL.SWING.RIGHT.StrikeZone_") + cell + swing, true));
            ListMovePos.push_back(AddHash(std::string("NORMAL.SWING.LEFT.StrikeZone_") + cell + swing, true));
        }
    }
    for (const char* path : kOtherMoves) ListMovePos.push_back(AddHash(path, true));
}

void AnimatorBatter::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* figure = model();
    if (!figure) {
        // Without a figure the root motion goes to the animator's own object, whatever state is
        // playing.
        MoveOwnObject(animator);
        return;
    }
    if (std::find(ListMovePos.begin(), ListMovePos.end(), stateInfo.fullPathHash) != ListMovePos.end())
        figure->SetPosition(animator.rootPosition(), false);
}

} // namespace Vark::Mechanism
