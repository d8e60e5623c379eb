/*
 * Turns a match situation into a queue of clip paths and feeds them one at a time to the play
 * callback. PlayCommentary draws the clips, replaces the queue and starts the first one; Update
 * polls the playing callback and starts the next, or resets once the queue is empty. Both share
 * curSoundPriority, which stays set while the last clip is still playing, so a weaker request is
 * turned away until then. The draws depend on the condition table, which the constructor fills.
 */
#include "presentation/CommentaryManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "presentation/CommentaryFunc.h"
#include "presentation/PresentationTime.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"

#include <exception>
#include <utility>
#include <vector>

namespace Match {

CommentaryManager::CommentaryManager(std::function<void(const std::string&)> playSound,
                                     std::function<bool()> isPlaying)
    : playSound(std::move(playSound)), isPlaying(std::move(isPlaying)) {
    SetCommentaryConditionFunc();
}

void CommentaryManager::SetCommentaryConditionFunc() {
    // The loop includes both ends and relies on the enumerators between them having consecutive
    // values.
    for (int i = static_cast<int>(CommentatorFuncType::Random); i <= static_cast<int>(CommentatorFuncType::StealFail); ++i) {
        const auto type = static_cast<CommentatorFuncType>(i);
        SetConditionFunc(type, CommentaryFunc::Of(type));
    }
}

void CommentaryManager::SetConditionFunc(CommentatorFuncType type, Condition condition) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(dicFunc.size())) return;
    dicFunc[static_cast<size_t>(index)] = std::move(condition);
}

void CommentaryManager::PlayCommentary(CommentarySituation type) {
    const CommentatorData* rule = CommentatorTBL::GetCommentatorData(type);
    if (!rule || rule->Priority < curSoundPriority) return;
    // The clips are drawn before the running sequence is touched, so a rule with no clip to offer
    // leaves that sequence and its priority as they were.
    std::array<std::string, CommentatorData::kListCount> kept;
    size_t count = 0;
    for (int group : rule->CommentatorList) {
        if (group <= 0) continue;
        std::string clip = GetCommentary(group);
        if (!clip.empty()) kept[count++] = std::move(clip);
    }
    if (count == 0) return;
    // StopSound also sets the priority to 0, so the new priority has to be stored after it.
    StopSound();
    curSoundPriority = rule->Priority;
    for (size_t i = 0; i < count; ++i) playList.push_back(std::move(kept[i]));
    PlaySound();
}

void CommentaryManager::Update() {
    PresentationTime::Scope timed;
    if (!playSound || !isPlaying || isPlaying()) return;
    if (playList.empty())
        StopSound();
    else
        PlaySound();
}

std::string CommentaryManager::GetCommentary(int GroupTID) {
    const CommentatorListTBL::ClipList* clips = CommentatorListTBL::GetCommentatorListData(GroupTID);
    if (!clips || clips->empty()) return {};
    std::array<const std::string*, 32> few;
    std::vector<const std::string*> many;
    size_t count = 0;
    for (const CommentatorListData& row : *clips) {
        if (!CommentatorConditionCheck(row)) continue;
        if (count < few.size())
            few[count] = &row.FileName;
        else {
            // The 33rd match copies the first 32 over, so from then on many holds every candidate
            // at the same index as its count.
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(&row.FileName);
        }
        ++count;
    }
    if (count == 0) return {};
    // A single candidate is taken without a draw and so does not advance lineDraw.
    const int pick = count > 1 ? lineDraw.Next(static_cast<int>(count)) : 0;
    return count <= few.size() ? *few[static_cast<size_t>(pick)] : *many[static_cast<size_t>(pick)];
}

bool CommentaryManager::CommentatorConditionCheck(const CommentatorListData& data) {
    const int index = static_cast<int>(data.Func_);
    if (index < 0 || index >= static_cast<int>(dicFunc.size())) return false;
    const Condition& condition = dicFunc[static_cast<size_t>(index)];
    return condition && condition(data.type, data.Param);
}

void CommentaryManager::StopSound() {
    playList.clear();
    curSoundPriority = 0;
}

void CommentaryManager::PlaySound() {
    try {
        if (playList.empty() || !playSound) return;
        // The path leaves the queue before the callback runs, so a clip that throws is not tried
        // again and the next Update moves on.
        std::string path = std::move(playList.front());
        playList.pop_front();
        playSound(path);
    } catch (const std::exception& e) {
        engine::Log::ErrorOnce(std::string("[SOUND] commentary line failed: ") + e.what());
    }
}

} // namespace Match
