#pragma once
// What a frame is shown on, played on and driven by. Headless (the default) none is installed:
// the clock is the simulated one, input comes only from InputSim, rendering and audio are
// recorded. A windowed backend installs its own before Engine::Start; the game does not change.
namespace engine {

class Camera;

// How much unscaled time a frame covers, and the pace of frames.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Phase 1: the unscaled delta of the frame beginning (the engine caps the scaled delta).
    virtual double FrameDelta(double frameLength) = 0;
    // After the frame: waits, if the source paces frames.
    virtual void EndFrame() {}
};

// Outside events turned into injected input (InputSim, AppNotices) at the start of phase 2.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll() = 0;
};

// Draws the frame in phase 12, after the render records and before the immediate-mode GUI, and
// that pass's labels over it after the pass.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void RenderFrame() = 0;
    virtual void RenderGui() {}
    // An explicit Camera::Render: draws that camera into its target now.
    virtual void RenderCamera(Camera& /*camera*/) {}
};

// Plays what the audio sources play, at the end of each frame.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Update() = 0;
};

// The installed backends (not owned; null = headless). Engine::Shutdown leaves them installed.
class Backends {
public:
    static void SetClock(ClockSource* clock);
    static void SetInput(InputSource* input);
    static void SetRender(RenderBackend* render);
    static void SetAudio(AudioBackend* audio);
    static ClockSource* Clock();
    static InputSource* Input();
    static RenderBackend* Render();
    static AudioBackend* Audio();
};

} // namespace engine
