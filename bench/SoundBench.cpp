// The match sound's per-request cost: a commentary pick (a situation's rule, then one clip drawn
// from each of its groups among those whose condition holds) on the shipped tables, in
// microseconds. Goal: under 5.
//
// SoundBench [rounds]
#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "presentation/CommentaryManager.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// Runs the six situations in turn, rounds times over, through one manager whose first callback
// only counts its calls, and prints the mean wall time per pick.
void CommentaryPick(int rounds) {
    int played = 0;
    Match::CommentaryManager mgr([&](const std::string&) { ++played; }, [] { return false; });
    const CommentarySituation situations[] = {CommentarySituation::Openning, CommentarySituation::Pitching,
                                              CommentarySituation::Homerun, CommentarySituation::InningChange,
                                              CommentarySituation::OutField, CommentarySituation::BatterAdmission};
    // The divisor for the mean: the default 50000 rounds over six situations make 300000 picks.
    const int picks = rounds * static_cast<int>(std::size(situations));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        for (CommentarySituation situation : situations) {
            mgr.PlayCommentary(situation);
            // The stop lies inside the timed span, so the printed figure covers a pick together
            // with its stop.
            mgr.StopSound();
        }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("commentary pick: %.3f us (goal < 5), %d lines started over %d picks\n", us / picks, played, picks);
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so the mean never divides by zero
    // picks.
    const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 50000;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // The order matters: the mount comes first, and a failed step keeps the later ones from
    // running.
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !CommentatorTBL::Inst().Initialize() ||
        !CommentatorListTBL::Inst().Initialize()) {
        std::fprintf(stderr, "cannot load the shipped commentary tables\n");
        return 1;
    }
    CommentaryPick(rounds);
    // The manager was local to CommentaryPick, so it is already gone when the tables are
    // destroyed.
    CommentatorTBL::Inst().Destroy();
    CommentatorListTBL::Inst().Destroy();
    engine::Engine::Shutdown();
    return 0;
}
