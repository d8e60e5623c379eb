#include "net/GameKeeper.h"

#include "match/GameManager.h"
#include "match/GameSituation.h"

#include <algorithm>

namespace Match {

namespace {

template <class Type>
void Keep(std::vector<GameKeeper::Entry<Type>>& list, int32_t cardUID, int32_t cardTID, Type type, int32_t value) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.cardTID == cardTID && e.type == type; });
    if (it != list.end()) {
        it->value = value;
        return;
    }
    list.push_back(GameKeeper::Entry<Type>{cardUID, cardTID, type, value});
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
    if (TeamData* data = FindTeamData(userID)) Keep(data->batters, cardUID, cardTID, type, value);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value) {
    if (TeamData* data = FindTeamData(userID)) Keep(data->pitchers, cardUID, cardTID, type, value);
}

void GameKeeper::AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value) {
    if (TeamData* data = FindTeamData(userID)) Keep(data->streaks, 0, cardTID, type, static_cast<int32_t>(value));
}

} // namespace Match
