#pragma once
// Vark::Orv3::GamePlay::HomerunUI: the home-run overlay, shown from the home run's entry to the
// score's exit; its content (any HomerunUI::IHomerunUI on the same object) follows the home-run
// cut-scenes. The local match's content is Basic_HomerunUI with its two steps: the team and the
// kind of home run, then the batter and the distance.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "match/live/TurnResult.h"
#include "tables/IngameDirectionType.h"
#include "ui/UICanvasGroup.h"

#include <memory>
#include <vector>

class PlayerBase;
namespace Match {
class TeamInfo;
}
namespace Unit {
class UnitCardUI;
}

namespace Vark::Orv3::GamePlay {

class HomerunUI : public engine::Cloneable<HomerunUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    class IHomerunUI {
    public:
        virtual ~IHomerunUI() = default;
        virtual void Initialize() = 0;
        virtual void Callback_PlayDirection(IngameDirectionType type) = 0;
    };
    // A content panel; the base's operations are not meant to be reached.
    class CHomerunUI : public engine::Cloneable<CHomerunUI, UICanvasGroup>, public IHomerunUI {
    public:
        void Initialize() override;
        void Callback_PlayDirection(IngameDirectionType type) override;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The content found on the object, then initialised.
    void Init() override;
    // HomeRun: shown. Hit: the cut-scenes reported to the content.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    // TurnEnd: the cut-scenes no longer reported. Score: hidden.
    void OnExit(Match::GameStateType state) override;
    void OnDestroy() override;

    void Callback_PlayDirection(IngameDirectionType type);

    // The content; every content panel derives from CHomerunUI.
    engine::Ref<CHomerunUI> ui;

private:
    void Disarm();
    bool armed = false;
};

class Basic_Homerun_Step2 : public engine::Cloneable<Basic_Homerun_Step2, UICanvasGroup> {
public:
    void Init() override;
    // Filled from the batting team and the live turn result; shown when both fill.
    void SetActive(bool value) override;
    using UICanvasGroup::SetActive;
    bool Set_Team(const Match::TeamInfo* teamInfo);
    bool Set_Homerun(Match::TurnResult result);

    engine::Ref<engine::Image> image_MainColor;
    engine::Ref<engine::RawImage> rawImage_TeamLogo;
    engine::Ref<engine::Text> text_HomerunCount;
    engine::Ref<engine::Text> text_Homerun;
    engine::Ref<engine::Text> text_Grandslam;
};

class Basic_Homerun_Step3 : public engine::Cloneable<Basic_Homerun_Step3, UICanvasGroup> {
public:
    static constexpr double kFeetPerMetre = 3.28084;

    void Init() override;
    // Filled from the batting team, its batter and the live distance; shown when all three fill.
    void SetActive(bool value) override;
    using UICanvasGroup::SetActive;
    bool Set_Team(const Match::TeamInfo* teamInfo);
    bool Set_Batter(const std::shared_ptr<PlayerBase>& card);
    // In metres or feet by the distance-unit setting; false for another setting.
    bool Set_Distance(float metres);

    engine::Ref<engine::Image> image_MainColor;
    engine::Ref<Unit::UnitCardUI> batter;
    engine::Ref<engine::Text> text_DistanceValue;
    engine::Ref<engine::Text> text_DistanceUnit;
    engine::Ref<engine::Text> text_HR_Distance;
};

class Basic_HomerunUI : public engine::Cloneable<Basic_HomerunUI, HomerunUI::CHomerunUI> {
public:
    void Initialize() override;
    // 61: the second step alone; 62: the third alone; any other type: none.
    void Callback_PlayDirection(IngameDirectionType type) override;
    void DeactiveAll();

    engine::Ref<HomerunUI> Archetype;
    // The second step, then the third.
    std::vector<engine::Ref<UICanvasGroup>> lstHomrunSteps;
};

} // namespace Vark::Orv3::GamePlay
