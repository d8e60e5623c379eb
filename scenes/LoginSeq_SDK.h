#pragma once
// LoginSeq_SDK: a registered state that the login road never enters.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_SDK : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;
};
