/*
 * Shows a pitch with three images: the travelling ball, its end point and a result icon.
 * StartThrow turns the pitch release into two flags, which OnEnter and OnUpdate read during Throw
 * to pick the image, so ThrowStart has to come before Throw. EndThrow swaps those images for the
 * icon at the crossing point. Visibility of the panel and the crossing point both come from
 * PitchPointUI's static methods, so a change there also changes this panel.
 */
#include "gameplay/zone/PitchPointUI_v2.h"

#include "gameplay/zone/PitchPointUI.h"

#include "ball/BallManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "tables/DefaultCommonTBL.h"

namespace {

using State = Match::GameStateType;

bool HasBall() { return Match::Instance::gameMgr && Match::Instance::gameMgr->ballMgr; }

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// In the zone, or else swung at and missed.
bool CountsAsStrike(const Match::GameInfo& info) {
    // The zone is tested first, so a ball hit inside it still counts. Outside it, a swing with a
    // hit gives false.
    if (Match::GameUtil::IsStrike(PitchPointUI::CrossingPoint())) return true;
    return !info.isHit() && info.isSwing;
}

} // namespace

void PitchPointUI_v2::Init() {
    UIBase::Init();
    defaultShowRatio = DefaultCommonTBL::GetData(DefaultCommonData::DefaultShowRatio);
}

void PitchPointUI_v2::SetPosition(const engine::Ref<engine::Image>& target, engine::Vector3 p) {
    if (!target) return;
    const engine::Vector2 screen = Match::GameUtil::GameWorldToScreen(p);
    target->transform()->SetPosition(engine::Vector3(screen.x, screen.y, 0));
}

void PitchPointUI_v2::SetFinalPointImage(const std::string& name) {
    if (!img_finalPoint) return;
    // Having no atlas ends in the same logged exit as an unknown name.
    engine::Ref<engine::Sprite> sprite = atlas ? atlas->GetSprite(name) : engine::Ref<engine::Sprite>();
    if (!sprite) {
        engine::Log::Error(engine::Format("[PitchPointUI_v2] sprite({0}) is not in the atlas", name));
        return;
    }
    img_finalPoint->sprite = sprite;
}

engine::Vector3 PitchPointUI_v2::pickerPos() const {
    return img_finalPoint ? img_finalPoint->transform()->position() : engine::Vector3();
}

void PitchPointUI_v2::SetActive(Match::GameStateType state) {
    if (const std::optional<bool> shown = PitchPointUI::ShownIn(state)) UIBase::SetActive(*shown);
}

void PitchPointUI_v2::HideAll() {
    Show(img_finalPoint, false);
    Show(img_Ball, false);
    Show(img_BallEndPoint, false);
}

void PitchPointUI_v2::ShowAtCrossing(const engine::Ref<engine::Image>& target) {
    Show(target, true);
    SetPosition(target, PitchPointUI::CrossingPoint());
}

void PitchPointUI_v2::StartThrow() {
    // Both flags are cleared before the early return and the switch, so no choice from the
    // previous pitch survives when there is no game info or the release has no case.
    isBallFollowActive = false;
    isFinalPosActive = false;
    HideAll();
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return;
    switch (info->pitchRelease()) {
    case Match::PitchRelease::Bad:
    case Match::PitchRelease::Normal:
        isFinalPosActive = true;
        break;
    case Match::PitchRelease::Good:
        isBallFollowActive = true;
        break;
    default:
        break;
    }
}

void PitchPointUI_v2::EndThrow() {
    Show(img_Ball, false);
    Show(img_BallEndPoint, false);
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return;
    // Max means no careless pitch. Any other value wins over strike and ball, so a careless pitch
    // through the middle of the zone still gets the error icon.
    if (info->carelessPitch() != CarelessPitchType::Max) SetFinalPointImage(kErrorIcon);
    else SetFinalPointImage(CountsAsStrike(*info) ? kStrikeIcon : kBallIcon);
    ShowAtCrossing(img_finalPoint);
}

void PitchPointUI_v2::OnEnter(Match::GameStateType state) {
    SetActive(state);
    // A panel that ShownIn has just hidden skips its setup, and its flags stay as they were.
    if (!isActive()) return;
    switch (state) {
    case State::TurnEnd:
        HideAll();
        break;
    case State::ThrowStart:
        StartThrow();
        break;
    case State::Throw:
        if (isFinalPosActive) ShowAtCrossing(img_BallEndPoint);
        break;
    case State::ThrowEnd:
        EndThrow();
        break;
    default:
        break;
    }
}

void PitchPointUI_v2::Follow() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info || !img_Ball || !HasBall()) return;
    const engine::Vector3 cross = PitchPointUI::CrossingPoint();
    engine::Vector3 point;
    // When no point is found, the ball image keeps its place and visibility.
    if (!Match::GameUtil::GetBallPickingPosition(info->pitchIndicatorStartPos(), engine::Vector2(cross.x, cross.y),
                                                 false, defaultShowRatio, point))
        return;
    if (!img_Ball->gameObject()->ActiveSelf()) img_Ball->gameObject()->SetActive(true);
    SetPosition(img_Ball, point);
}

void PitchPointUI_v2::OnUpdate(Match::GameStateType state) {
    if (state == State::Throw && isBallFollowActive) Follow();
}
