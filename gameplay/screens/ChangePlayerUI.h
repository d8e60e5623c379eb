#pragma once
// Vark::Orv3::GamePlay::ChangePlayerUI: the substitution screen: the outgoing player with his
// stats, up to seven eligible bench cards and, once one is picked, the incoming player with the
// comparison; the swap commits through the match's change manager.
// Vark::Orv3::GamePlay::ChangePitcherUI_AI: the prompt before a half the user's side fields,
// suggesting a reliever when a pitcher-change rule holds.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "tables/PlayerPosition.h"
#include "ui/UICanvasGroup.h"

#include <array>
#include <functional>
#include <memory>

class PlayerBase;
class PopupFrameUI;
namespace Match {
class Player;
class PlayerChangeData;
} // namespace Match
namespace Unit {
class UnitCardUI;
class UnitPitchUI;
class UnitRecordUI;
class UnitStatUI;
} // namespace Unit

namespace Vark::Orv3::GamePlay {

class ChangePlayerUI : public engine::Cloneable<ChangePlayerUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static constexpr int kBenchEntries = 7;

    class PlayerUI {
    public:
        // False without the card panel or the pitch widget, or without data.
        bool Set_Player(const std::shared_ptr<Match::PlayerChangeData>& data);
        void Clear();

        engine::Ref<Unit::UnitCardUI> playerCard;
        engine::Ref<Unit::UnitPitchUI> pitchUI;
        std::shared_ptr<Match::PlayerChangeData> playerChangeData;
    };
    class ChangablePlayer {
    public:
        // The card id on the entry's card; 0 without one.
        int CardTID() const;
        void Set_CardEvent(std::function<void(const std::shared_ptr<PlayerBase>&)> action);
        void Set_Selected(bool value);
        void Set_PlayerBase(const std::shared_ptr<PlayerBase>& card);
        void SetActive(bool value);
        void Clear();

        engine::Ref<engine::Object> goRoot;
        engine::Ref<engine::Image> image_Selected;
        engine::Ref<Unit::UnitCardUI> playerCard;
        std::shared_ptr<PlayerBase> card;
    };
    class BatterInfoUI {
    public:
        bool Set_Info(int order, PlayerPosition position);
        bool SetActive(bool value);

        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Ref<engine::Text> text_BattingOrder;
        engine::Ref<engine::Text> text_Position;
    };
    class StatCompareUI {
    public:
        // Rows 0 to 4 take the five pitching or batting stats; later rows the fifth's.
        bool Set_OutPlayer(const PlayerBase* card, bool isPitcher);
        // Each row the outgoing row's stat; false when the widgets' rows differ in number.
        bool Set_InPlayer(const PlayerBase* card);
        void Clear();

        engine::Ref<Unit::UnitStatUI> outPlayer;
        engine::Ref<Unit::UnitStatUI> inPlayer;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    // Emptied: no player, no bench card, nothing picked, the swap not interactable.
    void Clear() override;
    // Pause, with a change started for the user's side: filled and shown.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    // Pause: emptied and hidden.
    void OnExit(Match::GameStateType state) override;

    // Asks the running match to open a substitution.
    void OnOpen();
    void OnSelect_SubPlayer(const std::shared_ptr<PlayerBase>& card);
    virtual void OnSwap();
    virtual void OnCancel();

    engine::Ref<PopupFrameUI> frameUI;
    BatterInfoUI batterInfoUI;
    PlayerUI OUT_PlayerUI;
    PlayerUI IN_PlayerUI;
    StatCompareUI statCompareUI;
    std::array<ChangablePlayer, kBenchEntries> changablePlayers;
    engine::Ref<engine::CanvasGroup> Empty_PlayerGroup;
    engine::Ref<engine::CanvasGroup> IN_PlayerGroup;
    engine::Ref<engine::Button> btn_Swap;
    engine::Ref<engine::Text> text_ChangablePlayers;
    engine::Ref<engine::Text> text_BtnSwap;

private:
    // From a swap that reached the match until the next opening: swap and cancel do nothing.
    bool committed = false;
};

class ChangePitcherUI_AI : public engine::Cloneable<ChangePitcherUI_AI, UICanvasGroup>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    // ChangeInningEnd with the user's side fielding: the prompt when a rule and the change
    // manager allow it, else on to the batter's admission.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;

    // False without the pitcher, his pitching record or his card.
    bool Set_ChangeInfo(const Match::Player* pitcher, int stringNo);
    void OnNoThanks();
    void OnChangePitcher();

    engine::Ref<engine::Text> text_ChangePitcher;
    engine::Ref<engine::Text> text_DescReason;
    engine::Ref<Unit::UnitCardUI> playerCard;
    engine::Ref<engine::Slider> slider_RemainStamina;
    engine::Ref<engine::Text> text_RemainStamina;
    engine::Ref<Unit::UnitRecordUI> recordUIs;
    engine::Ref<engine::Text> text_Btn_NoThanks;
    engine::Ref<engine::Text> text_Btn_ChangePitcer;
    std::function<void()> onPlayerChange;

private:
    bool asking = false;
};

} // namespace Vark::Orv3::GamePlay
