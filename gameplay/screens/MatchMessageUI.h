#pragma once
// MatchMessageUI: the touch-to-close message panel of the match (nothing in the match opens it;
// it hides on every state entry). MatchPausePopupUI: a popup form of the pause screen, with its
// button skin MatchPausePopupButtonUI (pressed image shown while the pointer is down).
#include "app/CustomTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <functional>

class PopupFrameUI;
namespace Unit {
class UnitStringUI;
}

class MatchMessageUI : public engine::Cloneable<MatchMessageUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    void Clear() override;
    void SetStatic(bool value) override;
    void OnEnter(Match::GameStateType state) override { SetActive(state); }
    // Advances the close timer while it runs.
    void OnUpdate(Match::GameStateType) override;
    void OnExit(Match::GameStateType) override {}
    // Hidden on every state.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;

    // The title and message of the kind in preType (1 or 2).
    void Apply();
    void SetMessage();
    void OnClose();

    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::Text> txt_Message;
    engine::Ref<engine::Text> txt_Touch;
    float closeTime = 0;
    int preType = 0;
    int curType = 0;
    CustomTimer closeTimer;
};

class MatchPausePopupUI : public engine::Cloneable<MatchPausePopupUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kOptionBoxResc = 1015;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    bool Shuts() override;
    // Shown in front of its siblings.
    void SetActive(bool value) override;
    void OnEnter(Match::GameStateType state) override { SetActive(state); }
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Hidden at the match's start states.
    void SetActive(Match::GameStateType state);

    // Hidden, and the pause ended.
    void Close();
    void OnClickContinue() { Close(); }
    void OnCancel() { Close(); }
    void OnClickExit();
    void OnClickConfig();
    static void SetEnable(const engine::Ref<engine::Button>& button, bool enabled);

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    std::function<void()> onClickConfig;
    std::function<void()> onClickContinue;
    std::function<void()> onClickExit;
    // Opens the settings box of a resource id; set by the application's menu layer.
    static inline std::function<void(int)> openOptionBox;
};

class MatchPausePopupButtonUI : public engine::Cloneable<MatchPausePopupButtonUI>,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Image> imgDown;
};
