/*
 * Shows one lineup slot: the big card, its batting order mark and the click that reports the
 * selection. Apply may be called again for another card; the card view is created once and then
 * reused.
 */
#include "scenes/TeamManage/TeamRosterLineupItemUI.h"

#include "model/PlayerBase.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "ui/UIUtil.h"

#include <string>

void TeamRosterLineupItemUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    playerBase = card;
    if (go_cardRoot && card) {
        if (!cardUI) cardUI = Card::Utility::CreatePlayerCard_Big(go_cardRoot, card);
        if (cardUI) {
            // Listeners are cleared first because the view is reused; otherwise every Apply would
            // add one more call per click.
            cardUI->onClickCard.RemoveAllListeners();
            engine::Ref<TeamRosterLineupItemUI> self(this);
            cardUI->onClickCard.AddListener([self](const std::shared_ptr<PlayerBase>& clicked) {
                if (self) self->OnClick_Card(clicked);
            });
            cardUI->SetPlayer(card);
            cardUI->CheckInactiveState();
        }
    }
    const int order = card ? card->batterIndex : -1;
    // batterIndex is zero-based: 0 shows "1" and 8 shows "9", while -1 or 9 gives a blank.
    // Pitchers never show the mark.
    const bool inOrder = order >= 0 && order <= 8;
    if (go_BattingOrder) go_BattingOrder->SetActive(inOrder && card && !card->isPitcher());
    UIUtil::SetText(txt_BattingOrder, inOrder ? std::to_string(order + 1) : std::string(" "));
}

void TeamRosterLineupItemUI::PlaySwapEffect() {
    if (cardUI) cardUI->PlayEffect(true);
}

void TeamRosterLineupItemUI::OnClick_Card(const std::shared_ptr<PlayerBase>& card) {
    if (onSelectPlayer) onSelectPlayer(card);
}

int TeamRosterLineupItemUI::cardUID() const { return playerBase ? playerBase->cardUID : 0; }

void TeamRosterLineupItemUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    // A clone starts without the source's callback and card, so its owner must set both.
    onSelectPlayer = nullptr;
    playerBase.reset();
}
