#pragma once
// SceneSingleton<T>: the one scene object carrying a component of type T, found in
// the loaded scenes or created on a new object named after T's full type name, under a per-type
// lock. More than one live T in the scenes is an error; the first found stays in use. The
// accessor does not make the object survive scene changes: a class built on it does that itself.
//
//   class AppScene : public SceneSingleton<AppScene> { ... };
//   AppScene::Instance()->Push(...);
#include "common/TypeName.h"
#include "engine/core/Exception.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <mutex>
#include <vector>

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The kept component; a kept instance whose object was destroyed counts as none.
    static engine::Ref<T> Instance() {
        std::lock_guard<std::mutex> guard(syncObj());
        engine::Ref<T>& kept = instance();
        if (kept) return kept;
        std::vector<engine::Ref<T>> found = FindInLoadedScenes();
        if (!found.empty()) {
            kept = found.front();
            if (found.size() > 1)
                throw engine::Exception("There is more than one " + TypeName::Simple<T>() + " in the scene.");
            return kept;
        }
        const std::string name = TypeName::Full<T>();
        engine::Ref<engine::Object> holder = engine::Object::Find(name);
        if (!holder) holder = engine::Object::Create(name);
        kept = holder->AddComponent<T>();
        return kept;
    }

protected:
    SceneSingleton() = default;

private:
    // Components of type T on the active objects of the loaded scenes: load order, the
    // persistent scene last, each scene in tree order.
    static std::vector<engine::Ref<T>> FindInLoadedScenes() {
        std::vector<engine::Ref<T>> found;
        auto collect = [&found](const engine::Scene& scene) {
            for (const engine::Ref<engine::Object>& root : scene.RootObjects())
                if (root)
                    for (const engine::Ref<T>& component : root->GetComponentsInChildren<T>(false))
                        found.push_back(component);
        };
        for (int i = 0; i < engine::Scenes::SceneCount(); ++i) collect(engine::Scenes::SceneAt(i));
        collect(engine::Scenes::Persistent());
        return found;
    }
    static engine::Ref<T>& instance() {
        static engine::Ref<T> one;
        return one;
    }
    static std::mutex& syncObj() {
        static std::mutex lock;
        return lock;
    }
};
