#pragma once
// MainMenu::MainUserInfoUI: the main page's user block: the tier (name, icon, level and the
// progress within it) and the ranking with its points.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/controls/SliderUI.h"
#include "ui/unit/UnitStringUI.h"

namespace MainMenu {

class MainUserInfoUI : public engine::Cloneable<MainUserInfoUI, UIBase> {
public:
    static constexpr int kLabelIDs[] = {1200015, 1200014};
    // The ranking shown while the user has none.
    static constexpr const char* kNoRanking = "-";

    void Init() override { UIBase::Init(); }
    void Clear() override { UIBase::Clear(); }
    void Apply();
    void SetStaticUIs();
    void SetTierInfo();
    void SetRankInfo();

    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<engine::Text> txt_TierName;
    engine::Ref<engine::Text> txt_TierLevelRate;
    engine::Ref<engine::Image> img_TierIcon;
    engine::Ref<engine::Text> txt_TierLevel;
    engine::Ref<SliderUI> sliderUI;
    engine::Ref<engine::Text> txt_Ranking;
    engine::Ref<engine::Text> txt_RankPoint;
};

} // namespace MainMenu
