#pragma once
// LoginSeq_AnalisysPatch: builds the main UI root, then the patch step that reads the server configuration and the
// patch list and analyses the bundle cache. Bundle mode patch goes on to the cached bundles;
// full has nothing to patch.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_AnalisysPatch : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    void Enter() override;
};
