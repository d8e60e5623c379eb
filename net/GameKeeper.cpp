#include "net/GameKeeper.h"

#include "match/game/GameManager.h"
#include "match/live/GameSituation.h"

#include <algorithm>

namespace Match {

namespace {

// Room for a list's first entries: a match keeps about that many per list.
constexpr size_t kFirstRoom = 64;

uint32_t FilterBit(int32_t cardTID, int type) {
    return ((static_cast<uint32_t>(cardTID) * 0x9E3779B1u) ^ (static_cast<uint32_t>(type) * 0x85EBCA6Bu)) >> 22;
}

} // namespace

template <class Type>
void GameKeeper::EntryList<Type>::Add(const Entry<Type>& entry) {
    entries_.push_back(entry);
    Written(false);
}

template <class Type>
void GameKeeper::EntryList<Type>::Clear() {
    entries_.clear();
    Written(false);
}

template <class Type>
typename GameKeeper::EntryList<Type>::Filter& GameKeeper::EntryList<Type>::Refilter() {
    return filter_.Get(revision_, [this](Filter& filter) {
        filter.bits.fill(0);
        filter.unique = true;
        for (size_t place = 0; place < entries_.size(); ++place) {
            const Entry<Type>& e = entries_[place];
            const uint32_t bit = FilterBit(e.cardTID, static_cast<int>(e.type));
            uint64_t& word = filter.bits[bit >> 6];
            const uint64_t mask = uint64_t{1} << (bit & 63);
            if ((word & mask) && filter.unique)
                filter.unique =
                    std::none_of(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(place),
                                 [&](const auto& o) { return o.cardTID == e.cardTID && o.type == e.type; });
            word |= mask;
        }
    });
}

template <class Type>
bool GameKeeper::EntryList<Type>::KeepAt(int32_t cardTID, Type type, int32_t value, const GameKeeperPlace& place) {
    // A filter not kept at this revision is worked out again by Keep.
    const Filter* filter = filter_.Find(revision_);
    if (!filter || !filter->unique || place.list != this || place.index >= entries_.size()) return false;
    Entry<Type>& kept = entries_[place.index];
    if (kept.cardTID != cardTID || kept.type != type) return false;
    kept.value = value;
    return true;
}

template <class Type>
void GameKeeper::EntryList<Type>::Keep(int32_t cardUID, int32_t cardTID, Type type, int32_t value,
                                       GameKeeperPlace* place) {
    Filter& filter = CurrentFilter();
    const uint32_t bit = FilterBit(cardTID, static_cast<int>(type));
    uint64_t& word = filter.bits[bit >> 6];
    const uint64_t mask = uint64_t{1} << (bit & 63);
    if (word & mask) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& e) { return e.cardTID == cardTID && e.type == type; });
        if (it != entries_.end()) {
            it->value = value;
            if (place) *place = GameKeeperPlace{this, static_cast<uint32_t>(it - entries_.begin())};
            return;
        }
    }
    if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
    entries_.push_back(Entry<Type>{cardUID, cardTID, type, value});
    word |= mask;
    Written(true);
    if (place) *place = GameKeeperPlace{this, static_cast<uint32_t>(entries_.size() - 1)};
}

template class GameKeeper::EntryList<BatterRecord::Type>;
template class GameKeeper::EntryList<PitcherRecord::Type>;
template class GameKeeper::EntryList<StreakRecord::Type>;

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
    if (TeamData* data = FindTeamData(userID)) data->batters.Keep(cardUID, cardTID, type, value, nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value) {
    if (TeamData* data = FindTeamData(userID)) data->pitchers.Keep(cardUID, cardTID, type, value, nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value) {
    if (TeamData* data = FindTeamData(userID)) data->streaks.Keep(0, cardTID, type, static_cast<int32_t>(value), nullptr);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !data->batters.KeepAt(cardTID, type, value, place))
        data->batters.Keep(cardUID, cardTID, type, value, &place);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !data->pitchers.KeepAt(cardTID, type, value, place))
        data->pitchers.Keep(cardUID, cardTID, type, value, &place);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value,
                           GameKeeperPlace& place) {
    TeamData* data = FindTeamData(userID);
    if (data && !data->streaks.KeepAt(cardTID, type, static_cast<int32_t>(value), place))
        data->streaks.Keep(0, cardTID, type, static_cast<int32_t>(value), &place);
}

} // namespace Match
