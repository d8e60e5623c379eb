#pragma once
// PlayerTradeUI: the release panel of the Trade tab: the inventory with each card's reward, the
// reward totals, releasing one card or all unlocked ones.
#include "engine/core/Object.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlayerBase;

class PlayerTradeUI : public engine::Cloneable<PlayerTradeUI, UIBase> {
public:
    // Builds the panel's objects (the release list, reward slots and buttons) stretched under a parent of the
    // lineup page's template and returns the panel, not initialised.
    static engine::Ref<PlayerTradeUI> BuildTemplate(const engine::Ref<engine::Object>& parent);

    void Init() override;
    void Clear() override;
    // The list and the reward totals.
    void Apply();

    std::vector<std::shared_ptr<PlayerBase>> invenlst;
    int32_t lockPlayerUID = 0;
};
