/*
 * Keeps the latest reported record values of both sides and reads live match state for the
 * reports. A record report finds its side by user id, tries the entry its place names, and
 * otherwise goes through a hash filter to an update or an append; the list's revision tells
 * whether that filter still applies. Live values are read from the game manager at each call, with
 * defaults when a part of the match is absent. Situations are counted from sentSituationCount,
 * which Reset and ResetSimul move to the end of the log. The hooks and the inning-change hold are
 * static, so all keepers share them.
 */
#include "net/GameKeeper.h"

#include "app/Log.h"
#include "figure/PlayerManager.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"

#include <algorithm>

namespace Match {

namespace {

// Room for a list's first entries: a match keeps about that many per list.
constexpr size_t kFirstRoom = 64;

// The shift by 22 leaves the top 10 bits, 0 to 1023, exactly the 16 words of 64 bits in Filter.
// Card 1 with type 0 gives 0x9E3779B1 >> 22 = 632, which is word 9, bit 56. A smaller shift would
// index past the array.
uint32_t FilterBit(int32_t cardTID, int type) {
    return ((static_cast<uint32_t>(cardTID) * 0x9E3779B1u) ^ (static_cast<uint32_t>(type) * 0x85EBCA6Bu)) >> 22;
}

} // namespace

template <class Type>
void GameKeeper::EntryList<Type>::Add(const Entry<Type>& entry) {
    entries_.push_back(entry);
    // The kept filter knows nothing of this entry, which may also repeat a held card and counter,
    // so it is not carried over and the next Keep works it out again.
    Written(false);
}

template <class Type>
void GameKeeper::EntryList<Type>::Clear() {
    entries_.clear();
    // The revision moves on instead of returning to 0, so a filter of the old entries can't be
    // taken for one of the new.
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
            // A set bit may be only a hash collision, so the earlier entries are searched for a
            // real repeat. A clear bit proves there is none, and once one repeat is found no
            // further search is needed.
            if ((word & mask) && filter.unique)
                filter.unique =
                    std::none_of(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(place),
                                 [&](const auto& o) { return o.cardTID == e.cardTID && o.type == e.type; });
            word |= mask;
        }
    });
}

// Overwrites a value without a search. The revision stays as it is, because the cards and counters
// held don't change and the filter still fits them.
template <class Type>
bool GameKeeper::EntryList<Type>::KeepAt(int32_t cardTID, Type type, int32_t value, const GameKeeperPlace& place) {
    // A filter not kept at this revision is worked out again by Keep.
    const Filter* filter = filter_.Find(revision_);
    // If a counter stood at both 0 and 3, a place naming 3 would write there while Keep writes to
    // 0, hence the demand for unique entries. A default place has a null list and fails here,
    // before its index is used.
    if (!filter || !filter->unique || place.list != this || place.index >= entries_.size()) return false;
    Entry<Type>& kept = entries_[place.index];
    // After a Clear and new reports the same index may hold another card or counter.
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
    // A set bit only allows a match. When the search finds none, the bit came from another pair
    // with the same hash and the code goes on to append.
    if (word & mask) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& e) { return e.cardTID == cardTID && e.type == type; });
        if (it != entries_.end()) {
            // Only the value changes: the entry keeps the cardUID it was added with, and the
            // revision stays, so places already handed out remain usable.
            it->value = value;
            if (place) *place = GameKeeperPlace{this, static_cast<uint32_t>(it - entries_.begin())};
            return;
        }
    }
    // Runs for the first entry only, since clearing a vector leaves its capacity in place.
    if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
    entries_.push_back(Entry<Type>{cardUID, cardTID, type, value});
    // The bit must be set before Written(true) keeps this filter for the new revision; without it
    // a later Keep would miss the entry and append a second one. The unique flag needs no update,
    // as an append happens only when no equal entry exists.
    word |= mask;
    Written(true);
    if (place) *place = GameKeeperPlace{this, static_cast<uint32_t>(entries_.size() - 1)};
}

// The template bodies are in this source file, so other sources link against these instantiations.
// A list of another counter type needs its own line here.
template class GameKeeper::EntryList<BatterRecord::Type>;
template class GameKeeper::EntryList<PitcherRecord::Type>;
template class GameKeeper::EntryList<StreakRecord::Type>;

