#pragma once
// LoginSeq_Caching: takes the bundles found in the cache into memory, with the one-bar progress.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_Caching : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    void Enter() override;
};
