#pragma once
// LoginSeq_PatchComplete: shows that the game is initialising, waits 0.1 s and rebuilds all
// application data (torn down first when it exists), so that the tables are read from the
// newest bundles; then the login server is connected.
#include "engine/core/Routine.h"
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_PatchComplete : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    static constexpr double kWaitSeconds = 0.1;

    void Enter() override;

private:
    static engine::Routine InitializeAppData(engine::Ref<LoginScene> scene);
};
