#pragma once
// Match::RescAsyncLoader: runs the load steps one per rendered frame on a scene component,
// calling a step again every frame until it completes.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/loading/RescLoader.h"

namespace Match {

class RescAsyncLoader : public RescLoader {
public:
    explicit RescAsyncLoader(engine::Ref<engine::Component> gc) : gcLoad(gc) {}
    ~RescAsyncLoader() override;
    RescAsyncLoader(const RescAsyncLoader&) = delete;
    RescAsyncLoader& operator=(const RescAsyncLoader&) = delete;

    // Starts the stepped run on gcLoad and returns true at once.
    bool Loading() override;
    // Stops the stepped run and drops the steps; isDone stays.
    void Break() override;

    engine::Ref<engine::Component> gcLoad;

private:
    engine::Routine Run();
    engine::RoutineHandle routine;
};

} // namespace Match
