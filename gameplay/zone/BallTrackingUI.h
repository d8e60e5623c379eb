#pragma once
// BallTrackingUI: two rings on the incoming pitch, the outer one shrinking toward the inner one
// as the ball nears the plate, with a mark of the pitch type.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <vector>

class BallTrackingUI : public engine::Cloneable<BallTrackingUI, UIBase>, public Match::IGameStateUI {
public:
    // One mark per pitch type, each object named after the pitch's animation name.
    class BallRotationUI {
    public:
        std::vector<engine::Ref<engine::Object>> go_Obj;
        engine::Ref<engine::Object> go_Default;

        // Every mark hidden, the default shown.
        void Reset();
        // The mark named after the pitch's animation; nothing without a pitch row.
        void SetSelectPitchType(int pitchId);
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Outer ring at the timing size, scale 1, the inner at the inner size; marks reset.
    void Init() override;
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // Both rings at the screen projection of the world point.
    void SetPosition(engine::Vector3 p);
    // Outer ring scale by the ball's remaining depth.
    void SetOutterSize();
    // The outer ring's scale for the ball's depth z of a path starting at depth z0.
    static float OutterScale(float z, float z0, float innerSize, float timingSize);

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::Image> img_Outter;
    engine::Ref<engine::Image> img_Inner;
    BallRotationUI rotationUI;
    float defaultShowRatio = 0.2f;

private:
    void ShowRings(bool show);
};
