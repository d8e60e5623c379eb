/*
 * Drives a marker image and a pitch info object over the match screen as a throw moves through its
 * game states. OnEnter first lets ShownIn settle whether the panel is visible, from the state and
 * the current hit result, and sets up the children only if the panel is active afterwards. During
 * Throw, OnUpdate moves the marker along with the ball. The info object is switched on by another
 * route, the turn-result delegate that Init attaches, and OnEnter switches it off again.
 */
#include "gameplay/zone/PitchPointUI.h"

#include "ball/BallManager.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "model/Utility.h"
#include "tables/DefaultCommonTBL.h"
#include "ui/UIUtil.h"

namespace {

using State = Match::GameStateType;

bool HasBall() { return Match::Instance::gameMgr && Match::Instance::gameMgr->ballMgr; }

bool UserBats() {
    Match::Team* attack = Match::Instance::attackTeam();
    return attack && attack->isMyTeam();
}

Match::HitResult CurrentHitResult() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info ? info->hitResult() : Match::HitResult::None;
}

} // namespace

void PitchPointUI::Init() {
    UIBase::Init();
    defaultShowRatio = DefaultCommonTBL::GetData(DefaultCommonData::DefaultShowRatio);
    // attached_ keeps a repeated Init from adding a second handler. Without a game interface it
    // stays false, so a later Init can still attach.
    if (!attached_ && Match::Instance::gameInterface()) {
        engine::Ref<PitchPointUI> self(this);
        Match::Instance::AttachDelegate("OnTurnResult",
                                        Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args&) {
                                            if (self) self->OnTurnResult();
                                        }));
        attached_ = true;
    }
    if (go_PitchInfo) go_PitchInfo->SetActive(false);
}

void PitchPointUI::OnTurnResult() {
    if (!go_PitchInfo || !HasBall()) return;
    const BallType type = Match::Instance::Ball::ballType();
    // A batting user gets the info for any ball type, a fielding user only for PitchBall or
    // CatchBall. The other cases leave the object as it is, so nothing is hidden here.
    if (UserBats() || type == BallType::PitchBall || type == BallType::CatchBall) go_PitchInfo->SetActive(true);
}

void PitchPointUI::SetPosition(engine::Vector3 p) {
    engine::Vector2 screen = Match::GameUtil::GameWorldToScreen(p);
    const engine::Vector3 at(screen.x, screen.y, 0);
    if (img_Picker) img_Picker->transform()->SetPosition(at);
    if (go_PitchInfo) go_PitchInfo->transform()->SetPosition(at);
}

void PitchPointUI::SetPitchInfo() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return;
    UIUtil::SetText(text_PitchType, Manage::Utility::GetPitchTypeEngString(info->pitchTID()));
    // The string takes the colour word first and the speed second, so the order of these arguments
    // matters.
    UIUtil::SetText(text_Velocity, kVelocityString, std::string("white"),
                    Match::GameUtil::CalcPitchSpeedForUI(info->ballReachTime()));
}

engine::Vector3 PitchPointUI::pickerPos() const {
    return img_Picker ? img_Picker->transform()->position() : engine::Vector3();
}

engine::Vector3 PitchPointUI::CrossingPoint() {
    if (!HasBall()) return engine::Vector3();
    const engine::Vector2 zero = Match::Instance::Ball::zeroPosition();
    return engine::Vector3(zero.x, zero.y, 0);
}

std::optional<bool> PitchPointUI::ShownIn(Match::GameStateType state) {
    const Match::HitResult result = CurrentHitResult();
    // Balls hides the marker for the whole throw, and ThrowEnd keeps it only for Ball or Strike,
    // so a Foul hides it. Without game info the result is None.
    switch (state) {
    case State::ThrowStart:
    case State::Throw: return result != Match::HitResult::Balls;
    case State::ThrowEnd: return result == Match::HitResult::Ball || result == Match::HitResult::Strike;
    case State::TurnEnd: return std::nullopt;
    default: return false;
    }
}

void PitchPointUI::SetActive(Match::GameStateType state) {
    // The condition tests whether there is an answer, not its value: false still hides the panel,
    // while nullopt at TurnEnd leaves it alone.
    if (const std::optional<bool> shown = ShownIn(state)) UIBase::SetActive(*shown);
}

void PitchPointUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (!isActive()) return;
    switch (state) {
    case State::ThrowStart:
        if (!img_Picker) break;
        img_Picker->gameObject()->SetActive(false);
        if (go_PitchInfo) go_PitchInfo->SetActive(false);
        // The marker is placed while still hidden.
        if (UserBats()) SetPosition(CrossingPoint());
        break;
    case State::Throw:
        if (HasBall() && Match::Instance::Ball::ballType() == BallType::PitchBall) SetPitchInfo();
        break;
    case State::ThrowEnd:
        if (img_Picker) img_Picker->gameObject()->SetActive(true);
        SetPosition(CrossingPoint());
        break;
    case State::TurnEnd:
        if (img_Picker) img_Picker->gameObject()->SetActive(false);
        if (go_PitchInfo) go_PitchInfo->SetActive(false);
        break;
    default:
        break;
    }
}

void PitchPointUI::Follow() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info || !img_Picker || !HasBall()) return;
    engine::Vector3 point;
    engine::Vector3 cross = CrossingPoint();
    if (!Match::GameUtil::GetBallPickingPosition(info->pitchIndicatorStartPos(), engine::Vector2(cross.x, cross.y),
                                                 false, defaultShowRatio, point))
        return;
    // ThrowStart hid the marker, so it appears with the first point found.
    if (!img_Picker->gameObject()->ActiveSelf()) img_Picker->gameObject()->SetActive(true);
    SetPosition(point);
}

void PitchPointUI::OnUpdate(Match::GameStateType state) {
    if (state != State::Throw) return;
    if (UserBats() || pitchFollow) Follow();
}
