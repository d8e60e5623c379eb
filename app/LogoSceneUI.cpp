/*
 * Plays the logo clips through one step method, EndReached. Init calls it once to start the first
 * clip, and the player's end event calls it after each clip.
 */
#include "app/LogoSceneUI.h"

void LogoSceneUI::Init() {
    UIBase::Init();
    playIndex = 0;
    listClip = {clips[0], clips[1]};
    if (videoPlayer) {
        videoPlayer->SetDirectAudioVolume(0, 1.0f);
        engine::Ref<LogoSceneUI> self(this);
        videoPlayer->onClipEnd.push_back([self](const engine::Ref<engine::VideoPlayer>&) {
            if (self) self->EndReached();
        });
    }
    target_ = std::make_shared<engine::RenderTexture>(kWidth, kHeight, kDepth);
    target_->Create();
    // target_ owns the texture, and renderTexture refers to the same object for the image and the
    // player.
    renderTexture = engine::Ref<engine::RenderTexture>(target_.get());
    if (imageLogo) imageLogo->texture = renderTexture;
    if (videoPlayer) videoPlayer->targetTexture = renderTexture;
    EndReached();
}

void LogoSceneUI::EndReached() {
    // With two clips, playIndex 0 and 1 each start one, and the third call finds 2 and runs
    // onNextScene.
    if (playIndex < static_cast<int>(listClip.size())) {
        if (videoPlayer) {
            videoPlayer->clip = listClip[static_cast<size_t>(playIndex)];
            videoPlayer->Play();
        }
        ++playIndex;
        return;
    }
    if (onNextScene) onNextScene();
}
