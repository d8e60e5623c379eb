/*
 * Drives two match overlays through the state callbacks, whose SetActive overload taking a state
 * can hide them but never show them. The message panel fills its texts from preType and closes on
 * its button. The pause popup closes through Close, which hides it first and then ends the pause
 * through the game interface, so the continue, cancel and back routes all resume the match the
 * same way.
 */
#include "gameplay/screens/MatchMessageUI.h"

#include "gameplay/screens/ScreenUtil.h"
#include "match/game/GameInterface.h"
#include "match/game/Instance.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

using Match::GameStateType;

namespace {

bool IsStartState(GameStateType state) {
    return state == GameStateType::None || state == GameStateType::StartWait || state == GameStateType::Wait;
}

void EndPause() {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnPause(false);
}

} // namespace

void MatchMessageUI::Init() {
    UIBase::Init();
    closeTimer = CustomTimer();
    UIUtil::SetText(txt_Touch, 910375);
    engine::Ref<MatchMessageUI> self(this);
    Vark::Orv3::GamePlay::screens::BindButton(gameObject(), "btn_Close", [self] {
        if (self) self->OnClose();
    });
    SetActive(false);
}

void MatchMessageUI::Clear() {
    closeTimer.SetActive(false);
    UIBase::Clear();
}

void MatchMessageUI::SetStatic(bool value) {
    UIBase::SetStatic(value);
    UIUtil::SetText(txt_Touch, 910375);
}

void MatchMessageUI::OnUpdate(GameStateType) {
    if (closeTimer.Active()) closeTimer.AddDeltaTime();
}

// The bool argument selects the UIBase overload, so this does not call itself.
void MatchMessageUI::SetActive(GameStateType) { SetActive(false); }

void MatchMessageUI::Apply() { SetMessage(); }

// Any preType other than 1 or 2 leaves both texts as they were.
void MatchMessageUI::SetMessage() {
    if (preType == 1) {
        UIUtil::SetText(txt_Title, 910371);
        UIUtil::SetText(txt_Message, 910373);
    } else if (preType == 2) {
        UIUtil::SetText(txt_Title, 910372);
        UIUtil::SetText(txt_Message, 910374);
    }
}

void MatchMessageUI::OnClose() {
    if (closeTimer.Active()) closeTimer.SetActive(false);
    SetActive(false);
}

void MatchPausePopupUI::Init() {
    UIBase::Init();
    if (uiFrame) uiFrame->Init();
    if (!unit_Strings) return;
    // The position decides which entry gets which text, and the ids are not in ascending order:
    // entry 2 gets 910169, entry 4 gets 910162. The loop bound must follow the array's length.
    const int ids[] = {910168, 910170, 910169, 910171, 910162, 910172, 910173};
    for (int entry = 0; entry < 7; ++entry) Unit::UnitStringUI::Set(unit_Strings, entry, ids[entry]);
}

bool MatchPausePopupUI::Shuts() {
    Close();
    return true;
}

void MatchPausePopupUI::SetActive(bool value) {
    UIBase::SetActive(value);
    if (value) gameObject()->SetAsLastSibling();
}

// Hides directly instead of through Close, so entering a start state does not call OnPause.
void MatchPausePopupUI::SetActive(GameStateType state) {
    if (IsStartState(state)) SetActive(false);
}

void MatchPausePopupUI::Close() {
    SetActive(false);
    EndPause();
}

void MatchPausePopupUI::OnClickExit() {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnGameExit();
}

// Both hooks are optional and run in this order; the popup itself stays open.
void MatchPausePopupUI::OnClickConfig() {
    if (onClickConfig) onClickConfig();
    if (openOptionBox) openOptionBox(kOptionBoxResc);
}

void MatchPausePopupUI::SetEnable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}

void MatchPausePopupButtonUI::Start() {
    if (imgDown) imgDown->gameObject()->SetActive(false);
}

void MatchPausePopupButtonUI::OnPointerDown(engine::PointerEventData&) {
    if (imgDown) imgDown->gameObject()->SetActive(true);
}

void MatchPausePopupButtonUI::OnPointerUp(engine::PointerEventData&) {
    if (imgDown) imgDown->gameObject()->SetActive(false);
}
