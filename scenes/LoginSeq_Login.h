#pragma once
// LoginSeq_Login: the game server is connected; sends the account login with the account and
// flags the login server's join gave and the device id. The answers finish the login.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_Login : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    void Enter() override;
};
