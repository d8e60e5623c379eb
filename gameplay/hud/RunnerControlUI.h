#pragma once
// RunnerControlUI: the running buttons: single runners forward or back, or all at once. Shown
// only in Control of a match played by hand while the user's side bats with auto running off.
#include "engine/core/Enum.h"
#include "gameplay/hud/CommonControlItemUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <vector>

class RunnerControlUI : public engine::Cloneable<RunnerControlUI, UIBase>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(runnerItem, int, (adv_hb, 0), (adv_1b, 1), (adv_2b, 2), (adv_3b, 3), (ret_1b, 4),
                         (ret_2b, 5), (ret_3b, 6), (adv_all, 7), (ret_all, 8), (total, 9))

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init and the labels.
    void Init() override;
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override { SetActive(state); }
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // Button handlers: one running order each.
    void OnAdvance2B();
    void OnAdvance3B();
    void OnAdvanceHB();
    void OnReturn1B();
    void OnReturn2B();
    void OnReturn3B();
    void OnAdvanceAll();
    void OnReturnAll();

    void Awake() override;

    // Forward buttons by base (home, first, second, third), back buttons (first to third).
    std::vector<engine::Ref<CommonControlItemUI>> item_advance;
    std::vector<engine::Ref<CommonControlItemUI>> item_return;
    engine::Ref<CommonControlItemUI> item_advanceAll;
    engine::Ref<CommonControlItemUI> item_returnAll;

private:
    void SetString();
};
