#pragma once
// Vark::Orv3::GamePlay::ActionPlayUI: the container of the screens shown over the play (menu
// bar, information and score pages, intros, inning change, turn result, timer, message, pause,
// player change, alarm). It shows itself only in a playing or watching match and carries the
// menu bar's time-out and player-change actions.
#include "engine/core/Enum.h"
#include "match/game/GameStateUI.h"
#include "ui/UICanvasGroupManager.h"

#include <optional>
#include <string>

class GameAlarmUI;
class MatchMessageUI;

namespace Match {
class DataManager;
class GameInterface;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class ChangePlayerUI;
class GameInformationUI;
class GameMenuUI;
class GamePauseUI;
class GameScoreUI;
class InningChangeUI;
class TurnResultUI;

class ActionPlayUI : public engine::Cloneable<ActionPlayUI, UICanvasGroupManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(UI, int, (GameMenuUI, 0), (GameInformationUI, 1), (GameScoreUI, 2),
                         (PlayerIntro_Pitcher, 3), (PlayerIntro_Batter, 4), (GameInningChangeUI, 5),
                         (PlayerCompareUI, 6), (TurnResultUI, 7), (NetMatchTimerUI, 8), (MatchMessageUI, 9),
                         (GamePauseUI, 10), (ChangePlayerUI, 11), (GameAlarmUI, 12), (Max, 13))

    // The child searched for the slot: its member name, "InningChangeUI" for slot 5.
    static std::string SearchName(UI slot);

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The state list, 13 slots, then every screen hidden.
    void Init() override;
    // The screen references and the state list dropped, then the container's own clear.
    void Clear() override;
    // Shown in a playing or watching match, else hidden; the screens are entered only while it
    // is active and shown.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // The menu bar's time-out: the pause screen shown; a local match paused.
    void OnTime();
    // The player change opened when its screen exists.
    void OnChangePlayer();

    // The slot's screen: the child by name, hidden, registered when it follows the state.
    template <class T>
    engine::Ref<T> LoadUI(int slot, const std::string& name);

    static Match::DataManager* dataMgr();
    static Match::GameInterface* gameInterface();

    void OnCloned(engine::CloneContext& context) override;

    // The intros, the comparison and the network timer are plain panels until their screens exist.
    engine::Ref<GameMenuUI> gameMenuUI;
    engine::Ref<GameInformationUI> gameInfoUI;
    engine::Ref<GameScoreUI> gameScoreUI;
    engine::Ref<UIBase> PlayerIntroUI_Pitcher;
    engine::Ref<UIBase> PlayerIntroUI_Batter;
    engine::Ref<Vark::Orv3::GamePlay::InningChangeUI> InningChangeUI;
    engine::Ref<UIBase> PlayerCompareUI;
    engine::Ref<TurnResultUI> turnResultUI;
    engine::Ref<UIBase> timerUI;
    engine::Ref<::MatchMessageUI> messageUI;
    engine::Ref<GamePauseUI> gamePauseUI;
    engine::Ref<ChangePlayerUI> changePlayerUI;
    engine::Ref<::GameAlarmUI> alarmUI;
    std::optional<Match::GameStateUI> GameStateUI;
};

template <class T>
engine::Ref<T> ActionPlayUI::LoadUI(int slot, const std::string& name) {
    engine::Ref<T> screen = AddByFind<T>(slot, UIResc(name), gameObject(), false, false);
    if (!screen) return {};
    if (GameStateUI)
        if (auto* follower = dynamic_cast<Match::IGameStateUI*>(screen.Get())) GameStateUI->Add(follower);
    return screen;
}

} // namespace Vark::Orv3::GamePlay
