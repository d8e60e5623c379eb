#pragma once
// FPSDisplay: the frame-rate overlay. Counts frames over one-second windows of unscaled time
// and draws, upper right, the milliseconds per frame and frames per second of the last window,
// the screen resolution and the selected server. The L key toggles it. The object it lives on
// survives scene changes once started.
#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <string>

class FPSDisplay : public engine::Cloneable<FPSDisplay> {
public:
    // Adds to the key's time of the current window; nothing before a display has started.
    static void AddTime(const std::string& key, float value);
    // The static values back to their set-up state.
    static void Reset();

    void Start() override;
    void Update() override;
    void OnGui() override;

    // The overlay's text lines, top to bottom.
    std::string FrameLine() const;
    std::string ResolutionLine() const;
    // Empty without a loaded server list.
    std::string ServerLine() const;

    static inline bool isShow = true;
    // Per-key times added during the current window; none until a display starts.
    static inline std::optional<std::map<std::string, float>> updateTime;

    std::map<std::string, float> time_;
    float timeA = 0;
    int fps = 0;
    float deltaTime = 0;
    int lastFPS = 0;
    float lastTime = 0;

    // Values other parts store for display; the overlay does not draw them.
    static inline bool isMatch = false;
    static inline int cameraType = 0;
    static inline int pitcherOverall = 0;
    static inline int batterOverall = 0;
    static inline float latencyGap = 0;
    static inline int overallHome = 0;
    static inline int overallAway = 0;

private:
    void CloseWindow();
};
