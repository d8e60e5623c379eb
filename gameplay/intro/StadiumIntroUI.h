/*
 * Declares a canvas group that also takes the match's state calls, so one object both holds the
 * stadium texts and decides when they are seen.
 */
#pragma once
// Vark::Orv3::GamePlay::StadiumIntroUI: the home club's stadium at the start of the match.
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"

namespace Vark::Orv3::GamePlay {

class StadiumIntroUI : public engine::Cloneable<StadiumIntroUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    void Init() override;
    bool isActive() override { return isShow(); }
    void OnEnter(Match::GameStateType state) override;
    // Nothing to do while the state lasts: OnEnter has filled the texts once.
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;
    // False without the club's team-list row.
    bool Set_StadiumInfo(int teamGroupTID);

    // The location and the name change with the club; Set_StadiumInfo writes them from its row.
    engine::Ref<engine::Text> text_StadiumLocation;
    engine::Ref<engine::Text> text_StadiumName;
    engine::Ref<engine::Text> Text_Weather;
    engine::Ref<engine::Text> Text_Weather_Value;
    engine::Ref<engine::Text> Text_Temperature;
    engine::Ref<engine::Text> Text_Temperature_Value;
    engine::Ref<engine::Text> Text_Humidity;
    engine::Ref<engine::Text> Text_Humidity_Value;
};

} // namespace Vark::Orv3::GamePlay
