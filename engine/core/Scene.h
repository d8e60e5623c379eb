#pragma once
// Scenes: builders registered by name in a build list, loaded single or additive.
#include "engine/core/AsyncOp.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SceneData;

enum class LoadSceneMode { Single, Additive };

// A value handle to a loaded scene; invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int id) : id_(id) {}
    const std::string& Name() const;
    int BuildIndex() const;
    bool IsLoaded() const;
    bool IsValid() const;
    std::vector<Ref<Object>> RootObjects() const;
    int RootCount() const;
    int Id() const { return id_; }
    bool operator==(const Scene& other) const { return id_ == other.id_; }

private:
    int id_ = 0;
    SceneData* Data() const;
};

class SceneLoadOp : public AsyncOp {
public:
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return name_; }

private:
    friend class Scenes;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool prepared_ = false;
    bool allowActivation_ = true;
    int preparedFrame_ = 0;
    void Step() override;
};

class Scenes {
public:
    using Builder = std::function<void()>;
    // Appends to the build list; build index = position in the list.
    static int Register(const std::string& name, Builder builder);
    static void ClearBuildList();
    static int BuildListCount();
    static std::string NameOfBuildIndex(int index);

    static Scene ActiveScene();
    static bool SetActiveScene(const Scene& scene);
    // Loaded scenes, the persistent scene not counted.
    static int SceneCount();
    static Scene SceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static Scene Persistent();
    static void MoveObjectToScene(const Ref<Object>& root, const Scene& scene);

    // None (with an error line) for a name or index not in the build list.
    static std::shared_ptr<SceneLoadOp> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOp> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOpPtr UnloadAsync(const std::string& name);
    // Activates at once (start-up and tests).
    static Scene LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

private:
    friend class SceneLoadOp;
    static Scene Activate(int buildIndex, LoadSceneMode mode);
    static int IndexOf(const std::string& name);
};

} // namespace engine
