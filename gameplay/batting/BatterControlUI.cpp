/*
 * Turns the batter's on-screen controls into calls on Match::GameInterface and shows or hides them
 * as the match state changes. Initialize attaches the callbacks; OnEnter then sets up each wait,
 * and in Ready2Hit it arms a countdown. A press on ready or swing, or the countdown running out in
 * OnUpdate, leads to StartPitch, which lets only one pitch begin per wait. During a pause Update
 * stores the time left in pausedRemain, and the next OnUpdate in Ready2Hit arms the timer with it.
 * The auto contact and auto predict settings are kept in MatchBatterUI, not here.
 */
#include "gameplay/batting/BatterControlUI.h"

#include "app/GameSetting.h"
#include "engine/core/Format.h"
#include "gameplay/batting/BatterIndicatorUI.h"
#include "gameplay/batting/HitBoxUI.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "tables/IngameCommonTBL.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitCardUI.h"

#include <algorithm>
#include <limits>

using Match::GameStateType;
using Match::HitResult;
using Match::Instance;

namespace {

constexpr int kReadyLabel = 8001005;
constexpr int kSwingLabel = 8001006;
constexpr int kBuntLabel = 8001008;

using ItemRef = engine::Ref<CommonControlItemUI>;

struct StealSlot {
    int index;
    E_PLAYER_POSITION role;
};
// Ties control items 3 to 5 to the runners on first, second and third. OnSteal1B to OnSteal3B
// repeat the same pairs, so both places have to change together.
constexpr StealSlot kSteals[] = {{3, E_PLAYER_POSITION::ePP_RUNNER_1B},
                                 {4, E_PLAYER_POSITION::ePP_RUNNER_2B},
                                 {5, E_PLAYER_POSITION::ePP_RUNNER_3B}};

void Show(const ItemRef& item, bool value) {
    if (item) item->SetActive(value);
}

void SetInteractable(const ItemRef& item, bool value) {
    if (item && item->toggle_Object) item->toggle_Object->interactable = value;
}

// Gives None without a game manager, so the comparisons with Ready2Hit fail and no pitch starts.
GameStateType CurrentState() {
    return Instance::gameMgr ? Instance::MatchInfo::gameState() : GameStateType::None;
}

// The small player card on the item's sub-object 1, or none.
engine::Ref<Unit::UnitCardUI> CardOf(const ItemRef& item) {
    // The card is the second sub-object, so an item with fewer than two has none.
    if (!item || item->obj_object.size() < 2 || !item->obj_object[1]) return {};
    return item->obj_object[1]->GetComponent<Unit::UnitCardUI>();
}

// The runner's card; it leaves the toggle's touches to the toggle.
void ShowCard(const engine::Ref<Unit::UnitCardUI>& card, const Match::Player* runner) {
    // Card and runner are not tested here; both callers do that first.
    card->Apply(runner->playerBase);
    card->SetRaycastTarget(false);
}

} // namespace

float BatterControlUI::fTimeReady() { return IngameCommonTBL::GetData(IngameCommonData::ReadayTime); }

engine::Ref<HitBoxUI> BatterControlUI::hitBoxUI() const {
    return batterUI ? batterUI->hitBoxUI : engine::Ref<HitBoxUI>();
}

