#pragma once
// Vark::Orv3::GamePlay::PlayerCompareUI: the pitcher-against-batter screen before each plate
// appearance: both big cards with their clubs. The behaviour on the same object
// (Basic_PlayerCompareUI, or Event_Net_PlayerCompareUI in a network match) decides when it shows
// and what a touch does.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/intro/OwnBehaviour.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"
#include "ui/unit/UnitCardUI.h"

#include <memory>

class PlayerBase;

namespace Match {
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class PlayerCompareUI : public engine::Cloneable<PlayerCompareUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    class IPlayerCompare : public Match::IGameStateUI {
    public:
        virtual void OnTouch_Screen() = 0;
    };
    struct Player {
        // Holder of the big card.
        engine::Ref<Unit::UnitCardUI> playerCard;
        engine::Ref<engine::Image> image_TeamBG;
        engine::Ref<engine::Image> image_TeamLogo;
        engine::Ref<engine::Text> text_UserName;

        bool Set_PlayerBase(const std::shared_ptr<PlayerBase>& playerBase);
        bool Set_TeamInfo(const Match::TeamInfo* teamInfo);
    };

    void Init() override;
    bool isActive() override { return isShow(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // Both steps run; their conjunction.
    bool Set_Pitcher(const Match::TeamInfo* teamInfo, const std::shared_ptr<PlayerBase>& playerBase);
    bool Set_Batter(const Match::TeamInfo* teamInfo, const std::shared_ptr<PlayerBase>& playerBase);

    IPlayerCompare* ui();

    Player pitcher;
    Player batter;

private:
    OwnBehaviour<IPlayerCompare> behaviour_;
};

class Basic_PlayerCompareUI : public engine::Cloneable<Basic_PlayerCompareUI, UICanvasGroup>,
                              public PlayerCompareUI::IPlayerCompare {
public:
    // The screen's touch reaches the behaviour.
    void Awake() override;
    bool isActive() override { return Archetype() && Archetype()->isShow(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;
    // Hidden, and the pitch begins.
    void OnTouch_Screen() override;

    engine::Ref<PlayerCompareUI> Archetype();

    engine::Ref<engine::Text> text_Touch;

protected:
    void ShowArchetype(bool value);

private:
    engine::Ref<PlayerCompareUI> mArchetype;
};

class Event_Net_PlayerCompareUI : public engine::Cloneable<Event_Net_PlayerCompareUI, Basic_PlayerCompareUI> {
public:
    void OnEnter(Match::GameStateType state) override;
    // Only the text changes: the server ends the compare time.
    void OnTouch_Screen() override;
};

} // namespace Vark::Orv3::GamePlay
