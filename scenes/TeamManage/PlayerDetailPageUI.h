#pragma once
// PlayerDetailPageUI: the detail page of the roster page, one panel for the chosen lineup card
// and one for the card chosen from the other list.
#include "engine/core/Object.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <memory>

class PlayerBase;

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

    std::shared_ptr<PlayerBase> rosterPlayer;
    std::shared_ptr<PlayerBase> invenPlayer;
    // True when the lineup panel was closed.
    std::function<void(bool)> onCloseDetailPage;
    std::function<void()> onClickSwap;
    CardCallback onClickLevelUp;
    CardCallback onClickRankUp;
};
