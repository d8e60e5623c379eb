// Match::GameInterface: the callback table, the callbacks that build a payload, the commands.
#include "match/GameInterface.h"

#include <algorithm>

namespace Match {

// A linear search by key. The pointer aims into the vector, so adding or erasing an entry can
// invalidate it; use it at once and do not keep it.
GameInterface::UIDelegaters::Entry* GameInterface::UIDelegaters::Find(const std::string& key) const {
    if (!isAvailable()) return nullptr;
    for (Entry& entry : *dicDelegates) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

bool GameInterface::UIDelegaters::IsContain(const std::string& key) const {
    return isExistData() && Find(key) != nullptr;
}

// An empty callback is ignored, and the table is created on the first real attach.
void GameInterface::UIDelegaters::Attach(const std::string& key, const dgOnInterface& onInterface) {
    if (!onInterface) return;
    // The table has to exist before Find runs, because a null from Find leads straight to
    // push_back through dicDelegates.
    if (!isAvailable()) dicDelegates = std::make_unique<std::vector<Entry>>();
    Entry* entry = Find(key);
    if (!entry) {
        dicDelegates->push_back(Entry{key, {onInterface}});
        return;
    }
    auto& list = entry->delegates;
    // Erasing before appending keeps a callback from running twice per event and moves it to the
    // end: attaching A again to the list A, B leaves B, A.
    list.erase(std::remove(list.begin(), list.end(), onInterface), list.end());
    list.push_back(onInterface);
}

// Drops the key together with all callbacks attached under it; an unknown key changes nothing.
void GameInterface::UIDelegaters::Remove(const std::string& key) {
    if (!IsContain(key)) return;
    auto& entries = *dicDelegates;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; }),
                  entries.end());
}

void GameInterface::UIDelegaters::Execute(const std::string& key, const Args& args) const {
    if (!IsContain(key)) return;
    // A callback may attach or remove while the list runs: run over a copy.
    const std::vector<dgOnInterface> list = Find(key)->delegates;
    // Because of the copy, a callback attached during this run waits for the next Execute, and one
    // removed during it is still called. Both the handle and the function it holds may be empty,
    // so both are tested.
    for (const dgOnInterface& callback : list) {
        if (callback && *callback) (*callback)(args);
    }
}

// Empties the table but keeps it allocated, so a later Attach reuses it.
void GameInterface::UIDelegaters::Clear() {
    if (isAvailable()) dicDelegates->clear();
}

// ---- callbacks ----

void GameInterface::OnTurnResult(TurnResult result, Player* player) {
    ExeDelegate("OnTurnResult", {result, player});
}

void GameInterface::OnRefreshScoreBoard() { ExeDelegate("OnRefreshScoreBoard", {}); }

void GameInterface::OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType) {
    ExeDelegate("OnGameEnd", {mode, subMode, moduleType});
}

void GameInterface::OnGameExit() { ExeDelegate("OnGameExit", {}); }

void GameInterface::OnGamePause() { ExeDelegate("OnGamePause", {}); }

// Only the pointer goes into the payload; the list stays the caller's and has to live as long as a
// callback may read it.
void GameInterface::OnPlayerChange(const std::vector<ChangeData>* datas) { ExeDelegate("OnPlayerChange", {datas}); }

void GameInterface::OnShowEmoticon(int emoticon, bool byAttack) {
    ExeDelegate("OnShowEmoticon", {emoticon, byAttack});
}

// Shares the key OnShowError with OnShowQuestionError. The second value tells them apart, 0 here
// and 1 there; the third is 0 for the pitcher and 1 otherwise.
void GameInterface::OnShowExclamationError(Player* player, bool isPitcher) {
    ExeDelegate("OnShowError", {player, 0, isPitcher ? 0 : 1});
}

void GameInterface::OnShowQuestionError(Player* player, bool isPitcher) {
    ExeDelegate("OnShowError", {player, 1, isPitcher ? 0 : 1});
}

void GameInterface::OnResizeStrikeZone() { ExeDelegate("OnResizeStrikeZone", {}); }

// The key lacks the UI ending of the method name; callbacks must be attached under the key string
// exactly as written here.
void GameInterface::OnAdjustOptionUI() { ExeDelegate("OnAdjustOption", {}); }

void GameInterface::OnChangeSimulation() { ExeDelegate("OnChangeSimulation", {}); }

void GameInterface::OnShieldEffect() { ExeDelegate("OnShield", {}); }

void GameInterface::OnSpecialBall(int ballID) { ExeDelegate("OnSpecialBall", {ballID}); }

void GameInterface::OnStartTime(int time) { ExeDelegate("OnStartTime", {time}); }

void GameInterface::OnBullsEye(bool left, bool centre, bool right) {
    ExeDelegate("OnBullsEye", {left, centre, right});
}

void GameInterface::OnBurningEffect() { ExeDelegate("OnBurningStart", {}); }

void GameInterface::OnStadiumHR(bool left, bool centre, bool right) {
    ExeDelegate("OnStadiumHR", {left, centre, right});
}

void GameInterface::OnRefreshFormShift() { ExeDelegate("OnRefreshFormShift", {}); }

// Raised under OnHRHitResult, which differs from the method name. The four numbers are passed in
// parameter order.
void GameInterface::OnHRResult(int hrGameResult, int value, int subValue, int ratio) {
    ExeDelegate("OnHRHitResult", {hrGameResult, value, subValue, ratio});
}

} // namespace Match