void BatterControlUI::Initialize(const engine::Ref<MatchBatterUI>& display) {
    batterUI = display;
    // The callbacks hold this reference and test it before calling in. Controls absent from the
    // layout are passed over below.
    engine::Ref<BatterControlUI> self(this);
    if (ItemRef swing = button_Swing()) {
        swing->onPress = [self] { if (self) self->OnSwingPress(); };
        swing->onRelease = [self] { if (self) self->OnSwingRelease(); };
        swing->SetText(kSwingLabel, 0);
    }
    if (ItemRef autoContact = button_AutoTracking())
        autoContact->onActive = [self](CommonControlItemUI& item, GameStateType s) {
            if (self) self->SetActive_ButtonAutoTracking(item, s);
        };
    if (ItemRef ready = button_Ready()) {
        ready->onPress = [self] { if (self) self->OnReady(); };
        ready->onActive = [self](CommonControlItemUI& item, GameStateType s) {
            if (self) self->SetActive_ButtonReady(item, s);
        };
        ready->SetText(kReadyLabel, 0);
    }
    for (const StealSlot& slot : kSteals) {
        ItemRef steal = Item(slot.index);
        if (!steal || !steal->toggle_Object) continue;
        const int index = slot.index;
        const E_PLAYER_POSITION role = slot.role;
        // Listeners are appended, whereas the onPress and onRelease callbacks are replaced, so a
        // second Initialize would report every steal twice.
        steal->toggle_Object->onValueChanged.AddListener([self, index, role](bool on) {
            if (self) self->OnSteal(index, role, on);
        });
    }
    if (ItemRef bunt = button_Bunt()) {
        bunt->onPress = [self] { if (self) self->OnBuntPress(); };
        bunt->onRelease = [self] { if (self) self->OnBuntRelease(); };
        bunt->SetText(kBuntLabel, 0);
    }
    if (ItemRef camera = button_Camera()) camera->onClick = [self] { if (self) self->OnCameraChange(); };
    if (ItemRef predict = button_AutoPredict())
        predict->onActive = [self](CommonControlItemUI& item, GameStateType s) {
            if (self) self->SetActive_ButtonAutoPredict(item, s);
        };
    if (button_PitchLog) {
        button_PitchLog->onPress = [self] { if (self) self->OnPitchLogPress(); };
        button_PitchLog->onRelease = [self] { if (self) self->OnPitchLogRelease(); };
    }
    // Auto contact starts switched off each time, while auto predict below takes up its stored
    // setting. The toggles are set without notification because the Set calls do the follow-up
    // themselves.
    if (ItemRef autoContact = button_AutoTracking(); autoContact && autoContact->toggle_Object)
        autoContact->toggle_Object->SetIsOnWithoutNotify(false);
    SetAutoTracking(false);
    bool predictOn = MatchBatterUI::isAutoPredict();
    if (ItemRef predict = button_AutoPredict(); predict && predict->toggle_Object) {
        predict->toggle_Object->SetIsOnWithoutNotify(predictOn);
        // Read back so that the stored setting follows what the toggle really shows.
        predictOn = predict->toggle_Object->isOn();
    }
    SetAutoPredict(predictOn);
}

void BatterControlUI::SetAutoTracking(bool active) {
    // Written before batterUI is told, so its handler already finds the new value.
    MatchBatterUI::isAutoTracking(active);
    if (ItemRef ready = button_Ready()) ready->SetText(kReadyLabel, 0);
    if (ItemRef autoContact = button_AutoTracking())
        autoContact->SetColorSetter(0, active ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0);
    if (batterUI) batterUI->OnAutoContact();
    UIUtil::SetActive(obj_GuessHitNoty, false);
}

void BatterControlUI::SetAutoPredict(bool active) {
    MatchBatterUI::isAutoPredict(active);
    if (ItemRef predict = button_AutoPredict())
        predict->SetColorSetter(0, active ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0);
    if (batterUI) batterUI->OnAutoPredict();
}

bool BatterControlUI::StartPitch() {
    // Only this plate appearance's wait starts a pitch: a ready button the pitch log shows again in
    // a later state, or a second press, starts none.
    Match::GameInterface* gi = Instance::gameInterface();
    // Returning false tells OnReady to leave the label and the joystick alone.
    if (!gi || CurrentState() != GameStateType::Ready2Hit) return false;
    // Pushes the expiry out of reach, so OnUpdate cannot start a second pitch while the state is
    // still Ready2Hit. The stored pause time goes as well, since it would arm the old countdown
    // again.
    timerReady.Active(std::numeric_limits<float>::max());
    pausedRemain.reset();
    gi->OnBatterReady();
    return true;
}

void BatterControlUI::OnReady() {
    // Shared by the ready button and the expired countdown; the joystick is hidden only if a pitch
    // really started.
    if (!StartPitch()) return;
    if (ItemRef ready = button_Ready()) ready->SetText(kReadyLabel, 0);
    if (batterUI && batterUI->joystickUI) batterUI->joystickUI->SetActive(false);
}

void BatterControlUI::OnSwingPress() {
    Match::GameInterface* gi = Instance::gameInterface();
    Match::GameInfo* info = Instance::gameInfo();
    if (!gi || !info) return;
    // In the wait before the pitch a press counts as ready and swings at nothing.
    if (CurrentState() == GameStateType::Ready2Hit) {
        StartPitch();
        return;
    }
    engine::Ref<HitBoxUI> box = hitBoxUI();
    // The hit box decides the area when there is one; otherwise the area stored by the previous
    // swing is used again.
    const SwingzoneArea area = box ? static_cast<SwingzoneArea>(box->swingArea) : info->swingzoneArea;
    gi->OnSwing_V2(area, false);
    info->swingzoneArea = area;
    // isSwing is read after OnSwing_V2, so the joystick stays usable only if that call left no
    // swing under way and auto contact is off.
    if (batterUI && batterUI->joystickUI)
        batterUI->joystickUI->SetEnable(!info->isSwing && !MatchBatterUI::isAutoTracking());
}

