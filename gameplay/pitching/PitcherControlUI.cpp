/*
 * Wires the pitching buttons, fills them from the match and turns taps into a chosen pitch slot or
 * a call on the display or the game interface. Entering a state settles visibility first; in
 * Ready2Hit of a match that is not simulated, the pitch buttons are then filled, the catcher's
 * lead setting is passed to the display and the first button is picked, in that order. Picks by
 * button or toggle share one path that stores selectedIdx and then raises onChange, while a
 * catcher's proposal sets the slot silently. Template parts may be absent, so lookups are tested
 * before use.
 */
#include "gameplay/pitching/PitcherControlUI.h"

#include "engine/core/Format.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/Utility.h"
#include "ui/unit/UnitCardUI.h"

#include <cmath>
#include <string>

using Match::GameStateType;

namespace {

constexpr int kPitchButtons = 5;

// A match without game info counts as not simulated, so missing info alone does not hide the
// controls.
bool IsSimulator() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->isSimulator;
}

// Adds or removes one turn at most, so the input must lie in [-360, 720). For example, -16 becomes
// 344 and -60 becomes 300.
float Wrap360(float degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees >= 360) return degrees - 360;
    return degrees;
}

// The selection mark is image 2 of a button with more than two images.
void ShowSelectionMark(const engine::Ref<CommonControlItemUI>& item, bool show) {
    if (item && item->img_image.size() > 2 && item->img_image[2]) item->img_image[2]->gameObject()->SetActive(show);
}

