#include "net/GameKeeper.h"

#include "match/GameManager.h"
#include "match/GameSituation.h"

#include <algorithm>

namespace Match {

namespace {

// Room for a list's first entries: a match keeps about that many per list.
constexpr size_t kFirstRoom = 64;

uint32_t FilterBit(int32_t cardTID, int type) {
    return ((static_cast<uint32_t>(cardTID) * 0x9E3779B1u) ^ (static_cast<uint32_t>(type) * 0x85EBCA6Bu)) >> 22;
}

template <class Type>
void Refilter(const std::vector<GameKeeper::Entry<Type>>& list, GameKeeper::EntryFilter& filter) {
    filter.bits.fill(0);
    filter.unique = true;
    for (size_t place = 0; place < list.size(); ++place) {
        const GameKeeper::Entry<Type>& e = list[place];
        const uint32_t bit = FilterBit(e.cardTID, static_cast<int>(e.type));
        uint64_t& word = filter.bits[bit >> 6];
        const uint64_t mask = uint64_t{1} << (bit & 63);
        if ((word & mask) && filter.unique)
            filter.unique = std::none_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(place),
                                         [&](const auto& o) { return o.cardTID == e.cardTID && o.type == e.type; });
        word |= mask;
    }
    filter.covered = list.size();
}

// With each card and counter held once, the entry at the place, if it still holds them, is the
// first one: it takes the value.
template <class Type>
bool KeepAt(std::vector<GameKeeper::Entry<Type>>& list, const GameKeeper::EntryFilter& filter, int32_t cardTID,
            Type type, int32_t value, const GameKeeperPlace& place) {
    if (filter.covered != list.size() || !filter.unique || place.list != &list || place.index >= list.size())
        return false;
    GameKeeper::Entry<Type>& kept = list[place.index];
    if (kept.cardTID != cardTID || kept.type != type) return false;
    kept.value = value;
    return true;
}

// The first entry of that card and counter takes the value; without one, a new entry is added.
template <class Type>
void Keep(std::vector<GameKeeper::Entry<Type>>& list, GameKeeper::EntryFilter& filter, int32_t cardUID,
          int32_t cardTID, Type type, int32_t value, GameKeeperPlace* place) {
    if (filter.covered != list.size()) Refilter(list, filter);
    const uint32_t bit = FilterBit(cardTID, static_cast<int>(type));
    uint64_t& word = filter.bits[bit >> 6];
    const uint64_t mask = uint64_t{1} << (bit & 63);
    if (word & mask) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.cardTID == cardTID && e.type == type; });
        if (it != list.end()) {
            it->value = value;
            if (place) *place = GameKeeperPlace{&list, static_cast<uint32_t>(it - list.begin())};
            return;
        }
    }
    if (list.capacity() == 0) list.reserve(kFirstRoom);
    list.push_back(GameKeeper::Entry<Type>{cardUID, cardTID, type, value});
    word |= mask;
    filter.covered = list.size();
    if (place) *place = GameKeeperPlace{&list, static_cast<uint32_t>(list.size() - 1)};
}

} // namespace

void GameKeeper::Clear() {
    awayData.Clear();
    homeData.Clear();
    UnbindHooks();
}

void GameKeeper::Reset() {
    awayData.Clear();
    homeData.Clear();
    sentSituationCount = gameMgr && gameMgr->gameSituation ? gameMgr->gameSituation->count() : 0;
}

void GameKeeper::UnbindHooks() {
    onSendTurnEnd = nullptr;
    onSendGameEnd = nullptr;
    onSendInningChange = nullptr;
    onSendPlayType = nullptr;
    onSendPlayerChange = nullptr;
    pauseInningChange = false;
}

Net::Result GameKeeper::OnSend_INGAME_TURNEND() { return onSendTurnEnd ? onSendTurnEnd() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_GAMEEND() { return onSendGameEnd ? onSendGameEnd() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_PLAYTYPE() { return onSendPlayType ? onSendPlayType() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_INNING_CHANGE() {
    if (!onSendInningChange) return Net::Result::Failed();
    Net::Result result = onSendInningChange();
    if (result.isOK()) pauseInningChange = true;
    return result;
}

Net::Result GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas) {
    return onSendPlayerChange ? onSendPlayerChange(side, lstDatas) : Net::Result::OK();
}

GameKeeper::TeamData* GameKeeper::FindTeamData(int32_t userID) {
    if (!gameMgr) return nullptr;
    if (gameMgr->awayTeam && gameMgr->awayTeam->userCode == userID) return &awayData;
    if (gameMgr->homeTeam && gameMgr->homeTeam->userCode == userID) return &homeData;
    return nullptr;
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value) {
    if (TeamData* data = FindTeamData(userID)) Keep(data->batters, data->batterFilter, cardUID, cardTID, type, value, nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value) {
    if (TeamData* data = FindTeamData(userID)) Keep(data->pitchers, data->pitcherFilter, cardUID, cardTID, type, value, nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value) {
    if (TeamData* data = FindTeamData(userID)) Keep(data->streaks, data->streakFilter, 0, cardTID, type, static_cast<int32_t>(value), nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !KeepAt(data->batters, data->batterFilter, cardTID, type, value, place))
        Keep(data->batters, data->batterFilter, cardUID, cardTID, type, value, &place);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !KeepAt(data->pitchers, data->pitcherFilter, cardTID, type, value, place))
        Keep(data->pitchers, data->pitcherFilter, cardUID, cardTID, type, value, &place);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !KeepAt(data->streaks, data->streakFilter, cardTID, type, static_cast<int32_t>(value), place))
        Keep(data->streaks, data->streakFilter, 0, cardTID, type, static_cast<int32_t>(value), &place);
}

} // namespace Match
