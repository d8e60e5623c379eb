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
    void Init() override;
    void Clear() override;
    // The list and the reward totals.
    void Apply();

    std::vector<std::shared_ptr<PlayerBase>> invenlst;
    int32_t lockPlayerUID = 0;
};