void BatterControlUI::OnBuntPress() {
    if (Match::GameInterface* gi = Instance::gameInterface()) gi->OnPressBunt(Match::BuntType::Left);
    if (batterUI && batterUI->batterIndicatorUI) batterUI->batterIndicatorUI->SetActive(false);
}

void BatterControlUI::OnBuntRelease() {
    if (Match::GameInterface* gi = Instance::gameInterface()) gi->OnReleaseBunt(Match::BuntType::Left);
}

void BatterControlUI::OnSteal1B(bool on) { OnSteal(3, E_PLAYER_POSITION::ePP_RUNNER_1B, on); }
void BatterControlUI::OnSteal2B(bool on) { OnSteal(4, E_PLAYER_POSITION::ePP_RUNNER_2B, on); }
void BatterControlUI::OnSteal3B(bool on) { OnSteal(5, E_PLAYER_POSITION::ePP_RUNNER_3B, on); }

// Also called by OnEnter with false, to withdraw steals left from the previous wait. The runner
// matters only for the card; the interface is told either way.
void BatterControlUI::OnSteal(int index, E_PLAYER_POSITION role, bool on) {
    ItemRef item = Item(index);
    if (!item) return;
    item->SetActiveItemObject(on, 0);
    Match::Player* runner = Instance::gameMgr ? Instance::GetPlayer(role) : nullptr;
    if (engine::Ref<Unit::UnitCardUI> card = CardOf(item); card && runner) ShowCard(card, runner);
    if (Match::GameInterface* gi = Instance::gameInterface()) gi->OnSteal(role, on);
}

void BatterControlUI::OnCameraChange() {
    if (Match::GameInterface* gi = Instance::gameInterface()) gi->OnViewCamChange();
}

void BatterControlUI::SetActive_PitchLog(bool show) {
    if (batterUI && batterUI->strikeZoneUI) batterUI->strikeZoneUI->ShowPitchLog(show);
    if (batterUI && batterUI->competenceUI) batterUI->competenceUI->SetActive(show);
    // When the log closes, the joystick returns only if auto contact is off.
    if (batterUI && batterUI->joystickUI) batterUI->joystickUI->SetActive(!show && !MatchBatterUI::isAutoTracking());
    // Hidden whether the log opens or closes, like the item from button_HB below, so closing the
    // log does not bring these two back.
    Show(button_AutoTracking(), false);
    for (const ItemRef& item : {button_Ready(), button_Steal1B(), button_Steal2B(), button_Steal3B(), button_Camera()})
        Show(item, !show);
    Show(button_HB(), false);
    UIUtil::SetActive(img_rightGroupbg, !show);
}

// Despite its name this overload does not show the panel: it refreshes the three steal items, and
// only while the user bats without the simulator.
void BatterControlUI::SetActive() {
    Match::GameInfo* info = Instance::gameInfo();
    if (!info || !MatchBatterUI::isUserBatting() || info->isSimulator) return;
    for (const StealSlot& slot : kSteals)
        if (ItemRef item = Item(slot.index)) item->SetToggleEnable(SetActive_StealTrigger(item, slot.index, slot.role));
}

bool BatterControlUI::SetActive_StealTrigger(const ItemRef& item, int, E_PLAYER_POSITION role) {
    if (!item) return false;
    Match::Player* runner = Instance::gameMgr ? Instance::GetPlayer(role) : nullptr;
    // An empty base hides the item with both sub-objects, and the false result makes SetActive
    // disable the toggle.
    if (!runner) {
        item->SetActive(false);
        item->SetActiveItemObject(false, 0);
        item->SetActiveItemObject(false, 1);
        return false;
    }
    item->SetActive(true);
    // A runner without player data is shown with a running value of 0.
    const int running = runner->playerBase ? runner->playerBase->GetStat(PlayerStat::B_Running) : 0;
    item->SetText(engine::Format("{0}", running), 0);
    item->SetActiveItemObject(true, 0);
    item->SetActiveItemObject(true, 1);
    item->SetToggleEnable(true);
    if (engine::Ref<Unit::UnitCardUI> card = CardOf(item)) ShowCard(card, runner);
    return true;
}

