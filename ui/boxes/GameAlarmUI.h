#pragma once
// GameAlarmUI: the in-match alarm: a main and a sub description, an action and a cancel button,
// opened and closed by its tweener. Given a delay above 0, an open alarm cancels itself once the
// delay has passed in game time (never while the time scale is 0).
//
//   alarm->Apply(onJoin, onSkip, mainTextId, subTextId, 3);   // onSkip after 3 s unless pressed
#include "app/CustomTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/anim/UnitTweener.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <string>

class GameAlarmUI : public engine::Cloneable<GameAlarmUI, UIBase> {
public:
    // The entries of the panel's texts.
    static constexpr int kCancelLabel = 0;
    static constexpr int kActionLabel = 1;
    static constexpr int kMainDesc = 2;
    static constexpr int kSubDesc = 3;

    void Init() override;
    void Apply(std::function<void()> action, std::function<void()> cancel, int mainDescId, int subDescId, float delay);
    void OnClickAction();
    void OnClickCancel();
    // The closing motion, no callback.
    void Close();

    void Awake() override;
    void Update() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Unit::UnitTweener> unit_tweener;
    // Entries 0 to 3: cancel label, action label, main and sub description.
    engine::Ref<Unit::UnitStringUI> unit_strings;
    engine::Ref<engine::Button> button_Action;
    engine::Ref<engine::Button> button_Cancel;
    std::function<void()> onAction;
    std::function<void()> onCancel;
    CustomTimer delayTimer;
    float delay = 0;
    bool delayCheck = false;

private:
    void OpenMotion();
    void CloseMotion();
};
