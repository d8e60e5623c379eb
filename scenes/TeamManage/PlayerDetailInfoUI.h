#pragma once
// PlayerDetailInfoUI: one panel of the detail page: the big card, the lock button, the growth
// section (next level-up or rank-up with its costs and effects) or the swap button, and four
// tabbed sub-panels (abilities by stat layer, records on two pages, pitches, skills).
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/UnitEnum.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerCard_Big;
class StatUnit;

namespace engine {
class ClipAnimation;
class HorizontalScrollSnap;
} // namespace engine

namespace Unit {
class SpriteAnimation;
class UnitNavigationUI;
class UnitPitchUI;
class UnitRecordUI;
class UnitScrollArrowUI;
class UnitStatUI;
class UnitStringUI;
} // namespace Unit

// The sub-panel tabs.
enum class DetailPageType : int { Ability = 0, Stat = 1, Pitch = 2, Skill = 3, Max = 4 };

class PlayerDetailInfoUI : public engine::Cloneable<PlayerDetailInfoUI, UIBase> {
public:
    static constexpr int kStatRows = 5;
    static constexpr int kRecordRows = 10;
    static constexpr int kCostSlots = 2;
    static constexpr int kMaxNoRankRangeID = 2100086;
    static constexpr int kMaxRankID = 2100064;
    static constexpr int kMaxTierID = 2100078;

    class AbilityDetailInfoUI {
    public:
        enum class StatType : int { Total = 0, Base = 1, LevelUp = 2, RankUp = 3, Equip = 4, TeamDeck = 5, Max = 6 };

        void Apply(const PlayerBase& card);
        // Labels 0 to 5: 2100001 to 2100006.
        void SetTitle();
        void SetStat(const PlayerBase& card);
        // Rows 0 to 4 of every widget: the five stats of the card's kind; further rows the fifth.
        void InitStatKind(bool isPitcher);
        void SetTotalStat(const PlayerBase& card);
        void SetAddStat(StatType type, const StatUnit* statUnit);
        void SetActive(bool isActive);

        engine::Ref<engine::Object> go_Main;
        engine::Ref<Unit::UnitStringUI> unitStrings;
        std::array<engine::Ref<Unit::UnitStatUI>, static_cast<size_t>(StatType::Max)> unitStats;
    };

    class StatDetailInfoUI {
    public:
        void Apply(const PlayerBase& card);
        void SetTitle();
        void InitRecordKind(bool isPitcher);
        // The real-life season record and the accumulated game record of the card's kind.
        void SetRecords(const PlayerBase& card);
        // The earlier page listeners dropped, OnPageChanged listening.
        void SetScrollSnap();
        void SetNaviInfo();
        void SetScrollArrow();
        void OnPageChanged(int page);
        void SetActive(bool isActive);

        engine::Ref<engine::Object> go_Main;
        engine::Ref<engine::HorizontalScrollSnap> uiScrollSnap;
        engine::Ref<Unit::UnitNavigationUI> uiNaviInfo;
        engine::Ref<Unit::UnitScrollArrowUI> uiScrollArrow;
        engine::Ref<Unit::UnitStringUI> unitStrings;
        engine::Ref<Unit::UnitRecordUI> unitRecords_Real;
        engine::Ref<Unit::UnitRecordUI> unitRecords_Game;
        // 1-based page.
        uint8_t selRecordIdx = 1;
    };

    class PitchDetailInfoUI {
    public:
        void Apply(const PlayerBase& card);
        void SetTitle();
        void SetActive(bool isActive);

        engine::Ref<engine::Object> go_Main;
        engine::Ref<Unit::UnitStringUI> unitStrings;
        engine::Ref<Unit::UnitPitchUI> unitPitchs;
    };

    class SkillDetailInfoUI {
    public:
        // The skill sub-panel has no content.
        void Apply() {}
        void SetActive(bool isActive);

        engine::Ref<engine::Object> go_Main;
    };

    // go_MainPage shown.
    bool IsActive() const;
    // go_Swap shown.
    bool IsSwapState() const;
    // Showing also switches the first toggle of each tab group on (the Ability tab).
    void SetActive(bool isActive) override;
    void Apply(const std::shared_ptr<PlayerBase>& card, bool isSwap);
    void SetLockButtonImage(bool isLock);
    void SetToggle(DetailPageType type);
    void SetInactiveAll();

    // The swap button, or the growth section of the card's next step.
    void SetButton(const std::shared_ptr<PlayerBase>& card, bool isSwap);
    // The two cost items of the next rank (level) in the section's slots; kept without a cost row.
    void SetCost(const std::shared_ptr<PlayerBase>& card, bool isRankup);
    void PlayEffect(bool isActive, bool isLevelup);
    // An effect whose frame animation has stopped is ended.
    void Update() override;

    engine::Ref<engine::Object> go_MainPage;
    engine::Ref<engine::Object> go_PlayerRoot;
    engine::Ref<PlayerCard_Big> playerUI;
    engine::Ref<engine::Image> img_Lock;
    engine::Ref<engine::Object> go_PitcherTog;
    std::vector<engine::Ref<engine::Toggle>> toggles_pitcher;
    engine::Ref<engine::Object> go_BatterTog;
    std::vector<engine::Ref<engine::Toggle>> toggles_batter;
    engine::Ref<engine::Object> go_Swap;

    engine::Ref<engine::Object> go_LevelUp;
    std::vector<UnitS::ItemCost> item_levelupCost;
    engine::Ref<engine::Object> go_RankUp;
    engine::Ref<engine::Object> go_RankupGroup;
    engine::Ref<engine::Object> go_MaxGroup;
    engine::Ref<engine::Text> txt_MaxTitle;
    std::vector<UnitS::ItemCost> item_RankupCost;
    engine::Ref<engine::Object> go_LevelupEff;
    engine::Ref<engine::Object> go_RankupEff;
    engine::Ref<engine::ClipAnimation> ani_CommonEff;

    AbilityDetailInfoUI abilityInfoUI;
    StatDetailInfoUI statInfoUI;
    SkillDetailInfoUI skillInfoUI;
    PitchDetailInfoUI pitchInfoUI;

    // The panel's buttons, bound by the page.
    engine::Ref<engine::Button> btn_Lock;
    engine::Ref<engine::Button> btn_Swap;
    engine::Ref<engine::Button> btn_LevelUp;
    engine::Ref<engine::Button> btn_RankUp;
    engine::Ref<engine::Button> btn_Close;

private:
    static bool EffectEnded(const engine::Ref<engine::Object>& effect);
};
