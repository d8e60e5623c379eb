#pragma once
// IScene: what the scene object of each scene offers the scene registry: the back key and the
// switch to a sub-page and tab inside the running scene.
class IScene {
public:
    virtual ~IScene() = default;
    // True when the scene handled the back key.
    virtual bool OnBack() = 0;
    // True when the sub-page and tab were opened.
    virtual bool OnMove(int subScene, int subTab) = 0;
};
