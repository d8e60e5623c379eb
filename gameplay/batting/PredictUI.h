#pragma once
// PredictUI: the pitcher's view of the batter's aim: the swing zone, and after a swing and miss the
// cell the batter swung at, mirrored left to right.
#include "engine/ui/Image.h"
#include "match/game/GameInterface.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class PredictUI : public engine::Cloneable<PredictUI, UIBase>, public Match::IGameStateUI {
public:
    // The displayed cell of a swing area (columns mirrored); `current` for a value outside 0..9.
    static int PivotOfSwingArea(int swingArea, int current);

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    using UIBase::SetActive;

    void Init() override;
    void Clear() override;
    void Apply();
    void ReSize();
    void SetPivot();
    void OnTurnResult(const Match::GameInterface::Args& args);

    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // GameInfo's swing area; 0 without a match.
    static int swingzoneArea();

    engine::Ref<engine::Image> img_SwingZone;
    engine::Ref<engine::Image> img_OuterHitBox;
    engine::Ref<engine::Image> img_InnerHitBox;
    int pivot = 4;
    bool isMissSwing = false;

private:
    Match::GameInterface::dgOnInterface onTurnResult;
};
