#pragma once
// PlayerDetailPageUI: the detail page of the roster page, one panel for the chosen lineup card
// and one for the card chosen from the other list.
#include "engine/core/Object.h"
#include "ui/UIBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class PlayerBase;
class PlayerDetailInfoUI;
namespace Unit {
class UnitStringUI;
}

class PlayerDetailPageUI : public engine::Cloneable<PlayerDetailPageUI, UIBase> {
public:
    using CardCallback = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    // Builds the panel's objects (both panels with their sub-panels, growth sections and buttons) stretched under a parent of the
    // lineup page's template and returns the panel, not initialised.
    static engine::Ref<PlayerDetailPageUI> BuildTemplate(const engine::Ref<engine::Object>& parent);

    void Init() override;
    void Clear() override;
    // Both panels closed.
    void ResetUI();
    // Opens the card in the lineup panel (isRoster) or the second panel.
    void Apply(const std::shared_ptr<PlayerBase>& card, bool isRoster);
    // Both shown panels filled again from the roster.
    void Refresh();
    void PlayLevelUpEffect(int32_t playerUID);
    void PlayRankUpEffect(int32_t playerUID);
    // Every rendered frame.
    void Update() override;

    // The panel's buttons; isRoster chooses the lineup panel.
    void OnClick_Lock(bool isRoster);
    void OnClick_Swap(bool isRoster);
    void OnClick_LevelUp(bool isRoster);
    void OnClick_RankUp(bool isRoster);
    void OnChange_Ability(bool isRoster);
    void OnChange_Stat(bool isRoster);
    void OnChange_Pitch(bool isRoster);
    void OnChange_Skill(bool isRoster);
    void OnCloseDetail_RosterPlayer();
    void OnCloseDetail_InvenPlayer();
    // The buttons and tab toggles of both panels, bound here so a copy calls itself.
    void Awake() override;

    static constexpr int kLabelCount = 24;
    static constexpr int kLockFailedID = 2100059;

    engine::Ref<Unit::UnitStringUI> unitStrings;
    engine::Ref<PlayerDetailInfoUI> uiRosterPlayerDetail;
    engine::Ref<PlayerDetailInfoUI> uiInvenPlayerDetail;

    std::shared_ptr<PlayerBase> rosterPlayer;
    std::shared_ptr<PlayerBase> invenPlayer;
    // True when the lineup panel was closed.
    std::function<void(bool)> onCloseDetailPage;
    std::function<void()> onClickSwap;
    CardCallback onClickLevelUp;
    CardCallback onClickRankUp;

private:
    engine::Ref<PlayerDetailInfoUI> Panel(bool isRoster) const;
    const std::shared_ptr<PlayerBase>& Card(bool isRoster) const { return isRoster ? rosterPlayer : invenPlayer; }
    void PlayGrowthEffect(int32_t playerUID, bool isLevelup);
};
