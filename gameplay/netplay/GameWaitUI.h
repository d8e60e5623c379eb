#pragma once
// Vark::Orv3::GamePlay::GameWaitUI: the waiting screen while the opponent's time-out lasts.
#include "app/UITimer.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UICanvasGroup.h"

namespace Vark::Orv3::GamePlay {

class GameWaitUI : public engine::Cloneable<GameWaitUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static float waitSeconds();

    void Init() override;
    bool isActive() override { return isShow(); }
    // Only Pause while the other side paused: the timer runs, the text and the screen show.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;

    engine::Ref<PopupFrameUI> frameUI;
    engine::Ref<UITimer> uiTimer;
    engine::Ref<engine::Text> text_WaitDesc;
};

} // namespace Vark::Orv3::GamePlay
