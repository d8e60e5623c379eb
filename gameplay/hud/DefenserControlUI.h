#pragma once
// DefenserControlUI: the throw buttons after a batted ball: a base to throw to, or the relay.
// Shown only in Control of a match played by hand while the user's side fields with auto
// defence off.
#include "engine/core/Enum.h"
#include "gameplay/hud/CommonControlItemUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <vector>

class DefenserControlUI : public engine::Cloneable<DefenserControlUI, UIBase>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(defenserItem, int, (hb, 0), (fb, 1), (sb, 2), (tb, 3), (throwball, 4), (total, 5))

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init and the captions.
    void Init() override;
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // Visibility; when shown, the relay button only while no steal is on.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    void OnThrow_HB();
    void OnThrow_FB();
    void OnThrow_SB();
    void OnThrow_TB();
    // First base for an infield ball, else the relay.
    void OnRelay();

    // The batted ball stays in the infield (every catch type but the outfield flies and hits).
    static bool IsInfieldHit();
    void SetThrowText();
    // A steal is on and the user's side fields.
    static bool isSteal();

    void Awake() override;

    std::vector<engine::Ref<CommonControlItemUI>> item_button;

private:
    engine::Ref<CommonControlItemUI> Button(defenserItem item) const;
};
