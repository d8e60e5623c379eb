/*
 * Sends the same cancel request from the button and from the back key, and fills both labels by
 * string id at Init.
 */
#include "scenes/RankingBattle/RankingBattleWaitingUI.h"

#include "app/AppScene.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "ui/UIUtil.h"

void RankingBattleWaitingUI::Awake() {
    const engine::Ref<RankingBattleWaitingUI> self(this);
    if (button_Cancel)
        button_Cancel->onClick.AddListener([self] {
            if (self) self->OnClick_Cancel();
        });
}

void RankingBattleWaitingUI::Init() {
    UIBase::Init();
    SetStaticText();
}

void RankingBattleWaitingUI::SetStaticText() {
    UIUtil::SetText(text_Desc, kDescID);
    UIUtil::SetText(text_Button, kButtonID);
}

bool RankingBattleWaitingUI::Shuts() {
    if (!isActive()) return false;
    // Only sends the request; this method does not hide the page, and true tells the caller the
    // page took the key.
    OnClick_Cancel();
    return true;
}

void RankingBattleWaitingUI::OnClick_Cancel() { RankingBattleScene::SendCancel(); }
