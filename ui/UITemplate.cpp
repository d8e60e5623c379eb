/*
 * Registers panel builders as UI templates and turns a loaded template into its panel object. Load
 * fetches the asset through the AssetManager and hands it to ObjectOf, which also deals with an
 * asset that was not found.
 */
#include "ui/UITemplate.h"

#include "app/AssetManager.h"
#include "engine/ui/RectTransform.h"

namespace {

bool IsUI(const engine::Object& object) {
    return dynamic_cast<engine::RectTransform*>(object.TransformRaw()) != nullptr;
}

} // namespace

engine::Ref<engine::Template> UITemplate::Register(const std::string& path, Builder builder) {
    // An empty builder is accepted and leaves the panel as RegisterUI made it.
    return engine::Templates::RegisterUI(path, [builder = std::move(builder)](const engine::Ref<engine::Object>& panel) {
        if (builder) builder(panel);
    });
}

engine::Ref<engine::Object> UITemplate::ObjectOf(const engine::Ref<engine::Template>& asset) {
    engine::Template* source = asset.Get();
    if (!source) return {};
    engine::Ref<engine::Object> root = source->Prototype();
    // With no child, or with two or more, the plain root itself is the answer.
    if (!root || IsUI(*root) || root->ChildCount() != 1) return root;
    engine::Ref<engine::Object> child = root->Child(0);
    return IsUI(*child) ? child : root;
}

engine::Ref<engine::Object> UITemplate::Load(const std::string& contents, const std::string& path,
                                             const std::string& name) {
    if (name.empty()) return {};
    return ObjectOf(AssetManager::Inst().LoadAssetRes<engine::Template>(RESOURCE_TYPE::UI, contents, path, name));
}
