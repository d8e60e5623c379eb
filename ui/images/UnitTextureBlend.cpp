/*
 * Steps through a list of sprites, writing the current and next textures and a blend value to one
 * static material. Init builds that material or reuses it and puts it on the target. Play and
 * PlayTo only set up the state and the first pair; Update then moves the blend on each frame, and
 * at 1 advances the index until it equals finishIndex. Update does nothing before Init has
 * succeeded, so a playback started early waits.
 */
#include "ui/images/UnitTextureBlend.h"

#include "app/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

#include <memory>

namespace Unit {

namespace {

// Made by the first panel that initialises and kept for the run; remade only after an engine
// restart took its shader away.
std::unique_ptr<engine::Material>& SharedMaterial() {
    static std::unique_ptr<engine::Material> material;
    return material;
}

engine::Ref<engine::Asset> TextureOf(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? engine::Ref<engine::Asset>(sprite->Texture()) : engine::Ref<engine::Asset>();
}

} // namespace

void UnitTextureBlend::RegisterShader() { engine::Shader::Load(kShaderName); }

engine::Ref<engine::Material> UnitTextureBlend::targetMtrl() {
    std::unique_ptr<engine::Material>& material = SharedMaterial();
    // Drops a material whose shader is gone, so this can return none again after it has returned
    // one; Init then builds a new one. Ownership stays with the static pointer.
    if (material && !material->shader()) material.reset();
    return engine::Ref<engine::Material>(material.get());
}

void UnitTextureBlend::Init() {
    if (isInit) return;
    UIBase::Init();
    if (!target) return;
    if (!targetMtrl()) {
        engine::Ref<engine::Shader> shader = engine::Shader::Find(kShaderName);
        if (!shader) {
            engine::Log::ErrorOnce(std::string("[UI] shader not found : ") + kShaderName);
            return;
        }
        SharedMaterial() = std::make_unique<engine::Material>(shader);
    }
    target->SetMaterial(targetMtrl());
    // Set last, so a call that stopped early can be repeated; the base set-up then runs again.
    isInit = true;
}

void UnitTextureBlend::AddSprite(const std::string& atlasName, const std::string& spriteName) {
    engine::Ref<engine::SpriteAtlas> atlas =
        AssetManager::Inst().LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "", atlasName);
    if (atlas) AddSprite(atlas, spriteName);
}

void UnitTextureBlend::AddSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& spriteName) {
    if (!atlas) return;
    engine::Ref<engine::Sprite> sprite = atlas->GetSprite(spriteName);
    if (!sprite) engine::Log::Error("[UI] sprite not found : " + atlas->Name() + " / " + spriteName);
    // A missing sprite is added as an empty entry, so the sprites after it keep their positions.
    AddSprite(sprite);
}

void UnitTextureBlend::AddSprite(const engine::Ref<engine::Sprite>& sprite) { sprites.push_back(sprite); }

void UnitTextureBlend::ChangeTexture(int position, const engine::Ref<engine::Sprite>& sprite) {
    if (IsValid(position) && sprite) sprites[static_cast<size_t>(position)] = sprite;
}

int UnitTextureBlend::NextIndex(int position) const {
    // With three sprites 1 gives 2, while 2 and 9 give 0. An empty list also gives 0, which
    // IsValid then rejects.
    return position + 1 < static_cast<int>(sprites.size()) ? position + 1 : 0;
}

void UnitTextureBlend::SetTexture(int position) {
    const int next = NextIndex(position);
    if (!IsValid(position) || !IsValid(next)) return;
    const engine::Ref<engine::Sprite>& shown = sprites[static_cast<size_t>(position)];
    if (target) target->sprite = shown;
    if (engine::Ref<engine::Material> material = targetMtrl()) {
        material->SetTexture("_MainTex", TextureOf(shown));
        material->SetTexture("_SubTex", TextureOf(sprites[static_cast<size_t>(next)]));
    }
}

void UnitTextureBlend::SetBlend(float value) {
    if (engine::Ref<engine::Material> material = targetMtrl()) material->SetFloat("_VarCont1", value);
}

void UnitTextureBlend::Play(float timeScale) {
    setting.isPlaying = true;
    setting.timeScale = timeScale;
    setting.blendValue = 0;
    // One step ahead, so the first completed fade ends the playback: from index 2 of three sprites
    // the finish is 0.
    setting.finishIndex = NextIndex(setting.index);
    SetTexture(setting.index);
    SetBlend(0);
}

void UnitTextureBlend::PlayTo(int start, int stop, float timeScale) {
    setting.timeScale = timeScale;
    setting.blendValue = 0;
    setting.index = start;
    setting.isPlaying = true;
    // Compared only after the index has moved, so stop equal to start runs a full round: 0 to 0
    // over three sprites takes three fades. A stop outside the list is never met.
    setting.finishIndex = stop;
    SetTexture(start);
    SetBlend(0);
}

void UnitTextureBlend::Update() {
    if (!isInit || !setting.isPlaying) return;
    setting.blendValue += engine::Time::FixedDeltaTime() * setting.timeScale;
    if (setting.blendValue < 1) {
        SetBlend(setting.blendValue);
        return;
    }
    // The part above 1 is dropped, not carried into the next fade, so fades with the same step and
    // scale take the same number of frames.
    setting.blendValue = 0;
    setting.index = NextIndex(setting.index);
    if (setting.index != setting.finishIndex)
        SetTexture(setting.index);
    else
        setting.isPlaying = false;
}

} // namespace Unit