// Unlike Reset, this sets the situation count to 0, so entries already in a log would count as
// unreported again. The hooks are static, so they are unbound for every keeper.
void GameKeeper::Clear() {
    awayData.Clear();
    homeData.Clear();
    sentSituationCount = 0;
    UnbindHooks();
}

// With 12 situations logged, the count becomes 12 and situationCount() gives 0; after three more
// it gives 3, and GetSituation(0) is the entry at index 12.
void GameKeeper::Reset() {
    awayData.Clear();
    homeData.Clear();
    sentSituationCount = gameMgr && gameMgr->gameSituation ? gameMgr->gameSituation->count() : 0;
}

void GameKeeper::ResetSimul() {
    sentSituationCount = gameMgr && gameMgr->gameSituation ? gameMgr->gameSituation->count() : 0;
}

void GameKeeper::UnbindHooks() {
    onSendTurnEnd = nullptr;
    onSendGameEnd = nullptr;
    onSendInningChange = nullptr;
    onSendPlayType = nullptr;
    onSendPlayerChange = nullptr;
    onRecvInningChange = nullptr;
    onRecvPlayerChange = nullptr;
    // The hold is static too and would otherwise outlast the hook whose request set it.
    pauseInningChange = false;
}

Net::Result GameKeeper::OnSend_INGAME_TURNEND() { return onSendTurnEnd ? onSendTurnEnd() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_GAMEEND() { return onSendGameEnd ? onSendGameEnd() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_PLAYTYPE() { return onSendPlayType ? onSendPlayType() : Net::Result::OK(); }

Net::Result GameKeeper::OnSend_INGAME_INNING_CHANGE() {
    // Differs from the other senders, which return OK without a hook. The hold is left as it was
    // on this path.
    if (!onSendInningChange) return Net::Result::Failed();
    Net::Result result = onSendInningChange();
    // A send refused while an earlier request waits (its answer lost) holds the match no longer.
    pauseInningChange = result.isOK();
    return result;
}

Net::Result GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas) {
    return onSendPlayerChange ? onSendPlayerChange(side, lstDatas) : Net::Result::OK();
}

Net::Result GameKeeper::OnRecv_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    return onRecvInningChange ? onRecvInningChange(reader) : Net::Result::OK();
}

Net::Result GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    return onRecvPlayerChange ? onRecvPlayerChange(reader) : Net::Result::OK();
}

// The away team is compared first, so it is chosen if both teams carry the same user code.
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
    // Streak entries carry no card uid, so 0 is stored. The cast keeps the bits of the packed
    // word: 0xFFFFFFFF is held as -1 and casts back unchanged.
    if (TeamData* data = FindTeamData(userID)) data->streaks.Keep(0, cardTID, type, static_cast<int32_t>(value), nullptr);
}

// A first report with a default place fails in KeepAt, and Keep then stores the value and sets the
// place. The next report of that counter writes straight to that entry. If no side matches the
// user id, the place is left untouched.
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

// A plain search by card: this list has no filter or revision, and an unknown card is appended.
void GameKeeper::AddPitcherStamina(int32_t userID, int32_t cardTID, int32_t value) {
    TeamData* data = FindTeamData(userID);
    if (!data) return;
    for (xPlayerValue& kept : data->pitcherStamina) {
        if (kept.cardTID == cardTID) {
            kept.statValue = value;
            return;
        }
    }
    data->pitcherStamina.push_back({cardTID, value});
}

namespace {

const GameInfo* Info(const GameManager* gm) { return gm ? gm->gameInfo.get() : nullptr; }

} // namespace

int GameKeeper::playInning() const { return Info(gameMgr) ? Info(gameMgr)->inning() : 0; }
InningType GameKeeper::playInningType() const {
    // Without game info the half reads as Top, so a caller can't tell that case from a real top
    // half.
    return Info(gameMgr) ? Info(gameMgr)->inningType() : InningType::Top;
}
int GameKeeper::playInningScore() const { return Info(gameMgr) ? Info(gameMgr)->inningScore() : 0; }
int GameKeeper::outCount() const { return Info(gameMgr) ? Info(gameMgr)->outCount : 0; }
int GameKeeper::strikeCount() const { return Info(gameMgr) ? Info(gameMgr)->strikeCount : 0; }
int GameKeeper::ballCount() const { return Info(gameMgr) ? Info(gameMgr)->ballCount : 0; }

