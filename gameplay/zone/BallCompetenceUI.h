#pragma once
// BallCompetenceUI: the opposing pitcher's pitches with grade and use rate, beside the zone.
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <array>
#include <string>

namespace Match {
class Player;
}

class BallCompetenceItemUI : public engine::Cloneable<BallCompetenceItemUI> {
public:
    void Apply(int pitchTID, const std::string& pitchGrade, float pitchRate, const engine::Ref<engine::Sprite>& bgGrade);

    engine::Ref<engine::Text> txt_type;
    engine::Ref<engine::Text> txt_grade;
    engine::Ref<engine::Text> txt_gage;
    engine::Ref<engine::Image> img_Type;

private:
    // What the type text was last written for: the same pitch in the same language into the same
    // text is not looked up again.
    engine::Ref<engine::Text> typeShownIn;
    int typeShownPitch = 0;
    int typeShownLanguage = 0;
};

class BallCompetenceUI : public engine::Cloneable<BallCompetenceUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kItemCount = 5;
    // Pitch ids at or below this are no pitch.
    static constexpr int kLowestPitchTID = 99999;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // The pitcher's pitches in slot order; the batter is unused.
    void Refresh(Match::Player* pitcher, Match::Player* batter);
    // Beside the zone: on the batter's open side.
    void Reposition();

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    std::array<engine::Ref<BallCompetenceItemUI>, kItemCount> pitchType;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::SpriteAtlas> atlas;
    engine::Ref<engine::Image> img_StrikeZone;
};
