/*
 * Passes each match state hook to the panel's items in array order, skipping empty slots, and
 * looks items up by slot with a bounds check.
 */
#include "gameplay/hud/CommonControlUI.h"

engine::Ref<CommonControlItemUI> CommonControlUI::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(button_Objects.size())) return {};
    return button_Objects[static_cast<size_t>(index)];
}

void CommonControlUI::OnEnter(Match::GameStateType state) {
    // Comes before the items, so their enter handlers run with the panel already switched on.
    UIBase::SetActive(true);
    for (const auto& item : button_Objects)
        if (item) item->OnEnter(state);
}

void CommonControlUI::OnUpdate(Match::GameStateType state) {
    for (const auto& item : button_Objects)
        if (item) item->OnUpdate(state);
}

void CommonControlUI::OnExit(Match::GameStateType state) {
    for (const auto& item : button_Objects)
        if (item) item->OnExit(state);
}
