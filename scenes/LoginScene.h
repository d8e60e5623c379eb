#pragma once
// LoginScene: the scene object of the login scene. For now its start-up as far as the
// application frame and the UI frame reach: the development log off, the settings, the
// configuration and the application texts, the screen kept awake, the network object reset,
// the touch sensitivity and the main UI root with its global popups. The sign-in sequence
// comes with the login scene itself.
#include "app/IScene.h"
#include "engine/core/Object.h"

class LoginScene : public engine::Cloneable<LoginScene>, public IScene {
public:
    static constexpr int kTouchSens = 30;

    void Awake() override;
    void Start() override;

    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};
