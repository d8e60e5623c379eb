/*
 * Runs the pitching side's screen: it finds the child panels, passes match states on to them and
 * turns stick, button and gauge input into calls on the match interface. Each pitch is a small
 * cycle. Entering Ready2Hit resets it, the first pitch event starts the gauge and saves the aim,
 * and the second event or the gauge itself sends the pitch. pitchStep, isDelaydPitching and
 * isPitching guard that cycle, so that a pitch starts and is sent at most once per reset. Init
 * must run before the rest, and panels that were not found are skipped throughout.
 */
#include "gameplay/pitching/MatchPitcherUI.h"

#include "gameplay/batting/PredictUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/pitching/NewPitchPointUI.h"
#include "gameplay/pitching/PitchGaugeUI.h"
#include "gameplay/pitching/PitchReleaseResultUI.h"
#include "gameplay/pitching/PitchThrowPointUI.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "presentation/GameCamera.h"

#include <algorithm>
#include <any>

using Match::GameStateType;

namespace {

// Without game info the match counts as played, not simulated.
bool IsSimulator() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->isSimulator;
}

// The user's side fields and the match is played, not simulated.
bool IsUserPitching() {
    Match::Team* team = Match::Instance::defenseTeam();
    return team && team->isMyTeam() && !IsSimulator();
}

// Covers the throw from its wait to its end; Ready2Hit and TurnEnd are outside it and handled by
// the callers.
bool IsThrowState(GameStateType state) {
    return state == GameStateType::ThrowWait || state == GameStateType::ThrowStart || state == GameStateType::Throw ||
           state == GameStateType::ThrowEnd;
}

} // namespace

// The order matters: old raw pointers are dropped, the slots are made, the panels are found and
// registered, the handlers are set, and only then is controlUI initialised with this page, so
// whatever it calls finds the page complete.
void MatchPitcherUI::Init() {
    stateUIs.Clear();
    registered.clear();
    // Makes room for every MatchUI slot before AddByFind fills them by index.
    NewBases(static_cast<int>(MatchUI::Max));
    UIManager::Init();
    using UI = MatchUI;
    auto slot = [](UI ui) { return static_cast<int>(ui); };
    joystick = AddByFind<JoyStickUI>(slot(UI::Joystick), UIResc("JoyStickUI"), {});
    strikeZoneUI = AddByFind<StrikeZoneUI>(slot(UI::StrikeZone), UIResc("StrikeZoneUI"), {});
    competenceUI = AddByFind<BallCompetenceUI>(slot(UI::Competence), UIResc("BallCompetenceUI"), {});
    throwPointUI = AddByFind<PitchThrowPointUI>(slot(UI::PitchingPoint), UIResc("PitchThrowPointUI"), {});
    pitchPointUI = AddByFind<PitchPointUI>(slot(UI::BallPicker), UIResc("PitchPointUI"), {});
    controlUI = AddByFind<PitcherControlUI>(slot(UI::ControlButton), UIResc("PitcherControlUI"), {});
    newPitchPointUI = AddByFind<NewPitchPointUI>(slot(UI::NewPitchPoint), UIResc("NewPitchPointUI"), {});
    gaugeUI = AddByFind<PitchGaugeUI>(slot(UI::PitchGauge), UIResc("PitchGaugeUI"), {});
    predictUI = AddByFind<PredictUI>(slot(UI::PredictUI), UIResc("PredictUI"), {});
    releaseResultUI = AddByFind<PitchReleaseResultUI>(slot(UI::PitchReleaseResult), UIResc("PitchReleaseResultUI"), {});
    // Panels without the state interface may be listed too, since Register passes over them.
    for (UI ui : {UI::Joystick, UI::StrikeZone, UI::Competence, UI::PitchingPoint, UI::BallPicker, UI::ControlButton,
                  UI::NewPitchPoint, UI::PitchGauge, UI::PredictUI, UI::PitchReleaseResult})
        Register(At(slot(ui)));

    // The handlers may be called after this page is gone. They hold a Ref, which turns false once
    // its object is destroyed, and test it before each use instead of relying on a bare this.
    engine::Ref<MatchPitcherUI> self(this);
    if (joystick) {
        joystick->onBeginEvent = [self](const Joystick_N::Result& result) {
            if (self) self->OnPressStick(result.deltaPosition);
        };
        joystick->onMoveEvent = [self](const Joystick_N::Result& result) {
            if (self) self->OnDragStick(result.deltaPosition);
        };
        joystick->onEndEvent = [self](const Joystick_N::Result& result) {
            if (self) self->OnReleseStick(result.deltaPosition);
        };
    }
    if (engine::Ref<CommonControlItemUI> balls = button_Balls()) {
        balls->onClick = [self] {
            if (self) self->OnBalls();
        };
        balls->onActive = [](CommonControlItemUI& item, GameStateType state) {
            SetActive_ButtonBalls(engine::Ref<CommonControlItemUI>(&item), state);
        };
    }
    if (controlUI)
        controlUI->onChange = [self] {
            if (self) self->OnSelectPitch();
        };
    // The gauge can release the pitch by itself; this is the second way into OnPitch besides the
    // pitch event.
    if (gaugeUI)
        gaugeUI->onPitch = [self] {
            if (self) self->OnPitch();
        };
    SetActiveAll(false);
    if (controlUI) controlUI->Init(self);
    AttachMatchDelegates();
}