void BatterControlUI::SetActive_ButtonReady(CommonControlItemUI& item, GameStateType state) {
    if (state != GameStateType::Ready2Hit) {
        item.SetActive(false);
        return;
    }
    item.SetText(kReadyLabel, 0);
    // The bunt button stays away until ThrowStart, where SetActive_ButtonAutoTracking shows it.
    Show(button_Bunt(), false);
    item.SetActive(true);
}

// The auto contact item ends up hidden in every state; its callback serves to switch the bunt
// button and to lock the steal toggles once the throw starts.
void BatterControlUI::SetActive_ButtonAutoTracking(CommonControlItemUI& item, GameStateType state) {
    if (state == GameStateType::ThrowStart) {
        UIUtil::SetActive(obj_GuessHitNoty, false);
        Show(button_Bunt(), true);
        for (const StealSlot& slot : kSteals)
            if (ItemRef steal = Item(slot.index)) steal->SetToggleEnable(false);
    } else if (state == GameStateType::Ready2Hit) {
        Show(button_Bunt(), false);
        UIUtil::SetActive(obj_GuessHitNoty, false);
    }
    item.SetActive(false);
}

void BatterControlUI::OnEnter(GameStateType state) {
    // The base class goes first, so the visibility set below has the last word.
    CommonControlUI::OnEnter(state);
    Match::GameInfo* info = Instance::gameInfo();
    switch (state) {
    case GameStateType::Ready2Hit:
        Show(button_Ready(), true);
        Show(button_Swing(), false);
        Show(button_Camera(), true);
        for (const StealSlot& slot : kSteals) {
            ItemRef steal = Item(slot.index);
            if (!steal) continue;
            SetInteractable(steal, true);
            // Cleared without notification, so that the listener stays quiet and the direct call
            // to OnSteal below is the only report.
            if (steal->toggle_Object) steal->toggle_Object->SetIsOnWithoutNotify(false);
            OnSteal(slot.index, slot.role, false);
        }
        Show(button_HB(), false);
        // Arms a full wait for the new pitch and drops any time stored by a pause in an earlier
        // state.
        timerReady.Active(fTimeReady());
        pausedRemain.reset();
        break;
    case GameStateType::ThrowWait:
        Show(button_Ready(), false);
        Show(button_Swing(), true);
        Show(button_Camera(), false);
        // Steal choices can no longer be changed once the wait for the throw begins.
        for (const StealSlot& slot : kSteals) SetInteractable(Item(slot.index), false);
        break;
    case GameStateType::ThrowStart: Show(button_Camera(), false); break;
    case GameStateType::ThrowEnd:
        // These two results hide the controls at once; after other results they stay until
        // TurnEnd.
        if (info && (info->hitResult() == HitResult::StrikeOut || info->hitResult() == HitResult::Balls))
            SetActive(false);
        break;
    case GameStateType::TurnEnd: SetActive(false); break;
    default: break;
    }
}

void BatterControlUI::OnUpdate(GameStateType state) {
    CommonControlUI::OnUpdate(state);
    Match::GameInfo* info = Instance::gameInfo();
    if (state == GameStateType::ThrowWait) {
        if (isActive() && info && info->isIBB) SetActive(false);
        return;
    }
    if (state != GameStateType::Ready2Hit) return;
    // Updates run only while the match runs: a wait held by a pause goes on from what was left.
    if (pausedRemain) {
        // A countdown paused with 3.5 seconds left is armed with 3.5 seconds again, however long
        // the pause was.
        timerReady.Active(static_cast<float>(*pausedRemain));
        pausedRemain.reset();
    }
    if (!timerReady.isExpire()) return;
    Show(button_Ready(), true);
    // Expiry takes the same path as a press. StartPitch moves the timer far ahead, so the next
    // update does not get here again.
    OnReady();
}

void BatterControlUI::Update() {
    Match::GameInfo* info = Instance::gameInfo();
    // Only the first update of a pause stores a value; later ones would overwrite it with less as
    // the timer runs on.
    if (!info || !info->pause || pausedRemain) return;
    // Never below zero: a timer that had already run out is stored as 0 and expires right after
    // the pause.
    pausedRemain = std::max(0.0, timerReady.remainTime().TotalSeconds());
}
