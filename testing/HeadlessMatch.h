#pragma once
// A whole match headless, as the match scene runs it: its objects placed, the stadium loaded, the
// match built and started (after the load scene's steps when asked), ticked by a component in the
// engine's frame loop to the game end, and its figures gone with it. The tests' fixtures and the
// benchmarks play their matches through it.
#include "engine/core/Object.h"
#include "match/game/GameManager.h"
#include "match/loading/DataManager.h"
#include "match/modules/ModuleUI.h"
#include "match/modules/PlayModuleType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

// Forwards the engine's ticks to the match, as the match scene's root component does; the hooks,
// when set, run after the match's Update and after its LateUpdate.
class MatchTicks : public engine::Cloneable<MatchTicks> {
public:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    Match::GameManager* gm = nullptr;
    std::function<void()> afterUpdate;
    std::function<void()> afterLateUpdate;
};

struct HeadlessMatch {
    // The match scene's objects (the ball among them), made as the scene's builder makes them
    // unless they are in place; false when they cannot be.
    static bool PlaceSceneObjects();
    // The stadium's own scene with its fences and collision set, loaded as the match scene loads it;
    // false, with a line naming the file, when it cannot be read.
    static bool LoadStadium(const std::string& scene);

    // A match set-up of two shipped clubs, nine innings and extras to the 12th: the away side the
    // user's (code 11), the home side the computer's (22). It becomes the match's set-up.
    static std::unique_ptr<Match::DataManager> NewData(int awayClub, int homeClub);
    // The stadium of the shipped tables' first row, where the tests play unless they choose.
    static constexpr int kFirstStadium = 1001;
    // The set-up's stadium and both clubs in their own uniforms.
    static void SetTheField(Match::DataManager& data, int stadiumTID = kFirstStadium);
    // The scene a stadium loads; empty for an unknown stadium.
    static std::string StadiumScene(int stadiumTID);

    // The match under the module, as the match facade starts it in the match scene; when loaded,
    // after the load scene's steps (figures, controllers, parts, the stadium). The module-UI
    // factory is the match's when one is given. False, with nothing started, when the match
    // refused its set-up or a load step failed.
    static bool Start(std::unique_ptr<Match::GameManager>& gm, Match::DataManager& data, Match::PlayModuleType type,
                      bool loaded, Match::dgOnGetModuleUI moduleUI = nullptr);

    // The match under the module after the load scene's steps, its play drawn from the seed: the
    // league and the match benchmark start their matches so, the set-up made and the field set.
    static bool Begin(std::unique_ptr<Match::GameManager>& gm, Match::DataManager& data, uint64_t seed,
                      Match::PlayModuleType type);

    // Plays the started match in the engine's frame loop until GameExit, at most maxFrames, from a
    // clean step phase: the match steps alike whatever frames ran before it. After every frame the
    // comparison panel is touched once it has shown for a second (timed on the frames' own
    // deltas, as the user's touch between frames), then afterFrame (given the frame's number
    // from 0) runs and stops the run by answering false. The ticks' hooks are set before the
    // first frame. Gives the frames run.
    static long Play(Match::GameManager& gm, long maxFrames, const std::function<bool(long frame)>& afterFrame = nullptr,
                     const std::function<void(MatchTicks&)>& hooks = nullptr);

    // The match ends and its figures go with it, as they do when the match scene unloads.
    static void End(std::unique_ptr<Match::GameManager>& gm);

    // The log lines from the entry on, one a line, each with the frame it was written in counted
    // from the frame given and without the clock stamps the lines carry (the program's running
    // time, the wall clock): what a match wrote, whenever in the process it ran.
    static std::string LogFrom(size_t firstEntry, int firstFrame);
};

} // namespace testing_support