float GameKeeper::pitcherStamina() const {
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    const auto pitcher = defense ? defense->pitcher() : nullptr;
    return pitcher ? pitcher->useStaminaTotal : 0.0f;
}

int GameKeeper::pitchCount() const {
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    const auto pitcher = defense ? defense->pitcher() : nullptr;
    return pitcher ? pitcher->pitchCount : 0;
}

int GameKeeper::batterIndex() const {
    const Team* attack = gameMgr ? gameMgr->attackTeam() : nullptr;
    return attack ? attack->curBattingOrder : 0;
}

GameKeeper::xRunnerData GameKeeper::GetRunnerData(int base) const {
    // Bases 1 to 3 map to positions 11 to 13. The range is checked below before the position is
    // used for a lookup.
    const auto role = static_cast<E_PLAYER_POSITION>(10 + base);
    const Player* player = gameMgr && gameMgr->playerMgr && base >= 1 && base <= 3 ? gameMgr->playerMgr->GetPlayer(role)
                                                                                 : nullptr;
    // An empty base is normal and returns (0, 0) without a log line, unlike a runner whose data is
    // incomplete.
    if (!player) return {};
    if (!player->recorder || !player->recorder->opponentPitcher) {
        Vark::Log::Error("[MATCH]", "runner({0}:{1}) data error!", role, player->cardTID());
        return {};
    }
    return {player->cardTID(), player->recorder->opponentPitcher->cardTID};
}

// This and the next two return the recorder's UID values, not TIDs, and 0 without a recorder.
int GameKeeper::winPitcherID() const {
    return gameMgr && gameMgr->gameRecorder ? gameMgr->gameRecorder->winPitcherUID() : 0;
}
int GameKeeper::losePitcherID() const {
    return gameMgr && gameMgr->gameRecorder ? gameMgr->gameRecorder->losePitcherUID() : 0;
}
int GameKeeper::savePitcherID() const {
    return gameMgr && gameMgr->gameRecorder ? gameMgr->gameRecorder->savePitcherUID() : 0;
}

int GameKeeper::situationCount() const {
    const int logged = gameMgr && gameMgr->gameSituation ? gameMgr->gameSituation->count() : 0;
    // A log shorter than the sent count, say 5 against 12, gives 0 instead of -7.
    return std::max(logged - sentSituationCount, 0);
}

const GameSituationInfo* GameKeeper::GetSituation(int index) const {
    if (!gameMgr || !gameMgr->gameSituation || index < 0) return nullptr;
    const auto& list = gameMgr->gameSituation->lstInfo;
    // The index counts from the first unreported entry: with 12 sent, index 2 reads entry 14.
    // Negative indexes are refused above, since the cast would turn them into huge values.
    const size_t at = static_cast<size_t>(sentSituationCount) + static_cast<size_t>(index);
    return at < list.size() ? list[at].get() : nullptr;
}

const GameKeeper::TeamData& GameKeeper::userTeamData() const {
    // Without a match or a home team this falls back to the away side, so the reference is valid
    // in every case.
    return gameMgr && gameMgr->homeTeam && gameMgr->homeTeam->isMyTeam() ? homeData : awayData;
}

void GameKeeper::LOG_GameTurnEnd() const {
    Vark::Log::OnIngame("[INGAME]", "turn end : inning {0} {1}, runs {2}, count {3}-{4}-{5}", playInning(),
                        playInningType(), playInningScore(), outCount(), strikeCount(), ballCount());
}

void GameKeeper::LOG_GameRecords() const {
    auto log = [](const char* side, const TeamData& data) {
        Vark::Log::OnIngame("[INGAME]", "{0} records : batters {1}, pitchers {2}", side, data.batters.size(),
                            data.pitchers.size());
    };
    log("home", homeData);
    log("away", awayData);
}

// Shows the unreported entries only, so it prints nothing if called right after Reset or
// ResetSimul.
void GameKeeper::LOG_GameSituations() const {
    for (int i = 0; i < situationCount(); ++i)
        if (const GameSituationInfo* info = GetSituation(i))
            Vark::Log::OnIngame("[INGAME]", "situation {0} : card {1} {2}", i, info->cardTID, info->situation);
}

void GameKeeper::LOG_GameInningChange() const {
    Vark::Log::OnIngame("[INGAME]", "inning change : {0} {1}", playInning(), playInningType());
}

} // namespace Match
