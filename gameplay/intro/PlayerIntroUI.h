#pragma once
// Vark::Orv3::GamePlay::PlayerIntroUI: the pitcher's or batter's introduction (club mark and
// colour, card, year, real-life record, the batter's line of the day). The panel fills the
// widgets; the behaviour on the same object (Basic_Batter_PlayerIntroUI,
// Basic_Pitcher_PlayerIntroUI) decides what to show in which state and gets the state calls.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "gameplay/intro/OwnBehaviour.h"
#include "match/game/IGameStateUI.h"
#include "model/UnitEnum.h"
#include "ui/UICanvasGroup.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitRecordUI.h"

#include <memory>
#include <string>

class IRecord;
class PlayerBase;

namespace Match {
class Player;
class Team;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class PlayerIntroUI : public engine::Cloneable<PlayerIntroUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    class IPlayerIntro : public Match::IGameStateUI {
    public:
        virtual void Set_Record(const IRecord* record) = 0;
    };

    void Init() override;
    bool isActive() override { return isShow(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // Unchanged when the club, colour or art row or the emblem is missing.
    void Set_Team(const Match::Team* team);
    void Set_PlayerCard(const std::shared_ptr<PlayerBase>& playerBase);
    void Set_GameInfo(const std::string& text);
    // Only with a record widget of 1 to 4 slots.
    void Set_Record(UnitEnum::PlayerRecord type0, UnitEnum::PlayerRecord type1, UnitEnum::PlayerRecord type2,
                    UnitEnum::PlayerRecord type3, const IRecord* record);
    // Shown only for a text.
    void Set_Record_of_Today(const std::string& text);

    // The behaviour on this object; none without one. Looked for again only after a component
    // of the object came or went.
    IPlayerIntro* ui();

    engine::Ref<engine::RawImage> rawImage_TeamLogo;
    engine::Ref<engine::Image> image_TeamLogoBG;
    engine::Ref<engine::Image> image_PlayerInfoBG;
    engine::Ref<engine::Text> text_Info;
    // Holder of the small card.
    engine::Ref<Unit::UnitCardUI> playerCard;
    engine::Ref<Unit::UnitRecordUI> unitRecordUI;
    engine::Ref<engine::Text> text_Record_of_Today;

private:
    OwnBehaviour<IPlayerIntro> behaviour_;
};

// What the two behaviours share: the panel on their object, the team, card and year lines.
class PlayerIntroBehaviour : public UICanvasGroup, public PlayerIntroUI::IPlayerIntro {
public:
    bool isActive() override { return Archetype() && Archetype()->isShow(); }
    void OnUpdate(Match::GameStateType) override {}
    engine::Ref<PlayerIntroUI> Archetype();

protected:
    // The team, card and year of the player; false when the player or his card is missing.
    bool Introduce(const Match::Team& team, const std::shared_ptr<Match::Player>& player);

private:
    engine::Ref<PlayerIntroUI> mArchetype;
};

class Basic_Batter_PlayerIntroUI : public engine::Cloneable<Basic_Batter_PlayerIntroUI, PlayerIntroBehaviour> {
public:
    void Set_Record(const IRecord* record) override;
    void OnEnter(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    // "{0}-{1}, {2}{3}, {4}{5}" for a batter with two at-bats or more in this match, else "".
    static std::string Get_Record_of_Today(const Match::Player& player);
};

class Basic_Pitcher_PlayerIntroUI : public engine::Cloneable<Basic_Pitcher_PlayerIntroUI, PlayerIntroBehaviour> {
public:
    void Set_Record(const IRecord* record) override;
    void OnEnter(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
};

} // namespace Vark::Orv3::GamePlay
