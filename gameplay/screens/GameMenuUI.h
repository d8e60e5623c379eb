#pragma once
// The match's menu during the pitch: Vark::Orv3::GamePlay::GameMenuUI, the bar of time-out,
// player change and view change, and Vark::Orv3::GamePlay::GamePauseUI, the pause screen the
// time-out opens (continue, quit after confirmation, the two option entries).
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"

#include <functional>

class PopupFrameUI;

namespace Vark::Orv3::GamePlay {

class GameMenuUI : public engine::Cloneable<GameMenuUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    // The message when a player change is refused outside the batter's turn.
    static constexpr int kNotNowMessage = 8000211;
    static constexpr int kNoPausesMessage = 8000212;
    static constexpr int kViewMessage = 1100073;
    static constexpr float kMessageTime = 1.0f;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The pause counter shown only in a network match; both messages hidden.
    void Init() override;
    // Shown from the comparison to the end of the control states unless the simulator plays.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    static bool ShownIn(Match::GameStateType state);

    // The user's team's remaining pauses.
    int pauseCount() const;

    void OnTime();
    // Opens the player change, or shows why it cannot open.
    void OnPlayerChange();
    void OnViewChange();
    // The message of the string id in the slot, hidden one second of match time later (at once
    // for an empty text).
    void Show_Message(int stringNo, const engine::Ref<engine::Object>& go_Msg, const engine::Ref<engine::Text>& text_Msg);
    engine::Routine Co_DiactiveMessage(float seconds, engine::Ref<engine::Object> object);

    engine::Ref<engine::Object> go_RemainCount;
    engine::Ref<engine::Text> text_RemainCount;
    engine::Ref<engine::Text> text_CameraNo;
    engine::Ref<engine::Object> go_Message_Dummy;
    engine::Ref<engine::Text> text_Message_Dummy;
    engine::Ref<engine::Object> go_Message;
    engine::Ref<engine::Text> text_Message;
    std::function<void()> onTime;
    std::function<void()> onPlayerChange;
};

class GamePauseUI : public engine::Cloneable<GamePauseUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static constexpr int kOptionToast = 1100073;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    // The back key closes the screen as its close button does.
    bool Shuts() override;
    // Shown in front of its siblings.
    void SetActive(bool value) override;
    using UICanvasGroup::SetActive;
    // Hidden at the match's start states.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // Hidden, and the pause ended.
    void OnClose();
    // The exit confirmation is asked by the scene; the screen stays open behind it.
    void OnGameExit();
    void OnEnvironmentOption();
    void OnGameOption();

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Text> text_Continue;
    engine::Ref<engine::Text> text_DescContinue;
    engine::Ref<engine::Text> text_Exit;
    engine::Ref<engine::Text> text_DescExit;
    engine::Ref<engine::Text> text_EnvOption;
    engine::Ref<engine::Text> text_DescEnvOption;
    engine::Ref<engine::Text> text_GameOption;
    engine::Ref<engine::Text> text_DescGameOption;
};

} // namespace Vark::Orv3::GamePlay
