/*
 * Turns a server record into a card and collects the added stats that go onto it. Set_AddStat and
 * Add_AddStat fill addStats, one entry per stat layer; BuildPlayer then copies slots, condition
 * and layers onto a card from PlayerFactory. The record itself is not changed.
 */
#include "match/xrecord/xPlayerData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"

namespace Match {

namespace {

// A position outside the enumeration is no position.
PlayerPosition CheckedPosition(PlayerPosition position) {
    int value = static_cast<int>(position);
    return value >= 0 && value <= static_cast<int>(PlayerPosition::Max) ? position : PlayerPosition::Max;
}

} // namespace

int xPlayerData::Get_PlayerLineup(int idx) { return idx < 0 || idx >= 255 ? -1 : idx; }

// Emplaced with its key, since operator[] on the map would default-construct a layer without
// slots, which drops writes.
xPlayerStat& xPlayerData::Layer(int key) {
    auto it = addStats.find(key);
    if (it == addStats.end()) it = addStats.emplace(key, xPlayerStat(key)).first;
    return it->second;
}

void xPlayerData::Set_AddStat(int key, int type, int value) {
    // Checked before Layer, so a bad type leaves no empty layer behind.
    if (type < 0 || type > 9) return;
    Layer(key).Set(type, value);
}

void xPlayerData::Add_AddStat(int key, int type, int value) {
    if (type < 0 || type > 9) return;
    xPlayerStat& layer = Layer(key);
    layer.Set(type, layer.Get(type) + value);
}

std::shared_ptr<PlayerBase> xPlayerData::BuildPlayer() const {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
    if (!card) {
        engine::Log::Error(engine::Format("[BUILD] game loader : player({0}) build failed!", cardTID));
        return nullptr;
    }
    card->useStamina = useStamina;
    card->pitcherPosition = CheckedPosition(pitcher_pos);
    card->pitcherIndex = Get_PlayerLineup(pitcher_idx);
    card->batterPosition = CheckedPosition(batter_pos);
    card->batterIndex = Get_PlayerLineup(batter_idx);
    card->SetCondition(condition);
    // With an id of 0 or less the card keeps the cardUID it was built with.
    if (uniqueID > 0) card->cardUID = uniqueID;
    for (const auto& [key, stats] : addStats) {
        card->playerStatus->Add(key, true);
        StatUnit* layer = card->playerStatus->Item(key);
        if (!layer) continue;
        // Zeros are written too, so the record decides all ten slots.
        for (int type = 0; type < 10; ++type) layer->Set(static_cast<PlayerStat>(type), stats.Get(type));
    }
    return card;
}

} // namespace Match
