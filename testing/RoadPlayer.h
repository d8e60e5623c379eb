#pragma once
// A road through the program's screens for the tools and benchmarks that drive the headless
// program in their process: after every frame, once the next step's `ready` has held for its
// `settle` frames, its `act` taps (true when it did); the run is ended after the last step, or
// when a step never comes (printed with the visible UI). No GoogleTest here.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/SceneDump.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RoadStep {
    std::string what;
    std::function<bool()> ready;
    std::function<bool()> act;
    int settle = 20;
    int limit = 60 * 120;  // frames to wait at most
};

class RoadPlayer {
public:
    // `tag` starts the lines it prints on `out`.
    explicit RoadPlayer(std::string tag, FILE* out = stderr) : tag_(std::move(tag)), out_(out) {}
    virtual ~RoadPlayer() = default;

    void Add(RoadStep step) { steps_.push_back(std::move(step)); }

    // After each frame of the program.
    void Frame() {
        if (done_ || failed_ || steps_.empty()) return;
        if (quiet_ > 0) {
            --quiet_;
            return;
        }
        const RoadStep& step = steps_[next_];
        ++waited_;
        if (!step.ready()) {
            readyFor_ = 0;
            if (waited_ > step.limit) Fail("never ready");
            return;
        }
        if (++readyFor_ < step.settle) return;
        if (!step.act()) {
            if (waited_ > step.limit) Fail("could not act");
            return;
        }
        Acted(step);
        waited_ = readyFor_ = 0;
        if (++next_ == steps_.size()) {
            done_ = true;
            engine::Engine::RequestKill();
        }
    }

    // A tap at the centre of what `path` names, when it is shown.
    bool Tap(const std::string& path) { return TapOn(engine::UiProbe::FindShown(path)); }
    bool TapOn(const engine::Ref<engine::Object>& element) {
        engine::Rect rect;
        if (!element || !engine::RectUtil::ScreenRect(element, rect)) return false;
        TapAt(rect.Center());
        return true;
    }
    virtual void TapAt(engine::Vector2 at) {
        engine::InputSim::Tap(at, 0);
        quiet_ = 2;
    }

    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

protected:
    // After a step acted.
    virtual void Acted(const RoadStep&) {}
    const std::string& Tag() const { return tag_; }

private:
    void Fail(const char* why) {
        failed_ = true;
        std::fprintf(out_, "%s: step '%s' %s in scene %s at %.3f s\n%s", tag_.c_str(), steps_[next_].what.c_str(), why,
                     engine::Scenes::ActiveScene().Name().c_str(), engine::TimeControl::UnscaledTimeDouble(),
                     engine::SceneDump::DumpVisibleUi().c_str());
        engine::Engine::RequestKill();
    }

    std::string tag_;
    FILE* out_;
    std::vector<RoadStep> steps_;
    size_t next_ = 0;
    int waited_ = 0, readyFor_ = 0, quiet_ = 0;
    bool done_ = false, failed_ = false;
};

} // namespace testing_support
