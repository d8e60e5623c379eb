#pragma once
// LogoSceneUI: the logo page. Plays its two clips one after the other on the video player into
// a 1280 x 720 render texture shown by the logo image, then calls onNextScene.
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Asset.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class LogoSceneUI : public engine::Cloneable<LogoSceneUI, UIBase> {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kDepth = 100;

    void Init() override;
    // The next clip, or onNextScene after the last one.
    void EndReached();

    engine::Ref<engine::VideoClip> clips[2];
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> imageLogo;
    std::vector<engine::Ref<engine::VideoClip>> listClip;
    int playIndex = 0;
    engine::Ref<engine::RenderTexture> renderTexture;
    std::function<void()> onNextScene;

private:
    std::shared_ptr<engine::RenderTexture> target_;
};