// The cast gives null both for an empty slot and for a panel that takes no states, and either is
// skipped. The Ref is kept beside the raw interface pointer because only the Ref can tell later
// that the panel has died.
void MatchPitcherUI::Register(const engine::Ref<UIBase>& panel) {
    auto* state = dynamic_cast<Match::IGameStateUI*>(panel.Get());
    if (!state) return;
    registered.emplace_back(panel, state);
    stateUIs.Add(state);
}

// stateUIs holds bare pointers, so a destroyed panel would leave one dangling. When a Ref has gone
// false, the list is rebuilt from the surviving pairs in their old order; otherwise nothing is
// touched. It runs before each walk over stateUIs.
void MatchPitcherUI::PruneStateUIs() {
    auto dead = std::find_if(registered.begin(), registered.end(), [](const auto& entry) { return !entry.first; });
    if (dead == registered.end()) return;
    std::erase_if(registered, [](const auto& entry) { return !entry.first; });
    stateUIs.Clear();
    for (const auto& entry : registered) stateUIs.Add(entry.second);
}

// The interface's OnPitch event goes to OnPitchByStep, not to OnPitch, since the same event both
// starts and releases a pitch. Without an interface nothing is attached.
void MatchPitcherUI::AttachMatchDelegates() {
    Match::GameInterface* gi = Match::Instance::gameInterface();
    if (!gi) return;
    engine::Ref<MatchPitcherUI> self(this);
    dgOnPitch = Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args&) {
        if (self) self->OnPitchByStep();
    });
    dgOnResize = Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args&) {
        if (self) self->OnCamChange();
    });
    gi->AttachDelegate("OnPitch", dgOnPitch);
    gi->AttachDelegate("OnResizeStrikeZone", dgOnResize);
}

// Lets go of the panel references and the bare state pointers before the base clears its panels,
// so none of them is left pointing at a removed panel.
void MatchPitcherUI::Clear() {
    joystick = {};
    strikeZoneUI = {};
    competenceUI = {};
    controlUI = {};
    throwPointUI = {};
    pitchPointUI = {};
    newPitchPointUI = {};
    gaugeUI = {};
    releaseResultUI = {};
    predictUI = {};
    stateUIs.Clear();
    registered.clear();
    UIManager::Clear();
}

// Drops the bare pointers, so no later state call can reach panels that are destroyed along with
// the page.
void MatchPitcherUI::OnDestroy() {
    stateUIs.Clear();
    registered.clear();
}

void MatchPitcherUI::Update() {
    if (joystick) joystick->Refresh();
}

// ---- state ----

