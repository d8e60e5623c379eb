/*
 * Fills one release row from a card and hands that card to onClick_Trade when the row's button is
 * pressed. A row is refilled by calling Apply again, which keeps the big card already made.
 */
#include "scenes/TeamManage/TeamRosterTradeItemUI.h"

#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "tables/ItemUnit.h"
#include "ui/UIUtil.h"

void TeamRosterTradeItemUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    playerBase = card;
    Unit::UnitStringUI::Set(unitStrings, 0, 2100036);
    Unit::UnitStringUI::Set(unitStrings, 1, 2100079);
    // Made once under the root; later fills reuse it, and SetPlayer below puts the new card on it.
    if (!cardUI && go_cardRoot) cardUI = Card::Utility::CreatePlayerCard_Big(go_cardRoot, card);
    if (cardUI) {
        cardUI->SetPlayer(card);
        cardUI->CheckInactiveState();
    }
    const ItemUnit reward = Manage::Utility::GetTradeXP(*card);
    UIUtil::SetText(txt_XPValue, Manage::Utility::GetStringFormat(2100037, Manage::Utility::GetNumberString(reward.itemCount)));
    UIUtil::SetImage(img_XP, Manage::Utility::GetUIAtlas("SmallItemIcon"), Items::Utility::GetItemIconName(reward.itemTID, false),
                     false);
    if (go_Locked) go_Locked->SetActive(card->isLock);
}

void TeamRosterTradeItemUI::OnClick_Trade() {
    if (onClick_Trade && playerBase) onClick_Trade(playerBase);
}

void TeamRosterTradeItemUI::Awake() {
    if (!btn_Trade) return;
    const engine::Ref<TeamRosterTradeItemUI> self(this);
    // Leaves a single listener on the button, so one press reports the card once even if Awake
    // runs again.
    btn_Trade->onClick.RemoveAllListeners();
    btn_Trade->onClick.AddListener([self] {
        if (self) self->OnClick_Trade();
    });
}

void TeamRosterTradeItemUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    // A clone starts without handler or card, so its button does nothing until both are set.
    onClick_Trade = nullptr;
    playerBase.reset();
}
