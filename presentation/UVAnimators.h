#pragma once
// Texture-offset animators of the stadium boards and interface art: stacked panels scrolled one
// at a time, a UI graphic's continuous scroll, a sprite-sheet player and a constant scroller.
// A count of panels, tiles or frames per second of 0 leaves an animator idle with an error line.
#include "app/CustomTimer.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Graphic;
}

namespace Vark::Models {

// Waits, then scrolls to the next of verticalCount panels stacked in the texture.
class ScrollUVAnimator : public engine::Component {
public:
    int mtrlIndex = 0;
    int verticalCount = 1;
    float waitTime = 0;
    float scrollTime = 0;
    CustomTimer timer;
    int state = 0;
    engine::Ref<engine::MeshRenderer> render;
    int currIndex = 0;

    void Start() override;
    void Update() override;

private:
    bool idle_ = false;
};

// Scrolls a UI graphic's material through "_TexScrollX", "_TexScrollY" and "_Tiling".
class ScrollingUV : public engine::Component {
public:
    engine::Ref<engine::Graphic> graphic;
    engine::Vector2 offset;
    engine::Vector2 uvAnimationRate{1, 0};
    bool mInit = false;
    bool mIsDraw = false;
    engine::Vector2 mUVOffset;
    engine::Vector4 mTiling{1, 1, 1, 1};
    engine::Ref<engine::Material> mtrl;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { ResetData(); }
    void ResetData();

private:
    void Write();
};

// Plays the tile_x x tile_y frames of a sheet at fps while its renderer is visible.
class TileUVAnimator : public engine::Component {
public:
    int tile_x = 1;
    int tile_y = 1;
    float fps = 0;
    engine::Vector2 texScale_src;
    engine::Vector2 texScale_dst;
    engine::Ref<engine::MeshRenderer> render;
    int currIndex = -1;

    void Start() override;
    void Update() override;

private:
    bool idle_ = false;
};

// Scrolls "_MainTex" at speed per real second along one axis, wrapping above 1.
class UVanimator : public engine::Component {
public:
    enum class UV_dir { Horizontal = 0, Vertical = 1 };

    engine::Ref<engine::Material> mtrl;
    engine::Vector2 offset;
    float speed = 0;
    UV_dir dir = UV_dir::Horizontal;

    void Start() override;
    void LateUpdate() override;
};

} // namespace Vark::Models
