#pragma once
// Match::CommentaryManager: the spoken commentary of a match. A situation's rule (CommentatorTBL)
// names clip groups (CommentatorListTBL); one clip whose condition holds is drawn from each
// group, and the picked clips play one after another through the two callbacks. A request of
// lower priority than the sequence playing is ignored; one of equal or higher priority cuts it
// off. The priority falls back to 0 on the first frame after the last clip ended.
//
//   CommentaryManager mgr([&](const std::string& path) { Play(path); }, [&] { return Playing(); });
//   mgr.PlayCommentary(CommentarySituation::Homerun);
//   mgr.Update();   // every frame the match is not paused
#include "engine/core/Random.h"
#include "tables/CommentarySituation.h"
#include "tables/CommentatorFuncType.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

class CommentatorListData;

namespace Match {

class CommentaryManager {
public:
    using Condition = std::function<bool(CommentarySituation type, int param)>;

    // Registers the conditions of CommentaryFunc.
    CommentaryManager(std::function<void(const std::string&)> playSound, std::function<bool()> isPlaying);

    void SetCommentaryConditionFunc();
    // Replaces the condition of that type; a type outside Random to StealFail is ignored.
    void SetConditionFunc(CommentatorFuncType type, Condition condition);

    void PlayCommentary(CommentarySituation type);
    void Update();
    // One clip path of the group drawn among those whose condition holds, or "".
    std::string GetCommentary(int GroupTID);
    // False for a Func without a condition.
    bool CommentatorConditionCheck(const CommentatorListData& data);
    // Empties the queue, priority 0; a clip playing goes on.
    void StopSound();
    // Hands the first queued path to the play callback.
    void PlaySound();

    std::function<void(const std::string&)> playSound;
    std::function<bool()> isPlaying;
    std::array<Condition, static_cast<size_t>(CommentatorFuncType::Max)> dicFunc;
    std::deque<std::string> playList;
    int curSoundPriority = 0;
    // Lines are drawn from a source of their own with a fixed seed, so whether the commentary
    // runs never shifts the match's draws.
    static constexpr uint64_t kLineSeed = 20191207;
    engine::RandomGenerator lineDraw{kLineSeed};
};

} // namespace Match
