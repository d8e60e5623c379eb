#pragma once
// The bars framing the match picture outside the pitch-by-pitch play: GameTopUI (shown by its
// object's activation) and Vark::Orv3::GamePlay::GameBottomUI, the caption line (shown through
// its canvas group, so it keeps its updates and exits while hidden).
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"
#include "ui/UICanvasGroup.h"

#include <string>

class GameTopUI : public engine::Cloneable<GameTopUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override { SetActive(state); }
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // Shown from the start wait to the batter's admission, at the inning change, at a pause that
    // is not the user's own and at the match's end.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;
    static bool ShownIn(Match::GameStateType state, bool myPause);
};

namespace Vark::Orv3::GamePlay {

class GameBottomUI : public engine::Cloneable<GameBottomUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The opening steps' captions and the pause's, each showing the bar.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    // Hidden when one of the opening steps, the inning change or the pause ends.
    void OnExit(Match::GameStateType state) override;

    void SetMainText(int stringTID);
    void SetMainText(const std::string& text);

    engine::Ref<engine::Text> text_Commentary;
};

} // namespace Vark::Orv3::GamePlay
