/*
 * Logs plays in arrival order and answers queries on them by inning, card or type. Sequence
 * numbers, not list positions, carry the order of the match, so query results are sorted while the
 * log itself stays as it is until Sort is called. Query results share their entries with the log;
 * Clone copies them.
 */
#include "match/live/GameSituation.h"

#include <algorithm>

namespace Match {

namespace {

void SortBySequence(GameSituation::InfoList& list) {
    // Entries with equal sequence keep their list order.
    std::stable_sort(list.begin(), list.end(), [](const GameSituation::InfoPtr& a, const GameSituation::InfoPtr& b) {
        return GameSituationInfo::CompareBySequence(*a, *b) < 0;
    });
}

} // namespace

// The maximum is taken before the cast, so a negative capacity cannot become a huge size_t.
GameSituation::GameSituation(int capacity) { lstInfo.reserve(static_cast<size_t>(std::max(capacity, 16))); }

void GameSituation::Happend(const InfoPtr& info) {
    if (!info) return;
    // The number is written into the caller's entry. With index 5, an unnumbered entry becomes 6;
    // one arriving as 9 lifts index to 9, so the next unnumbered one is 10; one arriving as 3
    // keeps 3 and leaves index alone.
    if (info->sequence <= 0) {
        info->sequence = ++index;
    } else if (info->sequence > index) {
        index = info->sequence;
    }
    lstInfo.push_back(info);
}

GameSituation::InfoPtr GameSituation::Item(int position) const {
    if (position < 0 || position >= count()) return nullptr;
    return lstInfo[static_cast<size_t>(position)];
}

void GameSituation::Sort() {
    if (lstInfo.size() > 1) SortBySequence(lstInfo);
}

GameSituation::InfoPtr GameSituation::FindFromDesc(int cardTID, InningType inningType) const {
    for (auto it = lstInfo.rbegin(); it != lstInfo.rend(); ++it) {
        if ((*it)->cardTID == cardTID && (*it)->inningType == inningType) return *it;
    }
    return nullptr;
}

template <class Pred>
GameSituation::InfoList GameSituation::Select(Pred pred) const {
    InfoList list;
    for (const InfoPtr& info : lstInfo) {
        // Entries are dereferenced unchecked, so lstInfo must hold no null; Happend turns those
        // away.
        if (pred(*info)) list.push_back(info);
    }
    SortBySequence(list);
    return list;
}

GameSituation::InfoList GameSituation::GetListByInning(int inning, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.inning == inning && e.inningType == inningType; });
}

GameSituation::InfoList GameSituation::GetListByCardTID(int cardTID, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.cardTID == cardTID && e.inningType == inningType; });
}

GameSituation::InfoList GameSituation::GetListByType(GameSituationType type, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.situation == type && e.inningType == inningType; });
}

std::shared_ptr<GameSituation> GameSituation::Clone() const {
    auto copy = std::make_shared<GameSituation>(static_cast<int>(lstInfo.size()));
    for (const InfoPtr& info : lstInfo) copy->lstInfo.push_back(info->Clone());
    // Carried over so that the copy continues the numbering instead of reusing sequences.
    copy->index = index;
    return copy;
}

} // namespace Match
