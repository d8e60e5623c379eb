#pragma once
// StrikeZoneUI: the strike zone drawn over the batting or pitching view, following the camera,
// and the log of the plate appearance's last ten pitches as marks where they crossed the zone.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "match/live/HitResult.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

class StrikeZoneUI : public engine::Cloneable<StrikeZoneUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kMarkCount = 10;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init; ten copies of the mark template under its parent, the template hidden.
    void Init() override;
    // Zone size and position from the camera, then the log.
    void Refresh();
    void Resize(const engine::Rect& rect);
    void Reposition(engine::Vector2 position);
    // The last ten pitch records as marks; the pitch-log object hidden. The argument is unused.
    void Refresh_Log(bool refresh);
    // The zone image's world position; imgScale its displayed size (z = 1).
    engine::Vector3 GetStrike2PitchPoint(engine::Vector3& imgScale) const;
    engine::Vector3 GetStrikeZoneScale() const;
    void SetActive(bool active, bool playAnimation);
    using UIBase::SetActive;

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    // Shows the pitch log while the user holds its button; a refresh leaves a held log shown.
    void ShowPitchLog(bool show);

    // The mark sprite of a pitch result.
    static std::string MarkSpriteName(Match::HitResult result);

    engine::Ref<engine::Object> pitchLog;
    engine::Ref<engine::Image> img_StrikeZone;
    engine::Ref<engine::Image> img_PitchResult;
    engine::Ref<engine::SpriteAtlas> atlas;
    engine::Ref<engine::ClipAnimation> anim_Active;
    bool bEffect = false;
    bool pitchLogHeld = false;
    std::vector<engine::Ref<engine::Image>> img_ball;
};
