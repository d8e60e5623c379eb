#pragma once
// Unit::UnitTextureBlend: shows its sprites one after another with a timed cross-fade, drawn by
// the blend shader through one material shared by every such panel (the last write in a frame
// wins). The shader takes the current sprite's texture as "_MainTex", the next one's as
// "_SubTex" and the progress as "_VarCont1".
//
//   blend->AddSprite("GameTutorial", "LOADING_IMG_003");
//   blend->PlayTo(0, 2, 1.0f);   // 0 to 1, then 1 to 2
#include "engine/core/Asset.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Unit {

class UnitTextureBlend : public engine::Cloneable<UnitTextureBlend, UIBase> {
public:
    static constexpr const char* kShaderName = "Vark Shader/UIFX/Blend_Comp";

    struct Setting {
        bool isPlaying = false;
        float timeScale = 1;
        // Progress of the current cross-fade, 0 towards 1.
        float blendValue = 0;
        // The sprite being faded out.
        int index = 0;
        int finishIndex = 0;
    };

    engine::Ref<engine::Image> target;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    bool isInit = false;
    Setting setting;

    // Puts the blend shader into the engine's shader list; called at start-up.
    static void RegisterShader();
    // The shared material; none until a panel has initialised.
    static engine::Ref<engine::Material> targetMtrl();

    // Once: the panel base's set-up, then the shared material on the target. Stays
    // uninitialised without a target or the shader.
    void Init() override;
    // Nothing when the atlas cannot be loaded ("UI" resources, the type's own folder).
    void AddSprite(const std::string& atlasName, const std::string& spriteName);
    void AddSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& spriteName);
    void AddSprite(const engine::Ref<engine::Sprite>& sprite);
    // A present sprite at a valid position; otherwise nothing.
    void ChangeTexture(int position, const engine::Ref<engine::Sprite>& sprite);
    // One cross-fade from the current sprite to the next.
    void Play(float timeScale);
    // Cross-fades from start onward until stop is reached (wrapping past the last sprite).
    void PlayTo(int start, int stop, float timeScale);
    // The pair (position, next) without fading; nothing unless both are valid.
    void SetTexture(int position);
    // position + 1, or 0 past the last sprite.
    int NextIndex(int position) const;

    void Start() override { Init(); }
    // The fade advances by the fixed step times the time scale per rendered frame.
    void Update() override;

private:
    bool IsValid(int position) const { return position >= 0 && position < static_cast<int>(sprites.size()); }
    static void SetBlend(float value);
};

} // namespace Unit
