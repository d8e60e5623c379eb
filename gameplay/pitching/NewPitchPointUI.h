#pragma once
// NewPitchPointUI: the aim point the stick moves over the strike zone. It turns its screen
// position into the aimed position in the game world and sizes a ring by the scatter of that
// aim; while the gauge runs it is hidden and pinned to the position captured at the start.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class NewPitchPointUI : public engine::Cloneable<NewPitchPointUI, UIBase>, public Match::IGameStateUI {
public:
    // The stick delta is scaled by GameManager::stickMoveRate_P.
    static constexpr float kStickMoveRate = 0.8f;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    // Ready2Hit: follows the zone when the camera moves.
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;

    // pointPos = delta x 0.8 while the point follows the stick.
    void Refresh(engine::Vector2 delta);
    void Refresh(float x, float y) { Refresh(engine::Vector2(x, y)); }
    // The panel at the strike zone's centre on screen.
    void Reposition();
    // The scatter ring's scale for an aim at pitchPos (game world).
    void RefreshExtend(engine::Vector3 pitchPos);
    void SetUI(engine::Vector3 position);

    // The ring's radius in reference units for an aim at pitchPos (game world).
    static float ExtendSize(engine::Vector3 pitchPos);

    void Update() override;

    engine::Ref<engine::RectTransform> rct_pitchPoint;
    engine::Ref<engine::Image> img_pitchingPoint;
    engine::Ref<engine::Image> img_Extend;
    engine::Vector2 pointPos;
    // Aimed position in the game world (z 0), read by the pitching display.
    engine::Vector3 pitchPosition;
    bool isRefresh = false;
    // Pinned to worldPos; set by the pitching display when the pitch starts.
    bool isUIRefresh = false;
    engine::Vector3 worldPos;
};
