/*
 * Connects the animation classes to the engine, and does nothing until InstallAnimation runs. That
 * call registers the per-frame update and the reset, the converters from JSON text to controllers
 * and clips, and the readers that build animation components from object data. Clip text from
 * resources and from bundles meets in ClipFromText, so both are parsed and reported alike. The
 * component readers load their assets through Resources, which is where the converters registered
 * here come in.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Bundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::unique_ptr<AnimationClip> ClipFromText(const std::string& text, const std::string& source, const std::string& name) {
    // The last argument turns exceptions off: malformed text yields a discarded value, which is
    // tested next.
    Json data = Json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        Log::Error(Format("animation clip '{0}': not valid JSON", source));
        return nullptr;
    }
    return AnimationClip::FromJson(data, source, name);
}

// Adds the component before reading its fields, and returns true even if the controller cannot be
// loaded: the problem is reported and the animator stays on the object with nothing bound.
bool ReadAnimator(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto animator = object->AddComponent<Animator>();
    animator->applyRootMotion = context.ReadBool(fields, "applyRootMotion", false);
    animator->speed = context.ReadFloat(fields, "speed", 1);
    std::string path = context.ReadString(fields, "controller", "");
    // Naming no controller is allowed and not reported; one can be set later.
    if (path.empty()) return true;
    auto controller = Resources::Load<RuntimeAnimatorController>(path);
    if (!controller) context.Error(Format("no animator controller '{0}'", path));
    animator->SetController(controller);
    return true;
}

bool ReadClipAnimation(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto animation = object->AddComponent<ClipAnimation>();
    animation->playAutomatically = context.ReadBool(fields, "playAutomatically", true);
    Ref<AnimationClip> first;
    if (auto clips = fields.find("clips"); clips != fields.end()) {
        if (!clips->is_array()) context.Error("\"clips\" is not a list");
        // For a value that is not a list the loop runs over an empty array, so the error above is
        // the only effect.
        for (const Json& path : clips->is_array() ? *clips : Json::array()) {
            auto clip = path.is_string() ? Resources::Load<AnimationClip>(path.get<std::string>()) : Ref<AnimationClip>();
            // Covers both an entry that is not a text and a path that does not load. The remaining
            // clips are still read.
            if (!clip) {
                context.Error(Format("no animation clip {0}", JsonExcerpt(path)));
                continue;
            }
            animation->AddClip(clip, clip->Name());
            // The default is the first clip that loaded, not the first one listed: if the first
            // path fails, the second clip takes its place.
            if (!first) first = clip;
        }
    }
    std::string name = context.ReadString(fields, "clip", "");
    // Must follow the loop, because GetClip searches the clips just added. An unknown name leaves
    // the default empty instead of falling back to the first clip.
    animation->clip = name.empty() ? first : animation->GetClip(name);
    if (!name.empty() && !animation->clip) context.Error(Format("default clip '{0}' is not among the clips", name));
    return true;
}

bool ReadHeadLook(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto look = object->AddComponent<HeadLook>();
    look->weight = context.ReadFloat(fields, "weight", 1);
    return true;
}

} // namespace

void InstallAnimation() {
    Engine::AddPhaseHook(Phase::Animation, [] {
        Animator::UpdateAll(Time::DeltaTime());
        ClipAnimation::UpdateAll(Time::DeltaTime());
    });
    // Empties the list of enabled animators, so none is stepped again until its OnEnable enters it
    // anew.
    Engine::AddResetHook([] {
        Animator::ResetAll();
        ClipAnimation::ResetAll();
    });
    Resources::RegisterConverter<RuntimeAnimatorController>(
        [](const TextAsset& text, const std::string& path) -> std::unique_ptr<RuntimeAnimatorController> {
            return AnimatorController::FromJson(text.Text(), path);
        });
    // The path identifies the source in error lines, while the text asset's name becomes the
    // clip's name when the JSON gives none.
    Resources::RegisterConverter<AnimationClip>([](const TextAsset& text, const std::string& path) {
        return ClipFromText(text.Text(), path, text.Name());
    });
    AssetBundle::RegisterDataReader("AnimatorController", [](const std::string& name, const std::string& json) -> std::unique_ptr<Asset> {
        return AnimatorController::FromJson(json, name);
    });
    // A bundle entry has just its name, which serves as both source and fallback.
    AssetBundle::RegisterDataReader("AnimationClip", [](const std::string& name, const std::string& json) -> std::unique_ptr<Asset> {
        return ClipFromText(json, name, name);
    });
    ObjectData::RegisterComponent("Animator", ReadAnimator);
    ObjectData::RegisterComponent("ClipAnimation", ReadClipAnimation);
    ObjectData::RegisterComponent("HeadLook", ReadHeadLook);
}

} // namespace engine
