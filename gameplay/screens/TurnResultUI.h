#pragma once
// Vark::Orv3::GamePlay::TurnResultUI: the one-second banner after every turn result: the call or
// the outcome, and the count under it for the calls that change it.
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "match/live/TurnResult.h"
#include "ui/UICanvasGroup.h"

#include <any>
#include <vector>

namespace Vark::Orv3::GamePlay {

class TurnResultUI : public engine::Cloneable<TurnResultUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static constexpr float kShowTime = 1.0f;
    static constexpr const char* kAtlas = "InGame_v003";

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Hidden; listens to the match's turn results.
    void Init() override;
    void OnEnter(Match::GameStateType) override {}
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // Arguments: the turn result, the player.
    void OnTurnResult(const std::vector<std::any>& args);
    // The banner's sprite and the count line's colour and visibility; false above NicePlay.
    bool Set_Image(Match::TurnResult result);
    // The two lines; false (both lines kept) for a count out of range, a wild-pitch ball or a
    // result above NicePlay.
    bool Set_Text(Match::TurnResult result);
    engine::Routine Co_Deactive(float delay);

    engine::Ref<engine::Image> image_JudgResult;
    engine::Ref<engine::Text> text_JudgResult;
    engine::Ref<engine::CanvasGroup> canvasGroup_Situation;
    engine::Ref<engine::Image> image_Situation;
    engine::Ref<engine::Text> text_Situation;
};

} // namespace Vark::Orv3::GamePlay
