#pragma once
// LoginSeq_ConnectServer: connects the login server at the server configuration's selected
// address and lowers the waiting overlay's count once.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_ConnectServer : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    void Enter() override;
};
