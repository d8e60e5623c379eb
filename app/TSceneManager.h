#pragma once
// TSceneManager<T>: a state machine of scenes (or sub-pages) with a back stack. Entering a root
// scene empties the stack; entering a scene removes its own entry; a non-root scene entered
// from a back scene pushes that scene. Return pops the top entry and forces a change to it.
#include "common/StateManager.h"

#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class TSceneManager {
public:
    // A scene state: a state with its two stack flags.
    class IScene : public IState {
    public:
        virtual bool isRootScene() const = 0;
        virtual bool isBackScene() const = 0;
    };
    using ScenePtr = std::shared_ptr<IScene>;

    explicit TSceneManager(size_t stackCapacity) { sceneStack.reserve(stackCapacity); }

    bool Initialize() { return true; }
    // Empties the stack, then ends the state machine (the current scene's Exit runs).
    void Destroy() {
        sceneStack.clear();
        sceneMgr.Destroy();
    }
    void Update() { sceneMgr.Update(); }

    std::shared_ptr<IState> Find(T key) const { return sceneMgr.Find(key); }
    void Add(T key, ScenePtr scene) { sceneMgr.Add(key, std::move(scene)); }
    void Remove(T key) { sceneMgr.Remove(key); }

    // False when refused (the key is current and not forced) or when the new key has no scene.
    bool Change(T key, bool force) {
        if (!sceneMgr.ChangeState(key, force)) return false;
        ScenePtr current = currentObject();
        if (!current) return false;
        if (current->isRootScene()) sceneStack.clear();
        if (!sceneStack.empty()) {
            auto it = std::find(sceneStack.begin(), sceneStack.end(), key);
            if (it != sceneStack.end()) sceneStack.erase(it);
        }
        ScenePtr previous = previousObject();
        if (!current->isRootScene() && previous && previous->isBackScene()) sceneStack.push_back(previousScene());
        return true;
    }

    // False with an empty stack.
    bool Return() {
        if (sceneStack.empty()) return false;
        T key = sceneStack.back();
        sceneStack.pop_back();
        return sceneMgr.ChangeState(key, true) && currentObject() != nullptr;
    }

    T currentScene() const { return sceneMgr.currentState; }
    ScenePtr currentObject() const { return std::dynamic_pointer_cast<IScene>(sceneMgr.currentObject); }
    T previousScene() const { return sceneMgr.previousState; }
    ScenePtr previousObject() const { return std::dynamic_pointer_cast<IScene>(sceneMgr.previousObject); }
    int stackCount() const { return static_cast<int>(sceneStack.size()); }

    TStateManager<T> sceneMgr;
    std::vector<T> sceneStack;
};