void MatchPitcherUI::SetActiveHoldButtons(GameStateType state) {
    // Pairs each hold button with the runner it is aimed at. In Ready2Hit a button shows only if
    // that base is occupied; the throw states hide all three, and any other state, such as
    // TurnEnd, leaves them as they were.
    const std::pair<engine::Ref<CommonControlItemUI>, E_PLAYER_POSITION> holds[] = {
        {button_Hold1B(), E_PLAYER_POSITION::ePP_RUNNER_1B},
        {button_Hold2B(), E_PLAYER_POSITION::ePP_RUNNER_2B},
        {button_Hold3B(), E_PLAYER_POSITION::ePP_RUNNER_3B}};
    for (const auto& [item, runner] : holds) {
        if (!item) continue;
        if (state == GameStateType::Ready2Hit)
            item->SetActive(Match::Instance::GetPlayer(runner) != nullptr);
        else if (IsThrowState(state))
            item->SetActive(false);
    }
}

void MatchPitcherUI::SetActive(GameStateType state) {
    SetActiveHoldButtons(state);
    // Any state not named here hides the page, even while the user's side is in the field.
    const bool known = state == GameStateType::Ready2Hit || IsThrowState(state) || state == GameStateType::TurnEnd;
    SetActive(known && IsUserPitching());
}

void MatchPitcherUI::OnEnter(GameStateType state) {
    // Comes before the visibility check below, so a running gauge is stopped even when the new
    // state hides the page.
    if (state != GameStateType::Ready2Hit) AbandonPitch();
    SetActive(state);
    if (!UIBase::isActive()) return;
    if (state == GameStateType::Ready2Hit) {
        // Opens the way for one new OnPitchStart; nothing else in this code clears the flag.
        isDelaydPitching = false;
        ResetPitchStep();
        // A catcher's lead left on is worked out afresh for the new pitch. Otherwise the stick
        // gets back the reset on release that OnReleseStick switched off during the last pitch.
        if (isCatcherLead)
            OnCatcherLead(true);
        else if (joystick)
            joystick->isReleaseReset = true;
    }
    PruneStateUIs();
    stateUIs.OnEnter(state);
}

void MatchPitcherUI::OnUpdate(GameStateType state) {
    PruneStateUIs();
    stateUIs.OnUpdate(state);
}

void MatchPitcherUI::OnExit(GameStateType state) {
    PruneStateUIs();
    stateUIs.OnExit(state);
}

// ---- stick ----

void MatchPitcherUI::OnPressStick(engine::Vector2 delta) {
    if (throwPointUI) throwPointUI->Refresh(delta);
    // The new pitch point follows only while the stick is showing; the throw point follows in any
    // case.
    if (joystick && joystick->isActive() && newPitchPointUI) newPitchPointUI->Refresh(delta);
}

void MatchPitcherUI::OnDragStick(engine::Vector2 delta) { OnPressStick(delta); }

// The stick's handle returns to the centre but the aim must not. The reset is switched off first,
// and the point is refreshed with the release position after the handle has moved, so the finger's
// last position is what stays.
void MatchPitcherUI::OnReleseStick(engine::Vector2 delta) {
    if (!joystick) return;
    joystick->isReleaseReset = false;
    joystick->MoveStick(engine::Vector3());
    // The aim stays where the finger left it.
    if (joystick->isActive() && newPitchPointUI) newPitchPointUI->Refresh(delta);
}

void MatchPitcherUI::ShowStick(bool show) {
    if (!joystick) return;
    joystick->SetEnable(show);
    joystick->SetActive(show);
}

// ---- pitch ----

PitchType MatchPitcherUI::selectType() const {
    // Falls back to the first pitch when there is no control panel, so a caller always gets a
    // usable type.
    return controlUI ? static_cast<PitchType>(controlUI->selectType()) : PitchType::Pitch01;
}

void MatchPitcherUI::OnSelectPitch() {
    pitchType = controlUI ? controlUI->selectType() : 0;
    if (throwPointUI) throwPointUI->OnSelectedPitchType(static_cast<PitchType>(pitchType));
}

