#pragma once
// Match::GameSituation: the play-by-play log of a match. Entries are appended in arrival order and
// numbered: an entry without a sequence gets the next one, an entry with one (from the match
// server) keeps it and raises the highest number seen.
#include "match/live/GameSituationInfo.h"
#include "match/live/GameSituationType.h"
#include "match/live/InningType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Match {

class GameSituation {
public:
    using InfoPtr = std::shared_ptr<GameSituationInfo>;
    using InfoList = std::vector<InfoPtr>;

    // Room for at least 16 entries.
    explicit GameSituation(int capacity = 16);

    void Initialize() { Clear(); }
    void Destroy() { Clear(); }
    // Ignores none.
    void Happend(const InfoPtr& info);
    int count() const { return static_cast<int>(lstInfo.size()); }
    // None outside the list.
    InfoPtr Item(int position) const;
    // By sequence, ascending.
    void Sort();
    // The last entry in list order for that card and half; none when absent.
    InfoPtr FindFromDesc(int cardTID, InningType inningType) const;
    // New lists of the matching entries sorted by sequence; the log is not changed.
    InfoList GetListByInning(int inning, InningType inningType) const;
    InfoList GetListByCardTID(int cardTID, InningType inningType) const;
    InfoList GetListByType(GameSituationType type, InningType inningType) const;
    // A new log with the same index and copies of every entry.
    std::shared_ptr<GameSituation> Clone() const;

    InfoList lstInfo;
    int32_t index = 0;

private:
    void Clear() {
        lstInfo.clear();
        index = 0;
    }
    template <class Pred>
    InfoList Select(Pred pred) const;
};

} // namespace Match
