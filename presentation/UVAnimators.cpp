/*
 * Animates textures by changing material offsets or shader values each frame. ScrollUVAnimator
 * moves between stacked panels with pauses, TileUVAnimator flips through the frames of a tile
 * sheet, and ScrollingUV and UVanimator slide without stopping. Each one finds its renderer or
 * graphic in Start or Awake, and its per-frame method does nothing when that setup failed.
 */
#include "presentation/UVAnimators.h"

#include "app/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "presentation/PresentationTime.h"

#include <algorithm>
#include <cmath>

namespace Vark::Models {

namespace {
constexpr const char* kTag = "[UV]";

engine::Material* MaterialOf(const engine::Ref<engine::MeshRenderer>& render) {
    return render ? render->material().Get() : nullptr;
}
} // namespace

void ScrollUVAnimator::Start() {
    timer.SetActive(true);
    state = 0;
    render = GetComponent<engine::MeshRenderer>();
    currIndex = 0;
    // Update divides by verticalCount, so a count of zero or less must keep it from running.
    idle_ = verticalCount <= 0 || !render;
    if (verticalCount <= 0) Vark::Log::Error(kTag, "ScrollUVAnimator {0} : {1} panels, left idle", Name(), verticalCount);
    else if (!render) Vark::Log::Error(kTag, "ScrollUVAnimator {0} : no mesh renderer, left idle", Name());
}

void ScrollUVAnimator::Update() {
    PresentationTime::Scope timed;
    if (idle_) return;
    timer.AddDeltaTime();
    // State 0 waits and state 1 scrolls; each change restarts the timer.
    if (state == 1) {
        if (timer.Time() > scrollTime) {
            state = 0;
            timer.SetTime(0);
        }
    } else if (timer.Time() > waitTime) {
        state = 1;
        timer.SetTime(0);
        // The index moves on as a scroll begins, so after Start the first scroll is that of panel
        // 1, or of panel 0 when there is just one. After the last panel it wraps to 0.
        currIndex = currIndex + 1 >= verticalCount ? 0 : currIndex + 1;
    }
    // Nothing is written while waiting, so the material holds its last offset.
    if (state != 1) return;
    const float n = static_cast<float>(verticalCount);
    // A scroll time of zero or less jumps to the end of the panel instead of dividing by it.
    const float t = scrollTime > 0 ? std::clamp(timer.Time() / scrollTime, 0.0f, 1.0f) : 1.0f;
    const float from = static_cast<float>(currIndex) / n, to = static_cast<float>(currIndex + 1) / n;
    // With four panels and index 1, the range is 0.25 to 0.5, so the vertical offset runs from
    // 0.75 down to 0.5.
    if (engine::Material* material = MaterialOf(render)) material->SetMainTextureOffset({1, 1 - (from + (to - from) * t)});
}

void ScrollingUV::Awake() {
    mInit = false;
    // A graphic or material that is already set wins; the component's own is only the fallback.
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        Vark::Log::Error("[ UGUI :: ScrollingUV ]", "Not setting MaskableGraphic Object");
        return;
    }
    if (!mtrl) mtrl = graphic->material();
    if (!mtrl) {
        Vark::Log::Error("[ UGUI :: ScrollingUV ]", "Not found Material");
        return;
    }
    // Set only once a material is found; LateUpdate and ResetData rely on it.
    mInit = true;
    mUVOffset = offset;
    Write();
}

void ScrollingUV::Write() {
    engine::Material* material = mtrl.Get();
    if (!material) return;
    material->SetFloat("_TexScrollX", mUVOffset.x);
    material->SetFloat("_TexScrollY", mUVOffset.y);
    material->SetVector("_Tiling", mTiling);
}

void ScrollingUV::LateUpdate() {
    PresentationTime::Scope timed;
    if (!mInit) return;
    const float dt = engine::Time::DeltaTime();
    mUVOffset = engine::Vector2(mUVOffset.x + uvAnimationRate.x * dt, mUVOffset.y + uvAnimationRate.y * dt);
    Write();
}

void ScrollingUV::ResetData() {
    if (!mInit) return;
    // Goes back to the configured start offset and shows it at once, without waiting for the next
    // frame.
    mUVOffset = offset;
    Write();
}

void TileUVAnimator::Start() {
    render = GetComponent<engine::MeshRenderer>();
    // No real frame is -1, so the first visible Update always writes its offset.
    currIndex = -1;
    // Writing the test as !(fps > 0) also rejects NaN. The tile counts are divisors and must be
    // positive.
    idle_ = tile_x <= 0 || tile_y <= 0 || !(fps > 0) || !render;
    if (idle_) {
        Vark::Log::Error(kTag, "TileUVAnimator {0} : tiles {1} x {2} at {3} fps{4}, left idle", Name(), tile_x, tile_y, fps,
                         render ? "" : " without a mesh renderer");
        return;
    }
    texScale_src = engine::Vector2(1.0f / static_cast<float>(tile_x), 1.0f / static_cast<float>(tile_y));
    texScale_dst = MaterialOf(render) ? MaterialOf(render)->mainTextureScale() : engine::Vector2(1, 1);
    if (tile_x == 1) texScale_dst.x = texScale_src.x;
}

void TileUVAnimator::Update() {
    PresentationTime::Scope timed;
    if (idle_ || !render || !render->IsVisible()) return;
    const int frames = tile_x * tile_y;
    // The frame comes from the time since scene load, so a hidden object picks up at the current
    // frame. With 4 x 2 tiles at 10 fps, 1.35 s gives 13 % 8 = 5, which is column 1, row 1.
    const int f = static_cast<int>(std::floor(engine::Time::TimeSinceSceneLoad() * fps)) % frames;
    if (f == currIndex) return;
    currIndex = f;
    engine::Material* material = MaterialOf(render);
    if (!material) return;
    if (tile_x == 1) {
        material->SetMainTextureOffset({1, 1 - static_cast<float>(f) / static_cast<float>(tile_y)});
    } else {
        const int column = f % tile_x, row = f / tile_x;
        // Steps by the material's own texture scale, read in Start. At a scale of 0.25 by 0.5,
        // column 1 and row 1 give the offset (0.25, 0.5).
        material->SetMainTextureOffset(
            {texScale_dst.x * static_cast<float>(column), 1 - texScale_dst.y * static_cast<float>(row)});
    }
}

void UVanimator::Start() {
    engine::Ref<engine::MeshRenderer> render = GetComponent<engine::MeshRenderer>();
    if (!render) {
        Vark::Log::Error(kTag, "UVanimator {0} : no mesh renderer, left idle", Name());
        return;
    }
    mtrl = render->material();
    // Scrolling continues from the material's own offset instead of jumping to zero.
    if (mtrl) offset = mtrl->mainTextureOffset();
}

void UVanimator::LateUpdate() {
    PresentationTime::Scope timed;
    engine::Material* material = mtrl.Get();
    if (!material) return;
    const float scale = engine::Time::TimeScale();
    // Skipped at time scale 0, which would otherwise divide by zero; the texture stands still
    // while paused.
    if (scale > 0) {
        // Real time: game speed does not change the scroll.
        const float step = engine::Time::DeltaTime() / scale * speed;
        if (dir == UV_dir::Horizontal) offset.x += step;
        else offset.y += step;
        material->SetMainTextureOffset(offset);
    }
    // Runs after the write, so an offset past 1 is shown once and the next step starts from 0.
    if (offset.x > 1) offset.x = 0;
    if (offset.y > 1) offset.y = 0;
}

} // namespace Vark::Models
