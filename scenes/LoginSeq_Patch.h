#pragma once
// LoginSeq_Patch: downloads the base bundles without a second question; then the optional bundles when
// there are any.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_Patch : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    void Enter() override;
};
