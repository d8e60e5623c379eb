#pragma once
// RankingBattleWaitingUI: the page over the lobby while the server pairs a match: a description
// and a cancel button, which asks the server to cancel the pairing (the answer hides the page).
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class RankingBattleWaitingUI : public engine::Cloneable<RankingBattleWaitingUI, UIBase> {
public:
    static constexpr int kDescID = 3000121;
    static constexpr int kButtonID = 3000122;

    void Awake() override;
    void Init() override;
    void SetStaticText();
    // The back key while the page shows is the cancel button.
    bool Shuts() override;
    void OnClick_Cancel();

    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Text> text_Button;
    engine::Ref<engine::Button> button_Cancel;
};
