#include "match/loading/RescAsyncLoader.h"

#include "engine/core/Engine.h"

namespace Match {

namespace {
const std::string kRule(43, '~');
}

// The run refers to the loader: it never outlives it.
RescAsyncLoader::~RescAsyncLoader() {
    if (routine.Valid()) engine::StopRoutine(routine);
}

bool RescAsyncLoader::Loading() {
    if (routine.Valid()) engine::StopRoutine(routine);
    routine = engine::StartRoutine(gcLoad, Run());
    return true;
}

engine::Routine RescAsyncLoader::Run() {
    LOG("[LOAD.A] {0} : game resc({1:00}) loadB starting." + kRule, Now(), rescCount());
    isDone = false;
    loadCount = 0;
    co_await engine::NextFrame();
    for (size_t i = 0; i < rescList.size(); ++i) {
        std::shared_ptr<IGameResc> resc = rescList[i];
        while (!resc->Load() && !isFailed) co_await engine::NextFrame();
        // A failed load stops here: not done, and no match starts.
        if (isFailed) {
            routine = {};
            co_return;
        }
        ++loadCount;
        LOG("[LOAD.A] {0} : game resc({1:00}.{2}) load step {3}", Now(), loadCount, resc->type(), "ok!");
        co_await engine::NextFrame();
    }
    LOG("[LOAD.A] {0} : game resc({1:00}) load complete." + kRule, Now(), rescCount());
    co_await engine::NextFrame();
    // The match ticks from the next frame on, from a clean step phase whatever frames ran before.
    engine::Engine::ResetStepPhase();
    isDone = true;
    routine = {};
}

void RescAsyncLoader::Break() {
    if (routine.Valid()) engine::StopRoutine(routine);
    routine = {};
    rescList.clear();
}

} // namespace Match
