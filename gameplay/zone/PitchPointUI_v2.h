#pragma once
// PitchPointUI_v2: the pitch marker with separate pictures for the travelling ball, its end point
// and a result icon. Which of the ball and the end point is shown during the throw depends on the
// release: a good one shows the travelling ball, a bad or normal one only the end point, a perfect
// one neither. After the throw the icon marks a strike, a ball or a careless pitch.
#include "engine/core/Asset.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <string>

class PitchPointUI_v2 : public engine::Cloneable<PitchPointUI_v2, UIBase>, public Match::IGameStateUI {
public:
    static constexpr const char* kStrikeIcon = "ID_ICON_STRIKE";
    static constexpr const char* kBallIcon = "ID_ICON_BALL";
    static constexpr const char* kErrorIcon = "ID_ICON_ERROR";

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init and the show ratio from the table.
    void Init() override;
    // The picture at the screen position of the world point.
    void SetPosition(const engine::Ref<engine::Image>& target, engine::Vector3 p);
    // The result icon's sprite from the atlas; logged and left as it was when the atlas has none.
    void SetFinalPointImage(const std::string& name);
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // The result icon's world position.
    engine::Vector3 pickerPos() const;

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::Image> img_finalPoint;
    engine::Ref<engine::Image> img_Ball;
    engine::Ref<engine::Image> img_BallEndPoint;
    engine::Ref<engine::SpriteAtlas> atlas;
    bool isBallFollowActive = false;
    bool isFinalPosActive = false;
    float defaultShowRatio = 0.2f;

private:
    void HideAll();
    void ShowAtCrossing(const engine::Ref<engine::Image>& target);
    void StartThrow();
    void EndThrow();
    // The follow rule for the travelling ball.
    void Follow();
};
