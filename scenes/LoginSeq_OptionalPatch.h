#pragma once
// LoginSeq_OptionalPatch: downloads the optional bundles after their own question. Downloaded or refused, the patch
// is complete: the downloads are registered as they arrive and the question is not asked again.
#include "scenes/LoginSceneSequenceState.h"

class LoginSeq_OptionalPatch : public LoginSceneSequenceState {
public:
    using LoginSceneSequenceState::LoginSceneSequenceState;

    static constexpr int kQuestionText = 999060;

    void Enter() override;
};
