/*
 * Holds the load steps and runs them in one blocking pass. ADD and Fail reach the loader through
 * Instance::rescLoader, so code inside a step needs no pointer to it. A false result from a step
 * is only logged, while Fail raises isFailed, which Loading looks at after each step.
 */
#include "match/loading/RescLoader.h"

#include "app/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "match/game/Instance.h"
#include "match/loading/GameResc.h"

#include <algorithm>

namespace Match {

namespace {
const std::string kRule(43, '~');
}

void RescLoader::AddResc(std::shared_ptr<IGameResc> resc) {
    if (resc) rescList.push_back(std::move(resc));
}

bool RescLoader::Loading() {
    LOG("[LOAD.N] {0} : game resc({1:00}) load starting." + kRule, Now(), rescCount());
    isDone = false;
    loadCount = 0;
    for (size_t i = 0; i < rescList.size() && !isFailed; ++i) {
        // The copy keeps the step alive should its own Load empty rescList through Break.
        std::shared_ptr<IGameResc> resc = rescList[i];
        bool ok = resc->Load();
        if (isFailed) return false;
        ++loadCount;
        LOG("[LOAD.N] {0} : game resc({1:00}.{2}) load step {3}", Now(), loadCount, resc->type(),
            ok ? "ok!" : "failed!");
    }
    LOG("[LOAD.N] {0} : game resc({1:00}) load complete." + kRule, Now(), rescCount());
    isDone = true;
    return true;
}

void RescLoader::Break() { rescList.clear(); }

void RescLoader::Fail(const std::string& line) {
    engine::Log::Error(line);
    if (Instance::rescLoader) Instance::rescLoader->isFailed = true;
}

void RescLoader::ADD(std::shared_ptr<IGameResc> gResc) {
    if (Instance::rescLoader) Instance::rescLoader->AddResc(std::move(gResc));
}

void RescLoader::ADD(RescType rcType, std::function<bool()> rcLoad) {
    ADD(std::make_shared<GameResc>(rcType, std::move(rcLoad)));
}

std::string RescLoader::Now() {
    engine::DateTime now = engine::Clock::Now();
    return engine::Format("{0:00}:{1:00}.{2:000}", now.Minute(), now.Second(), now.Millisecond());
}

float RescLoader::loadRatio() const {
    // The added ones avoid a division by zero: with 4 steps the ratio is 0.2 before the first and
    // 1 after the last. The clamp matters after Break, which empties the list but leaves
    // loadCount.
    float ratio = static_cast<float>(loadCount + 1) / static_cast<float>(rescCount() + 1);
    return std::clamp(ratio, 0.0f, 1.0f);
}

// The line is passed as an argument, so braces left in it are not read as placeholders.
void RescLoader::WriteLog(const std::string& line) { Vark::Log::Output("", "{0}", line); }

} // namespace Match
