/*
 * Ties the device, media and rendering state to the engine's life cycle through hooks. A start
 * resets them from the stored config; each frame then applies a pending resolution and advances
 * audio and video before the later phases run.
 */
#include "engine/core/DeviceServices.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoLog.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/java/JavaStub.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Runs at start and at shutdown; only a start resets, so records stay readable after a run
// has ended (a quit or kill is itself recorded).
void ResetForStart() {
    // Engine::Start sets the started flag only after its reset hooks, while Quit and Shutdown run
    // them with it still set.
    if (Engine::IsStarted()) return;
    const EngineConfig& config = Engine::Config();
    Clock::Reset();
    Application::Reset(config);
    Device::Reset(config);
    Screen::Reset(config);
    Quality::Reset();
    Clipboard::Reset();
    DeviceLog::Clear();
    AudioListener::Reset();
    AudioSource::Reset();
    AudioLog::Clear();
    VideoPlayer::Reset();
    VideoLog::Clear();
    RenderTexture::Reset();
    Camera::Reset();
    java::Stub::Reset();
}

void BeginFrame() {
    Screen::ApplyPendingResolution();
    // The engine has already begun the frame's time, so this is the current frame's delta.
    const double delta = TimeControl::UnscaledDeltaDouble();
    AudioSource::AdvanceAll(delta);
    VideoPlayer::AdvanceAll(delta);
}

} // namespace

// Hooks are only ever appended, so a second call would advance the media twice a frame.
void InstallDeviceServices() {
    Engine::AddResetHook(ResetForStart);
    Engine::AddPhaseHook(Phase::Begin, BeginFrame);
    Engine::AddPhaseHook(Phase::Render, Camera::RenderPass);
}

} // namespace engine
