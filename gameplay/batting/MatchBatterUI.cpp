/*
 * Runs the batting panels through a plate appearance. Init loads the panels into slots and into a
 * state list, and the state steps OnEnter, OnUpdate and OnExit pass through here to that list.
 * Stick events arrive through the callbacks set in WireStick and go on to the hit box, the knob
 * and the batter indicator; camera changes arrive through a delegate handed over in Update. Auto
 * predict takes the stick's place: it draws a cell from the batter's scouting row and gives the
 * same cell to box and knob.
 */
#include "gameplay/batting/MatchBatterUI.h"

#include "app/GameSetting.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/batting/BatterControlUI.h"
#include "gameplay/batting/BatterIndicatorUI.h"
#include "gameplay/batting/HitBoxUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/BallTrackingUI.h"
#include "gameplay/zone/HitTimingUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "tables/PlayerReportBatterTBL.h"
#include "ui/UIUtil.h"

#include <algorithm>

using Match::GameStateType;
using Match::Instance;

// Treats the weights as ranges laid end to end. With weights 10, 0, 30 and r = 10, cell 0 leaves r
// = 0, cell 1 has no width, and 0 < 30 picks cell 2. An all-zero row with r = 0 falls through to
// -1.
int MatchBatterUI::PickCourse(const int (&courseAVG)[9], int r) {
    for (int i = 0; i < 9; ++i) {
        if (r < courseAVG[i]) return i;
        if (courseAVG[i] > 0) r -= courseAVG[i];
    }
    return -1;
}

bool MatchBatterUI::isUserBatting() {
    Match::Team* team = Instance::attackTeam();
    return team && team->isMyTeam();
}

Match::GameInterface* MatchBatterUI::gameInterface() { return Instance::gameInterface(); }

// The gameMgr test comes first, so without a match the answer is false and MatchInfo is not read.
bool MatchBatterUI::isAutoTracking() { return Instance::gameMgr && Instance::MatchInfo::isAutoTracking(); }

void MatchBatterUI::isAutoTracking(bool value) { GameSetting::UpdateSetting(SettingType::PlayOptionAutoTracking, value); }

bool MatchBatterUI::isAutoPredict() { return Instance::gameMgr && Instance::MatchInfo::isAutoPredict(); }

void MatchBatterUI::isAutoPredict(bool value) { GameSetting::UpdateSetting(SettingType::PlayOptionAutoPredict, value); }

bool MatchBatterUI::isJoystickMove() const {
    return joystickUI && joystickUI->isDraging();
}

// The 0 is a usable answer: OnUpdate multiplies the elapsed time by it, so with a positive reach
// time the indicator stays on the zone's centre.
float MatchBatterUI::ChaseAccelRate() {
    Match::Team* team = Instance::attackTeam();
    Match::Player* batter = team ? team->curBatter().get() : nullptr;
    if (!batter || !batter->playerAttribute) return 0;
    return batter->playerAttribute->GetAttrib(Vark::Mechanism::ActorAttributeType::B_ChaseAccelRate);
}

void MatchBatterUI::Init() {
    // The list must exist before the first LoadUI, which adds a state panel only when stateUIs
    // holds a value.
    stateUIs.emplace();
    NewBases(static_cast<int>(MatchUI::Max));
    UIManager::Init();
    joystickUI = LoadUI<JoyStickUI>(MatchUI::Joystick, "JoyStickUI");
    strikeZoneUI = LoadUI<StrikeZoneUI>(MatchUI::StrikeZone, "StrikeZoneUI");
    competenceUI = LoadUI<BallCompetenceUI>(MatchUI::Competence, "BallCompetenceUI");
    controlButtonUI = LoadUI<BatterControlUI>(MatchUI::ControlButton, "BatterControlUI");
    batterIndicatorUI = LoadUI<BatterIndicatorUI>(MatchUI::BattingPoint, "BatterIndicatorUI");
    pitchPointUI = LoadUI<PitchPointUI>(MatchUI::PitchPoint, "PitchPointUI");
    hitBoxUI = LoadUI<HitBoxUI>(MatchUI::HitBox, "HitBoxUI");
    ballTrackingUI = LoadUI<BallTrackingUI>(MatchUI::BallTracking, "BallTracking");
    hitTimingUI = LoadUI<HitTimingUI>(MatchUI::HitTiming, "HitTimingUI");
    // The indicator borrows the strike zone panel and its rectangle, so both panels have to be
    // loaded by now.
    if (batterIndicatorUI && strikeZoneUI) {
        batterIndicatorUI->strikezoneUI = strikeZoneUI;
        if (strikeZoneUI->img_StrikeZone) batterIndicatorUI->rct_strikeZone = strikeZoneUI->img_StrikeZone->rectTransform();
    }
    if (controlButtonUI) controlButtonUI->Initialize(engine::Ref<MatchBatterUI>(this));
    if (joystickUI) WireStick();
}

