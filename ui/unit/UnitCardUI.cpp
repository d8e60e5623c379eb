/*
 * Shows a player on a card of the kind set in cardType. Apply makes the card when there is none,
 * gives it the player, shows or hides it and routes its taps through OnClickCard to the owner's
 * handler. The two typed getters select the kind, so at most one branch acts.
 */
#include "ui/unit/UnitCardUI.h"

#include "engine/core/Log.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"

namespace Unit {

void UnitCardUI::Apply(const std::shared_ptr<PlayerBase>& playerBase) {
    if (!playerBase && !nullIsEmpty) {
        engine::Log::Error("[Unit :: UnitCardUI] PlayerBase is NULL !!");
        return;
    }
    if (!uiCard) MakeCard();
    const bool visible = playerBase || !nullIsEmpty;
    // The handler holds a reference and not a bare this, so a tap that arrives after the widget is
    // destroyed finds it empty and does nothing.
    engine::Ref<UnitCardUI> self(this);
    auto forward = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClickCard(card);
    };
    // One listener per card, however often it is applied (a listener per call would run the
    // handler once per earlier call on a single tap).
    if (engine::Ref<PlayerCard_Small> card = normalCard()) {
        card->SetPlayer(playerBase);
        card->SetActive(visible);
        card->onClickCard.Set(forward);
    } else if (engine::Ref<PlayerCard_Big> big = detailCard()) {
        big->SetPlayer(playerBase);
        big->SetActive(visible);
        big->onClickCard.Set(forward);
    }
}

void UnitCardUI::MakeCard() {
    if (!cardRoot) cardRoot = gameObject();
    // The card is made once, so cardType has to be set before the first Apply; a later change does
    // not make a new card.
    if (cardType == CardType::Detail)
        uiCard = Card::Utility::CreatePlayerCard_Big(cardRoot, nullptr);
    else
        uiCard = Card::Utility::CreatePlayerCard_Small(cardRoot, nullptr);
}

void UnitCardUI::SetRaycastTarget(bool bActive) {
    if (engine::Ref<PlayerCard_Small> card = normalCard()) card->SetRaycastTarget(bActive);
    if (engine::Ref<PlayerCard_Big> big = detailCard()) big->SetRaycastTarget(bActive);
}

void UnitCardUI::OnClickCard(const std::shared_ptr<PlayerBase>& playerBase) {
    if (onClickCard) onClickCard(playerBase);
}

engine::Ref<PlayerCard_Small> UnitCardUI::normalCard() const {
    return cardType == CardType::Small ? engine::Ref<PlayerCard_Small>::Cast(uiCard) : nullptr;
}

engine::Ref<PlayerCard_Big> UnitCardUI::detailCard() const {
    return cardType == CardType::Detail ? engine::Ref<PlayerCard_Big>::Cast(uiCard) : nullptr;
}

} // namespace Unit
