#pragma once
// SampleScene: the platform SDK's sample scene. It initialises the SDK and shows each answer
// of the listener in an SDK alert or toast.
#include "engine/core/Object.h"

class SampleScene : public engine::Cloneable<SampleScene> {
public:
    bool isFirst = true;

    void Start() override;

    // The answer to a storage permission request.
    void OnStoragePermission(bool permitted, bool neverAskAgain);
};
