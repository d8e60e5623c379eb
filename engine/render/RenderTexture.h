#pragma once
// A texture cameras and video players draw into. Headless it holds its description only.
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"

#include <memory>

namespace engine {

ENGINE_ENUM(RenderTextureFormat, (Default, 0), (ARGB32, 1), (RGB565, 2), (ARGBHalf, 3), (Depth, 4))

class RenderTexture : public Asset {
public:
    // The depth value is stored as given.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    std::string TypeName() const override { return "RenderTexture"; }

    // A new texture of the same size, depth and format (not created).
    static std::unique_ptr<RenderTexture> FromDescriptorOf(const RenderTexture& model);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    RenderTextureFormat Format() const { return format_; }

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // The texture drawing goes to when no camera says otherwise (none: the screen).
    static void SetActive(const Ref<RenderTexture>& texture);
    static Ref<RenderTexture> Active();
    // Engine start.
    static void Reset();

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
};

} // namespace engine
