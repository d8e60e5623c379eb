#include "scenes/card/PlayerCard_Base.h"

void PlayerCard_Base::CardEvent::AddListener(Action action) {
    listeners.push_back(std::move(action));
    ++count;
}

void PlayerCard_Base::CardEvent::RemoveAllListeners() {
    listeners.clear();
    count = 0;
}

void PlayerCard_Base::CardEvent::Set(Action action) {
    RemoveAllListeners();
    AddListener(std::move(action));
}

void PlayerCard_Base::CardEvent::Invoke(const std::shared_ptr<PlayerBase>& card) const {
    // A listener may change the list.
    const std::vector<Action> current = listeners;
    for (const Action& action : current)
        if (action) action(card);
}

void PlayerCard_Base::OnPointerClick(engine::PointerEventData&) {
    if (mInteractable()) onClickCard.Invoke(playerBase);
}

// A copy of a card starts with no listeners: they point at the original's owners.
void PlayerCard_Base::OnCloned(engine::CloneContext&) { onClickCard.RemoveAllListeners(); }
