#pragma once
// The profile's roster panel: the lineup's team power with its grade letter, ten average stat
// rows (five batter stats over the batters, five pitcher stats over the pitchers) and the button
// to the lineup preview.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <memory>
#include <vector>

class ObjectPool;
class PlayerBase;
class SliderUI;

// One stat row: the stat's average over the batters or the pitchers of the cards.
class UserInfoStatUI : public engine::Cloneable<UserInfoStatUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    void Init() override;
    // isBatter = stat < 5, then the stat (0 to 9) over the cards.
    void Apply(int stat, const PlayerList& cards);
    // The stat over the cards' batters (isBatter) or pitchers.
    void Show(int stat, const PlayerList& cards);

    engine::Ref<SliderUI> sliderUI;
    engine::Ref<engine::Text> text_statName;
    engine::Ref<engine::Text> text_statValue;
    bool isBatter = false;
};

class UserInfoRosterUI : public engine::Cloneable<UserInfoRosterUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kStatRows = 10;
    static constexpr int kBatterStats = 5;
    static constexpr int kPowerTitleID = 2200010;
    static constexpr int kPreviewButtonID = 2200005;

    void Init() override;
    void Clear() override;
    void Awake() override;

    // The signed-in user's lineup.
    void Apply();
    // Another user's lineup.
    void Apply(const PlayerList& cards);
    // The signed-in user's lineup preview.
    void OnClickRosterPreView();

    engine::Ref<engine::Image> img_RosterPower;
    engine::Ref<engine::Text> text_PowerRank;
    engine::Ref<engine::Text> text_PowerTitle;
    engine::Ref<engine::Text> text_PowerValue;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> itemPrefeb;
    engine::Ref<engine::Text> text_RosterPreviewButton;
    engine::Ref<engine::Button> btn_RosterPreview;
    PlayerList lstLineup;
    std::vector<engine::Ref<UserInfoStatUI>> lstStat;
    engine::Ref<ObjectPool> goPool;

private:
    void RemoveRows();
    void ShowPower(int power);
    void ShowStats();
};