// The first event finds the step at PitchSelect and starts the gauge; that moves the step to
// Pithing, so the next event releases the pitch.
void MatchPitcherUI::OnPitchByStep() {
    if (pitchStep == PitchStep::Pithing)
        OnPitch();
    else
        OnPitchStart();
}

void MatchPitcherUI::OnPitchStart() {
    // Allows one start per Ready2Hit; OnEnter clears the flag.
    if (isDelaydPitching) return;
    isDelaydPitching = true;
    ShowStick(true);
    if (controlUI) controlUI->SetActivePitchStepButton(true);
    // The aim is saved before the gauge starts and written back to the point below. OnPitch sends
    // this saved value, so moving the stick during the gauge does not change where the pitch is
    // sent.
    if (newPitchPointUI) temp = newPitchPointUI->pitchPosition;
    pitchStep = PitchStep::Pithing;
    if (gaugeUI) {
        gaugeUI->pitchType(selectType());
        gaugeUI->OnStart();
    }
    if (newPitchPointUI) {
        newPitchPointUI->isUIRefresh = true;
        newPitchPointUI->worldPos = temp;
    }
    // Told last, when step, gauge and aim are already set, so anything it triggers in turn finds
    // the pitch under way.
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnPitchStart();
}

void MatchPitcherUI::OnPitch() {
    if (isPitching) return;
    // Set before the gauge is stopped: the pitch event and the gauge can both arrive here, and the
    // later one, even if it came from within OnStop, returns at the check above.
    isPitching = true;
    float gaugeRate = 0;
    float rate = 1;
    if (gaugeUI) {
        gaugeUI->OnStop();
        gaugeRate = gaugeUI->fGaugeRate();
        rate = gaugeUI->fRate();
    }
    // The boundary counts as Normal: with a rate of 0.8, a gauge at 0.8 is Normal and one at 0.9
    // is Bad. Without a gauge the defaults compare 0 with 1 and give Normal.
    const Match::PitchRelease grade = gaugeRate <= rate ? Match::PitchRelease::Normal : Match::PitchRelease::Bad;
    // The grade that is sent, not a fixed text.
    if (releaseResultUI) releaseResultUI->SetPitchResult(grade);
    // A negative rate is sent as 0, but the grade was already taken from the unclamped value: at
    // -0.2 even a gauge at 0 is Bad.
    if (Match::GameInterface* gi = Match::Instance::gameInterface())
        gi->OnPitch(engine::Vector2(temp.x, temp.y), selectType(), grade, 1.0f, std::max(rate, 0.0f), false);
}

void MatchPitcherUI::AbandonPitch() {
    // A pick-off, a walk or a time-out left the pitch before its release: the running gauge must
    // not release a second action later.
    if (pitchStep != PitchStep::Pithing || isPitching) return;
    // Marks the pitch as done without sending it. A late gauge callback or pitch event then stops
    // at the check in OnPitch, until ResetPitchStep clears the mark.
    isPitching = true;
    if (gaugeUI) gaugeUI->OnStop();
}

void MatchPitcherUI::OnBalls() {
    // The stick stays hidden until the next start or reset shows it again.
    ShowStick(false);
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnIBBThrow();
}

void MatchPitcherUI::OnCatcherLead(bool bLead) {
    // Stored before the panels are checked, so the choice is kept and OnEnter can apply it at the
    // next Ready2Hit.
    isCatcherLead = bLead;
    if (!throwPointUI || !controlUI) return;
    if (bLead) {
        PitchType proposed = PitchType::Max;
        engine::Vector3 position;
        // Max stands for no proposal. If there is no pitcher or no lead can be worked out,
        // pitchType keeps it and the early return leaves both panels and the stick as they are.
        pitchType = static_cast<int>(proposed);
        if (!Match::Instance::GetPlayer(E_PLAYER_POSITION::ePP_P)) return;
        if (!Match::MatchUtility::CalcCatcherLead(proposed, position)) return;
        pitchType = static_cast<int>(proposed);
        // Both panels get the same proposal: the throw point shows type and place, the control
        // panel selects the type.
        throwPointUI->SetCatcherLead(proposed, position);
        controlUI->SetCatcherLead(pitchType);
    } else {
        // Turning the lead off also puts the throw point back to a zero offset, so the proposed
        // place does not linger as the aim.
        throwPointUI->SetCatcherLeadActive(false);
        throwPointUI->Refresh(0, 0);
    }
    if (joystick) joystick->MoveStick(engine::Vector3());
}

