#pragma once
// LoginSeq_EssentialPatch: downloads the essential bundles after the size question (the size of the essential and
// base bundles together). Refusing quits the application.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_EssentialPatch : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    static constexpr int kQuestionText = 999035;

    void Enter() override;
};
