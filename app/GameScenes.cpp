#include "app/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

// The first scene: for now it only announces itself.
class LogoScene : public engine::Cloneable<LogoScene> {
public:
    void Start() override { engine::Log::Info("[SCENE] LogoScene start"); }
};

} // namespace

void RegisterGameScenes() {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("LogoScene", [] { engine::Object::Create("LogoScene")->AddComponent<LogoScene>(); });
}