// Runs after the panels are loaded, because it couples the stick with the hit box. The callbacks
// test self before use.
void MatchBatterUI::WireStick() {
    engine::Ref<MatchBatterUI> self(this);
    joystickUI->isReleaseReset = true;
    joystickUI->onBeginEvent = [self](const Joystick_N::Result& r) { if (self) self->OnStickPressed(r); };
    joystickUI->onMoveEvent = [self](const Joystick_N::Result& r) { if (self) self->OnStickDragging(r); };
    joystickUI->onEndEvent = [self](const Joystick_N::Result& r) { if (self) self->OnStickReleased(r); };
    if (!hitBoxUI) return;
    // The stick's own result object, read while it lives.
    std::weak_ptr<Joystick_N> stick = joystickUI->GetJoystick();
    // The weak pointer keeps the hit box from holding the stick alive. Once the stick is gone the
    // answer is -1, which the hit box reads as the centre.
    hitBoxUI->joystick = [stick] {
        std::shared_ptr<Joystick_N> live = stick.lock();
        return live ? live->result.direction : -1;
    };
}

// Undoes Init. The state list was given plain pointers to the panels, so it is emptied before
// UIManager::Clear runs. Resetting onCamChange makes the next Update build a new delegate.
void MatchBatterUI::Clear() {
    joystickUI = {};
    strikeZoneUI = {};
    competenceUI = {};
    batterIndicatorUI = {};
    controlButtonUI = {};
    pitchPointUI = {};
    hitBoxUI = {};
    ballTrackingUI = {};
    hitTimingUI = {};
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    onCamChange.reset();
    UIManager::Clear();
}

// Passes on real changes only; SetVisibility asks for the same value in state after state.
void MatchBatterUI::SetActive(bool active) {
    if (UIBase::isActive() != active) UIManager::SetActive(active);
}

void MatchBatterUI::SetVisibility(GameStateType state) {
    Match::GameInfo* info = Instance::gameInfo();
    if (!info) {
        SetActive(false);
        return;
    }
    const bool bats = isUserBatting();
    // A simulated game keeps the display hidden even while the user's side bats.
    const bool played = bats && !info->isSimulator;
    switch (state) {
    case GameStateType::ThrowWait:
    case GameStateType::ThrowStart:
    case GameStateType::Throw:
    case GameStateType::Hit:
    case GameStateType::ThrowEnd: SetActive(played); break;
    // After the pitch the display stays only for a steal on a ball that was neither hit nor
    // fouled.
    case GameStateType::TurnEnd: SetActive(played && !info->isHit() && !info->isFoul() && info->isSteal()); break;
    case GameStateType::Ready2Hit:
        if (controlButtonUI) controlButtonUI->SetActive();
        // Restarts the chase for the new pitch; OnUpdate adds to this time during Throw.
        if (bats) trackingTime = 0;
        SetActive(played);
        break;
    default: SetActive(false); break;
    }
}

void MatchBatterUI::OnEnter(GameStateType state) {
    SetVisibility(state);
    // A new batter starts on the centre cell. This stands before the isActive test because
    // SetVisibility has just hidden the display for this state.
    if (state == GameStateType::BatterAdmission) {
        if (hitBoxUI) hitBoxUI->SetAutoPredict(4);
        if (joystickUI) joystickUI->SetAutoPredict(4);
    }
    if (!isActive() || !stateUIs) return;
    stateUIs->OnEnter(state);
    if (state == GameStateType::Ready2Hit && isAutoPredict()) OnAutoPredict();
}

engine::Vector2 MatchBatterUI::StrikeZoneCenter() const {
    engine::Vector3 c = Match::MatchUtility::strikeZoneCenter();
    return engine::Vector2(c.x, c.y);
}

// The panels get their update first. During Throw the indicator then drifts from the zone's centre
// to the auto tracking position until the batter swings, and the box's position is written to the
// match.
void MatchBatterUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
    if (state != GameStateType::Throw || !batterIndicatorUI) return;
    Match::GameInfo* info = Instance::gameInfo();
    if (!info) return;
    if (batterIndicatorUI->isActive() && !info->isSwing) {
        trackingTime += engine::Time::DeltaTime();
        const float reach = info->ballReachTime();
        // The share of the way covered, capped at 1. With 0.2 elapsed, a rate of 1.5 and a reach
        // time of 0.6, t is 0.5 and the indicator stands halfway. A reach time of 0 or less skips
        // the division and puts it on the target.
        const float t = reach > 0 ? std::min(trackingTime * ChaseAccelRate() / reach, 1.0f) : 1.0f;
        engine::Vector2 c = StrikeZoneCenter();
        engine::Vector2 a = Instance::MatchInfo::autoTrackingPos();
        batterIndicatorUI->SetPos(engine::Vector2(c.x + (a.x - c.x) * t, c.y + (a.y - c.y) * t));
    }
    if (hitBoxUI) Instance::MatchInfo::hitIndicatorPos(hitBoxUI->hitPos);
}

void MatchBatterUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchBatterUI::Update() {
    if (joystickUI) joystickUI->Refresh();
    Match::GameInterface* gi = gameInterface();
    if (!gi) return;
    // Built once and kept, so each frame hands over the same delegate object.
    if (!onCamChange) {
        engine::Ref<MatchBatterUI> self(this);
        onCamChange = Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args& args) {
            if (self) self->OnCamChange(args);
        });
    }
    static const std::string kResizeStrikeZone = "OnResizeStrikeZone";  // made once, not every frame
    gi->AttachDelegate(kResizeStrikeZone, onCamChange);
}

// Works only in Ready2Hit. With auto predict off the cell stays 4, so a call centres box and knob
// and gives the stick back; with it on, a cell is drawn and the stick is hidden and disabled.
void MatchBatterUI::OnAutoPredict() {
    if (!Instance::gameMgr || Instance::MatchInfo::gameState() != GameStateType::Ready2Hit) return;
    const bool autoPredict = isAutoPredict();
    int cell = 4;
    if (autoPredict) {
        Match::Team* team = Instance::attackTeam();
        Match::Player* batter = team ? team->curBatter().get() : nullptr;
        cell = -1;
        if (batter) {
            const PlayerReportBatterData* row = PlayerReportBatterTBL::GetData(batter->cardTID());
            if (!row) {
                // A batter without a scouting row gets an unweighted draw.
                cell = engine::Random::Range(0, 8);
            } else {
                int weights[9];
                int sum = 0;
                for (int i = 0; i < 9; ++i) {
                    // The row's weights sit at indexes 1 to 9, so cell 0 reads entry 1 and cell 8
                    // reads entry 9.
                    weights[i] = row->courseAVG[static_cast<size_t>(i + 1)];
                    sum += weights[i];
                }
                cell = PickCourse(weights, engine::Random::Range(0, sum));
            }
        }
    }
    // No cell drawn (no batter, or no weight in the row): the box and the knob stay where they are.
    if (cell >= 0) {
        if (hitBoxUI) hitBoxUI->SetAutoPredict(cell);
        if (joystickUI) joystickUI->SetAutoPredict(cell);
    }
    if (!joystickUI) return;
    joystickUI->SetEnable(!autoPredict);
    joystickUI->SetActive(!autoPredict);
}

// Shows and enables the stick when auto tracking is off and does the reverse when it is on; the
// indicator is placed anew in both cases.
void MatchBatterUI::OnAutoContact() {
    if (joystickUI) {
        const bool tracking = isAutoTracking();
        if (!tracking) joystickUI->MoveStick(-1);
        joystickUI->SetEnable(!tracking);
        joystickUI->SetActive(!tracking);
    }
    if (batterIndicatorUI) batterIndicatorUI->Reposition();
}

void MatchBatterUI::OnCamChange(const Match::GameInterface::Args&) {
    if (strikeZoneUI) strikeZoneUI->Refresh();
    if (batterIndicatorUI) {
        batterIndicatorUI->Reposition();
        // A zero offset stands for a stick at rest, as in OnStickReleased.
        batterIndicatorUI->Refresh(engine::Vector2());
    }
    if (competenceUI) competenceUI->Reposition();
}

// Hides the auto tracking button for the length of the drag; OnStickReleased hands it back to the
// control panel, which decides by state.
void MatchBatterUI::OnStickPressed(const Joystick_N::Result& result) {
    if (controlButtonUI) UIUtil::SetActive(controlButtonUI->button_AutoTracking(), false);
    if (hitBoxUI) hitBoxUI->OnStickPressed();
    if (joystickUI) joystickUI->MoveStick(-1);
    if (batterIndicatorUI) batterIndicatorUI->Refresh(result.deltaPosition);
}

void MatchBatterUI::OnStickDragging(const Joystick_N::Result& result) {
    if (joystickUI) joystickUI->MoveStick(-1);
    if (batterIndicatorUI) batterIndicatorUI->Refresh(result.deltaPosition);
}

void MatchBatterUI::OnStickReleased(const Joystick_N::Result&) {
    const GameStateType state = Instance::gameMgr ? Instance::MatchInfo::gameState() : GameStateType::None;
    if (controlButtonUI)
        if (engine::Ref<CommonControlItemUI> item = controlButtonUI->button_AutoTracking())
            controlButtonUI->SetActive_ButtonAutoTracking(*item, state);
    // A release after the pitch has started is not passed to the hit box.
    if (state == GameStateType::Ready2Hit && hitBoxUI) hitBoxUI->OnStickReleased();
    // A disabled stick leaves the indicator and its holding state as they are.
    if (joystickUI && !joystickUI->isEnable()) return;
    if (batterIndicatorUI) {
        batterIndicatorUI->Refresh(engine::Vector2());
        batterIndicatorUI->ResetHolding();
    }
}
