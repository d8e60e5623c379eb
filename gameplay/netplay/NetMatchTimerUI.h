#pragma once
// NetMatchTimerUI: the seconds left to pitch and steal in a network match the user plays, as a
// sprite number; gone once the pitch starts.
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <string>

class NetMatchTimerUI : public engine::Cloneable<NetMatchTimerUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr const char* kAtlasName = "NetMatchTimer";
    // "IN_C_NO_{0}" of the whole seconds left plus one (none left: 1).
    static std::string SpriteName(float secondsLeft);

    bool isActive() override { return UIBase::isActive(); }
    // Shown only in Ready2Hit of a network game in a playing module.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;
    void Refresh();
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override { Refresh(); }
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::SpriteAtlas> atlas;
    engine::Ref<engine::Image> img_count;
};
