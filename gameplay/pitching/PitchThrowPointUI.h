#pragma once
// PitchThrowPointUI: a second aim point that follows the stick and carries the pitch's movement
// arrows and the catcher's proposal mark.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/game/IGameStateUI.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"

#include <vector>

class PitchThrowPointUI : public engine::Cloneable<PitchThrowPointUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr float kStickMoveRate = 0.8f;

    // The movement arrows of the chosen pitch.
    struct BallMovement {
        engine::Ref<engine::Object> object_Group;
        std::vector<engine::Ref<engine::Image>> img_Arrows;

        bool IsNone() const { return !object_Group || img_Arrows.empty(); }
        // Arrow i shown exactly when i < curveCount.
        void Set(int curveCount, int curveTurn);
        void SetActive(bool active);
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;

    void Refresh(engine::Vector2 delta);
    void Refresh(float x, float y) { Refresh(engine::Vector2(x, y)); }
    void Reposition();
    void OnSelectedPitchType(PitchType pitchType);
    // Shows the catcher's proposal: the point and the mark at the target, the pitch's arrows.
    void SetCatcherLead(PitchType pitchType, engine::Vector3 position);
    void SetCatcherLeadActive(bool active);
    void SetCatcherLeadPosition();
    void OnPitch();
    // Game-world position under the point (z 0); the zone centre without a point.
    engine::Vector3 pitchingPosition() const;

    void Update() override;

    engine::Ref<engine::Object> object_catcherLead;
    BallMovement object_movement;
    engine::Ref<engine::RectTransform> rct_pitchPoint;
    engine::Ref<engine::Image> img_pitcherTension;
    engine::Vector2 pointPos;
    bool isRefresh = false;

private:
    void RefreshCurveData(PitchType pitchType);
};