// Starts a new cycle: the step goes back to selection and OnPitch may send again. A simulated
// match returns before the camera is touched. With no pitcher found, the camera is set as for a
// right-hander.
void MatchPitcherUI::ResetPitchStep() {
    pitchStep = PitchStep::PitchSelect;
    isPitching = false;
    if (controlUI) controlUI->SetActivePitchButton(true);
    ShowStick(true);
    if (IsSimulator()) return;
    Match::Player* thrower = pitcher();
    Match::GameCamera& camera = Match::GameCamera::Inst();
    camera.curPitcherCamera = CameraType::Pitcher_View_01;
    camera.ActiveCamera(CameraType::Pitcher_View_01, thrower && thrower->isLeftHand);
}

// Called when the interface reports a resized strike zone: the zone is drawn anew and both aim
// points are placed again.
void MatchPitcherUI::OnCamChange() {
    if (strikeZoneUI) strikeZoneUI->Refresh();
    if (throwPointUI) throwPointUI->Reposition();
    if (newPitchPointUI) newPitchPointUI->Reposition();
}

// ---- buttons ----

namespace {

// Shared rule of the button handlers below: visible in Ready2Hit, hidden in every other state.
void ShowInReady2Hit(const engine::Ref<CommonControlItemUI>& item, GameStateType state) {
    if (item) item->SetActive(state == GameStateType::Ready2Hit);
}

} // namespace

void MatchPitcherUI::SetActive_ButtonPitch(const engine::Ref<CommonControlItemUI>& item, GameStateType state) {
    ShowInReady2Hit(item, state);
}

// Static, so the handler that Init hangs on the balls button needs no page and captures nothing.
void MatchPitcherUI::SetActive_ButtonBalls(const engine::Ref<CommonControlItemUI>& item, GameStateType state) {
    ShowInReady2Hit(item, state);
}

void MatchPitcherUI::SetActive_ButtonCatcherLead(const engine::Ref<CommonControlItemUI>& item, GameStateType state) {
    ShowInReady2Hit(item, state);
}

// This and the getters after it look the button up on each call and keep nothing, so after Clear
// they give null instead of a stale button. Callers must test the result.
engine::Ref<CommonControlItemUI> MatchPitcherUI::button_Hold1B() const {
    return controlUI ? controlUI->FunctionItem(PitcherControlUI::pitcherItem::hold1b) : nullptr;
}
engine::Ref<CommonControlItemUI> MatchPitcherUI::button_Hold2B() const {
    return controlUI ? controlUI->FunctionItem(PitcherControlUI::pitcherItem::hold2b) : nullptr;
}
engine::Ref<CommonControlItemUI> MatchPitcherUI::button_Hold3B() const {
    return controlUI ? controlUI->FunctionItem(PitcherControlUI::pitcherItem::hold3b) : nullptr;
}
engine::Ref<CommonControlItemUI> MatchPitcherUI::button_Balls() const {
    return controlUI ? controlUI->FunctionItem(PitcherControlUI::pitcherItem::ibb) : nullptr;
}
engine::Ref<CommonControlItemUI> MatchPitcherUI::button_Pitch() const {
    return controlUI ? controlUI->FunctionItem(PitcherControlUI::pitcherItem::pitch) : nullptr;
}

// Returns a bare pointer that the team owns. It is null when no side is fielding or no pitcher is
// set, so use it at once and do not store it.
Match::Player* MatchPitcherUI::pitcher() {
    Match::Team* team = Match::Instance::defenseTeam();
    return team ? team->pitcher().get() : nullptr;
}
