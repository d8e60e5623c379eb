/*
 * Puts the bat mark at the strike zone's screen centre plus a scaled stick offset, and turns a
 * steady stick into a ring size. Refresh is the main path: it places the panel and bat, lets
 * SetHolding update the hold state, then has SetHoldingUI start a tween whose values come back
 * through OnPlaying. sZoneScreenPos must be current before Refresh reads it, so entering Ready2Hit
 * recomputes it first.
 */
#include "gameplay/batting/BatterIndicatorUI.h"

#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "gameplay/batting/BattingScreen.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "match/team/Team.h"

#include <cmath>

using Match::GameStateType;
using Match::Instance;

namespace {

bool IsZero(engine::Vector2 v) { return v.x == 0 && v.y == 0; }

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

engine::Vector2 ZoneCentreOnScreen() {
    engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    return engine::Vector2(zone.x, zone.y);
}

} // namespace

void BatterIndicatorUI::Init() {
    UIBase::Init();
    // A component that is already assigned or already on the object is reused; one is added only
    // when both are absent.
    if (!tweenValue) tweenValue = gameObject()->GetComponent<Unit::TweenValue>();
    if (!tweenValue) tweenValue = gameObject()->AddComponent<Unit::TweenValue>();
    engine::Ref<BatterIndicatorUI> self(this);
    if (tweenValue)
        tweenValue->onPlaying = [self](float v) {
            if (self) self->OnPlaying(v);
        };
}

void BatterIndicatorUI::SetActive(GameStateType) { SetActive(false); }

void BatterIndicatorUI::OnUpdate(GameStateType) { SetActive(false); }

void BatterIndicatorUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state != GameStateType::Ready2Hit) return;
    sZoneScreenPos = ZoneCentreOnScreen();
    Reposition();
    Refresh(engine::Vector2());
    // The hold state is cleared after Refresh, because that call runs SetHolding on whatever the
    // last pitch left and may start the timer.
    holdingPos = engine::Vector2();
    tempHoldingPos = engine::Vector2();
    isHolding = false;
    isActiveTimer = false;
    isResetTimer = false;
}

void BatterIndicatorUI::Reposition() { sZoneScreenPos = ZoneCentreOnScreen(); }

void BatterIndicatorUI::PlaceBat() {
    Match::Team* team = Instance::attackTeam();
    Match::Player* batter = team ? team->curBatter().get() : nullptr;
    // With no team or batter the bat takes the right-handed pose.
    const bool left = batter && batter->isLeftHand;
    if (!object_Bat) return;
    object_Bat->transform()->SetLocalEulerAngles(engine::Vector3(0, left ? 180.0f : 0.0f, 0));
    object_Bat->transform()->SetLocalPosition(engine::Vector3());
}

void BatterIndicatorUI::Refresh(engine::Vector2 offset) {
    const float rate = Instance::gameMgr ? Instance::gameMgr->stickMoveRate_B : 1.0f;
    // With a rate of 1 and a resolutionMin of 1.5, an offset of (100, -20) moves the mark 150
    // right of the zone centre and 30 down the y axis.
    const float scale = rate * Match::GameUtil::resolutionMin();
    batting_screen::PlaceAtScreen(gameObject(), engine::Vector2(sZoneScreenPos.x + offset.x * scale,
                                                                sZoneScreenPos.y + offset.y * scale));
    PlaceBat();
    SetHolding(offset);
    SetHoldingUI(offset);
}

void BatterIndicatorUI::SetPos(engine::Vector2 p) {
    batting_screen::PlaceAtScreen(gameObject(), Match::GameUtil::GameWorldToScreen(engine::Vector3(p.x, p.y, 0)));
    PlaceBat();
}

// isHolding has to be cleared before SetHoldingUI, which then uses the factor 1 and tweens the
// ring back to its base size.
void BatterIndicatorUI::ResetHolding() {
    isHolding = false;
    isActiveTimer = false;
    SetHoldingUI(engine::Vector2());
}

void BatterIndicatorUI::OnPlaying(float v) {
    if (rct_Holding) rct_Holding->SetSizeDelta(engine::Vector2(v, v));
}

bool BatterIndicatorUI::IsInside(engine::Vector2 offset, engine::Vector2 point) const {
    return Distance(offset, point) <= fDist;
}

bool BatterIndicatorUI::CheckHolding(engine::Vector2 offset, engine::Vector2 point) {
    if (!IsInside(offset, point)) return false;
    // The first call at a spot only arms the timer, so a hold is never reported before a later
    // call finds fHoldingTime expired.
    if (!isActiveTimer || isResetTimer) {
        timer.Active(fHoldingTime);
        isActiveTimer = true;
        isResetTimer = false;
        return false;
    }
    if (!timer.isExpire()) return false;
    isActiveTimer = false;
    return true;
}

void BatterIndicatorUI::SetHolding(engine::Vector2 offset) {
    if (!isHolding) {
        // A position of exactly (0, 0) counts as not set yet, so it is replaced by the next
        // offset.
        if (IsZero(holdingPos)) holdingPos = tempHoldingPos = offset;
        if (IsZero(tempHoldingPos)) tempHoldingPos = offset;
        if (!IsInside(offset, tempHoldingPos)) {
            tempHoldingPos = offset;
            isResetTimer = true;
        }
        if (CheckHolding(offset, tempHoldingPos)) {
            isHolding = true;
            holdingPos = offset;
        }
        return;
    }
    // Once held, small moves within fDist change nothing. Leaving that circle restarts the timer
    // at the new spot, and holdingPos stays at the old one until the new spot has been held for
    // fHoldingTime.
    if (IsInside(offset, holdingPos)) return;
    if (!IsInside(offset, tempHoldingPos)) {
        tempHoldingPos = offset;
        isResetTimer = true;
    }
    if (CheckHolding(offset, tempHoldingPos)) holdingPos = offset;
}

void BatterIndicatorUI::SetHoldingUI(engine::Vector2 offset) {
    if (!rct_Holding) {
        engine::Log::Error("rct_Holding is NULL. And.. Return!!");
        return;
    }
    Match::Team* defense = Instance::defenseTeam();
    if (!defense || !defense->pitcher()) {
        engine::Log::Error("pitcher is NULL. And.. Return!!");
        return;
    }
    const float a = Match::MatchUtility::LerpByStat(fConMin, fConMax, 100);
    float f = 1;
    if (isHolding) {
        float diagonal = 0;
        if (rct_strikeZone) {
            engine::Vector2 size = rct_strikeZone->sizeDelta();
            engine::Vector3 scale = rct_strikeZone->localScale();
            diagonal = std::hypot(size.x * scale.x, size.y * scale.y);
        }
        // With the header's defaults, a diagonal of 200, a hold 50 from the centre and the stick
        // 50 from the hold: centre is 0.5, giving 2.025, and away is 0.25, which pulls it towards
        // option, to about 1.59.
        const float centre = diagonal > 0 ? std::hypot(holdingPos.x, holdingPos.y) / (diagonal / 2) : 0;
        const float away = diagonal > 0 ? Distance(holdingPos, offset) / diagonal : 0;
        f = Lerp(Lerp(fCenterRate, fEdgeRate, centre), option, away);
    }
    const float target = a * f * 100;
    const float current = rct_Holding->sizeDelta().x;
    // Dividing by fSpeed keeps the rate of growth constant: 100 to 350 at 500 gives a duration of
    // 0.5.
    if (tweenValue) tweenValue->Play(current, target, fSpeed > 0 ? std::fabs(current - target) / fSpeed : 0);
}