void SetActiveObject(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

void PitcherControlUI::Init(const engine::Ref<MatchPitcherUI>& owner) {
    pitcherUI = owner;
    BindItems();
    SetString();
}

void PitcherControlUI::BindItems() {
    engine::Ref<PitcherControlUI> self(this);
    // Turns a handler without parameters into a callback that tests the reference before calling.
    // Handlers that need the tapped item get their own lambdas, which capture that item too.
    auto call = [self](void (PitcherControlUI::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    for (const auto& item : item_pitchType) {
        if (!item) continue;
        engine::Ref<CommonControlItemUI> button = item;
        item->onClick = [self, button] {
            if (self) self->OnClickButton(button);
        };
    }
    if (auto item = FunctionItem(pitcherItem::hold1b)) item->onClick = call(&PitcherControlUI::OnHold1Base);
    if (auto item = FunctionItem(pitcherItem::hold2b)) item->onClick = call(&PitcherControlUI::OnHold2Base);
    if (auto item = FunctionItem(pitcherItem::hold3b)) item->onClick = call(&PitcherControlUI::OnHold3Base);
    if (auto item = FunctionItem(pitcherItem::ibb)) item->onClick = call(&PitcherControlUI::OnIBB);
    if (auto item = FunctionItem(pitcherItem::pitch)) {
        item->onPress = call(&PitcherControlUI::OnPitchPress);
        item->onRelease = call(&PitcherControlUI::OnPitchRelease);
    }
    if (auto item = FunctionItem(pitcherItem::camera)) item->onClick = call(&PitcherControlUI::OnCameraChange);
    if (item_pitchLog) {
        item_pitchLog->onPress = call(&PitcherControlUI::OnPitchLogPress);
        item_pitchLog->onRelease = call(&PitcherControlUI::OnPitchLogRelease);
    }
    if (item_catcherLead) {
        engine::Ref<CommonControlItemUI> toggle = item_catcherLead;
        item_catcherLead->onClick = [self, toggle] {
            if (self) self->SetCatcherLead(toggle);
        };
    }
}

void PitcherControlUI::Clear() {
    pitcherUI = {};
    pitcher = nullptr;
    onChange = nullptr;
    CommonControlUI::Clear();
}

// The enum value is the index into the template's list. A list that is too short gives null, and
// so does a negative value, which becomes a huge index; callers therefore test the result.
engine::Ref<CommonControlItemUI> PitcherControlUI::FunctionItem(pitcherItem item) const {
    const auto index = static_cast<size_t>(item);
    return index < item_function.size() ? item_function[index] : nullptr;
}

void PitcherControlUI::SetString() {
    if (auto pitch = FunctionItem(pitcherItem::pitch)) pitch->SetText(8001018, 0);
    const std::pair<pitcherItem, int> holds[] = {
        {pitcherItem::hold1b, 910141}, {pitcherItem::hold2b, 910142}, {pitcherItem::hold3b, 910143}};
    for (const auto& [kind, text] : holds) {
        engine::Ref<CommonControlItemUI> item = FunctionItem(kind);
        if (!item) continue;
        item->SetText(text, 0);
        item->SetText(910144, 1);
    }
    // Runs after the texts are set, because for an occupied base it hides texts 0 and 1 again and
    // shows the runner's speed in text 2.
    Refresh();
}

void PitcherControlUI::Refresh() {
    SetValidRunner(pitcherItem::hold1b, E_PLAYER_POSITION::ePP_RUNNER_1B);
    SetValidRunner(pitcherItem::hold2b, E_PLAYER_POSITION::ePP_RUNNER_2B);
    SetValidRunner(pitcherItem::hold3b, E_PLAYER_POSITION::ePP_RUNNER_3B);
}

// An empty base hides its whole button. An occupied one swaps the two captions for the runner's
// speed and card, so this has to run again whenever the runners change.
void PitcherControlUI::SetValidRunner(pitcherItem kind, E_PLAYER_POSITION position) {
    engine::Ref<CommonControlItemUI> item = FunctionItem(kind);
    if (!item) return;
    Match::Player* runner = Match::Instance::GetPlayer(position);
    if (!runner) {
        item->SetActive(false);
        return;
    }
    for (int text : {0, 1})
        if (static_cast<size_t>(text) < item->txt_text.size() && item->txt_text[static_cast<size_t>(text)])
            item->txt_text[static_cast<size_t>(text)]->gameObject()->SetActive(false);
    // A runner without attributes shows 0. The cast drops the fraction, so 63.7 reads 63.
    const float running = runner->playerAttribute ? runner->playerAttribute->GetStat(PlayerStat::B_Running) : 0.0f;
    item->SetText(engine::ToString(static_cast<int>(running)), 2);
    item->SetActiveItemObject(false, 0);
    item->SetActive(true);
    if (item->obj_object.size() > 1 && item->obj_object[1])
        if (auto card = item->obj_object[1]->GetComponent<Unit::UnitCardUI>()) card->Apply(runner->playerBase);
}

void PitcherControlUI::SetActivePitchButton(bool active) { SetActiveObject(obj_group_pitchType, active); }

void PitcherControlUI::SetActivePitchStepButton(bool active) { SetActiveObject(obj_button_pitch, active); }

// Each button takes angle degrees of the ring, plus one offset. With 44 and 6, four buttons give
// 182/360, about 0.51, at 8 - 22 - 2 = -16, wrapped to 344. From five on, the start angle changes
// and the fill is the remainder: 1 - 226/360, about 0.37, at 300.
PitcherControlUI::Ring PitcherControlUI::RingFor(int count, float angle, float offset) {
    const float arc = (angle * static_cast<float>(count) + offset) / 360;
    if (count > 4) return {Wrap360(-36 - angle / 2 - 2), 1 - arc};
    return {Wrap360(8 - angle / 2 - 2), arc};
}

void PitcherControlUI::Set(Match::Player* player) {
    pitcher = player;
    // Without a player the buttons and the ring keep what they showed before.
    if (!player || item_pitchType.empty()) return;
    Match::Team* team = Match::Instance::defenseTeam();
    // The pitches are read from the defending team's pitcher, not from the argument. The shared
    // pointer keeps him alive while the loop uses his pitch data.
    std::shared_ptr<Match::Player> thrower = team ? team->pitcher() : nullptr;
    int counted = 0;
    for (size_t i = 0; i < item_pitchType.size() && i < kPitchButtons; ++i) {
        engine::Ref<CommonControlItemUI> item = item_pitchType[i];
        if (!item) continue;
        // Button i stands for pitch slot i, so the order of item_pitchType must match the
        // PitchType values.
        const PlayerPitchStat* pitch = thrower && thrower->playerAttribute
                                           ? thrower->playerAttribute->GetPitch(static_cast<PitchType>(i))
                                           : nullptr;
        if (!pitch || pitch->pitchTID <= 0) {
            item->SetActive(false);
            continue;
        }
        std::string grade;
        Match::MatchUtility::GetPitchGrade(pitch->average(), grade);
        item->SetText(grade, 0);
        item->SetText(Manage::Utility::GetPitchTypeEngString(pitch->pitchTID), 1);
        item->SetActive(pitch->isValid());
        const int color = Manage::Utility::GetPitchGradeColorID(pitch->average());
        item->SetImageColor(color, 1);
        item->SetImageColor(color, 2);
        // Refilling clears the marks; on entering Ready2Hit, SetDefault puts one back on the first
        // button.
        ShowSelectionMark(item, false);
        ++counted;
    }
    if (!img_Deco) return;
    const Ring ring = RingFor(counted, angle, offset);
    img_Deco->rectTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, ring.rotation));
    img_Deco->SetFillAmount(ring.fill);
}

void PitcherControlUI::SetCatcherLead(const engine::Ref<CommonControlItemUI>& toggle) {
    if (pitcherUI && toggle && toggle->toggle_Object) pitcherUI->OnCatcherLead(toggle->toggle_Object->isOn());
}

void PitcherControlUI::HideSelectionMarks() {
    for (const auto& item : item_pitchType) ShowSelectionMark(item, false);
}

// The slot is stored before the event, so a listener that calls selectType() reads the new one.
// The event is raised even when the slot is unchanged.
void PitcherControlUI::SelectSlot(int slot) {
    selectedIdx = slot;
    if (onChange) onChange();
}

void PitcherControlUI::OnClickButton(const engine::Ref<CommonControlItemUI>& item) {
    if (!item || !item->button_Object) return;
    HideSelectionMarks();
    if (!item->Enabled()) return;
    // The slot comes from the last character of the button object's name: "button_PitchType_3"
    // gives 2. A name that does not end in a digit changes nothing, so renaming the template's
    // objects breaks the choice.
    const std::string& name = item->button_Object->gameObject()->Name();
    const char last = name.empty() ? '\0' : name.back();
    if (last < '0' || last > '9') return;
    SelectSlot(last - '0' - 1);
    ShowSelectionMark(item, true);
}

// A toggle that has just gone off is ignored, so switching between two toggles selects once, for
// the one that is now on.
void PitcherControlUI::Changetoggle(const engine::Ref<CommonControlItemUI>& item) {
    if (!item || !item->toggle_Object || !item->toggle_Object->isOn()) return;
    const std::string& name = item->toggle_Object->gameObject()->Name();
    for (int slot = 1; slot <= kPitchButtons; ++slot)
        if (name == engine::Format("toggle_PitchType_{0}", slot)) {
            SelectSlot(slot - 1);
            return;
        }
}

void PitcherControlUI::SetDefault() {
    if (!item_pitchType.empty()) OnClickButton(item_pitchType[0]);
}

// The log and the pitching controls exclude each other: showing one hides the other. The controls
// return when the log button is released.
void PitcherControlUI::SetActive_PitchLog(bool show) {
    if (pitcherUI) {
        if (pitcherUI->strikeZoneUI) pitcherUI->strikeZoneUI->ShowPitchLog(show);
        if (pitcherUI->competenceUI) pitcherUI->competenceUI->SetActive(show);
        if (pitcherUI->joystick) pitcherUI->joystick->SetActive(!show);
    }
    SetActivePitchButton(!show);
    SetActiveObject(obj_group_left, !show);
    if (auto ibb = FunctionItem(pitcherItem::ibb)) ibb->SetActive(!show);
    if (auto pitch = FunctionItem(pitcherItem::pitch)) pitch->SetActive(!show);
}

void PitcherControlUI::SetActive(GameStateType state) {
    if (state == GameStateType::ThrowWait) {
        // Closes a log that may still be held open when the throw begins. That call also shows the
        // joystick, so the joystick must be hidden after it, not before.
        SetActive_PitchLog(false);
        if (pitcherUI && pitcherUI->joystick) pitcherUI->joystick->SetActive(false);
    }
    // The runners may have changed since the last pitch, so the pick-off buttons are rebuilt
    // before they are shown.
    if (state == GameStateType::Ready2Hit) Refresh();
    SetActive(state == GameStateType::Ready2Hit && !IsSimulator());
}

void PitcherControlUI::OnEnter(GameStateType state) {
    SetActive(state);
    // Placed before the visibility test, so the pitch button's object is switched on in every
    // state, even while this panel is hidden.
    SetActiveObject(obj_button_pitch, true);
    if (!UIBase::isActive()) return;
    if (state == GameStateType::Ready2Hit) {
        Match::Team* team = Match::Instance::defenseTeam();
        Set(team ? team->pitcher().get() : nullptr);
        if (pitcherUI) pitcherUI->OnCatcherLead(pitcherUI->isCatcherLead);
        // Must come last: the catcher's lead may have set another slot, and the first button is to
        // win. It also raises onChange for the new pitch.
        SetDefault();
    }
    if (auto camera = FunctionItem(pitcherItem::camera)) camera->SetActive(false);
}

// ---- handlers ----

void PitcherControlUI::OnHold1Base() {
    // Without a game interface the tap does nothing; the other two bases work alike.
    if (auto* gi = Match::Instance::gameInterface()) gi->OnHold(Match::BaseType::Base_1);
}

void PitcherControlUI::OnHold2Base() {
    if (auto* gi = Match::Instance::gameInterface()) gi->OnHold(Match::BaseType::Base_2);
}

void PitcherControlUI::OnHold3Base() {
    if (auto* gi = Match::Instance::gameInterface()) gi->OnHold(Match::BaseType::Base_3);
}

void PitcherControlUI::OnIBB() {
    if (pitcherUI) pitcherUI->OnBalls();
}

void PitcherControlUI::OnPitchPress() {
    // The display acts on the press; the release handler is empty, so the length of the press does
    // not matter here.
    if (pitcherUI) pitcherUI->OnPitchByStep();
}

void PitcherControlUI::OnCameraChange() {
    if (auto* gi = Match::Instance::gameInterface()) gi->OnViewCamChange();
}
