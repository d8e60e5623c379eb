#pragma once
// LoginSeq_Error: a patch step could not complete (the content server unreachable, a document
// that does not read, a bundle refused). The box asks to try again, which restarts the patch
// from the server configuration, or to leave, which quits the application.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_Error : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    static constexpr int kFailureText = 999066;

    void Enter() override;
};
