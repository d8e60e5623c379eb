/*
 * Measures frame time over windows of about one second and draws the latest averages in the upper
 * right corner. Update gathers frames and CloseWindow turns them into the shown values, while
 * AddTime lets other code add its own timings by key. An empty updateTime switches all of this
 * off: Start fills it and Reset empties it.
 */
#include "app/FPSDisplay.h"

#include "app/Config.h"
#include "app/ServerConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"

void FPSDisplay::AddTime(const std::string& key, float value) {
    if (!updateTime) return;
    (*updateTime)[key] += value;
}

void FPSDisplay::Reset() {
    isShow = true;
    updateTime.reset();
    isMatch = false;
    cameraType = 0;
    pitcherOverall = 0;
    batterOverall = 0;
    latencyGap = 0;
    overallHome = 0;
    overallAway = 0;
}

void FPSDisplay::Start() {
    timeA = engine::Time::TimeSinceSceneLoad();
    updateTime.emplace();
    time_.clear();
    engine::Object::KeepAcrossLoads(gameObject());
}

void FPSDisplay::Update() {
    if (!updateTime) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) isShow = !isShow;
    deltaTime += engine::Time::UnscaledDeltaTime();
    if (engine::Time::UnscaledTime() <= timeA + 1.0f) {
        // The frame that closes the window does not reach this line, which is why CloseWindow adds
        // one.
        ++fps;
        return;
    }
    CloseWindow();
}

void FPSDisplay::CloseWindow() {
    lastFPS = fps + 1;
    // Average milliseconds per frame: 59 counted frames and the closing one over 1.02 seconds give
    // 17 ms.
    lastTime = deltaTime / static_cast<float>(lastFPS) * 1000.0f;
    // Keyed sums are averaged over all frames of the window, including those that added nothing. A
    // key without new time keeps its last average.
    for (const auto& [key, value] : *updateTime) time_[key] = value / static_cast<float>(lastFPS) * 1000.0f;
    // Empties the sums but leaves updateTime set, so measuring goes on.
    updateTime->clear();
    timeA = engine::Time::UnscaledTime();
    fps = 0;
    deltaTime = 0;
}

std::string FPSDisplay::FrameLine() const { return engine::Format("{0:0.0} ms ({1:0.} fps)", lastTime, lastFPS); }

std::string FPSDisplay::ResolutionLine() const {
    const engine::Resolution resolution = engine::Screen::CurrentResolution();
    return engine::Format("[ {0} x {1} ]", resolution.width, resolution.height);
}

std::string FPSDisplay::ServerLine() const {
    if (!Config::serverConfig) return std::string();
    return engine::Format("[{0}] {1}", Config::serverConfig->selectedConfig, Config::serverConfig->GetServerIP());
}

void FPSDisplay::OnGui() {
    if (!updateTime || !isShow) return;
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::UpperRight;
    style.fontSize = height / 40;
    style.color = engine::Color::white;
    style.bold = true;
    // The text is right-aligned, so the reduced width leaves a margin of 10 at the right edge.
    engine::Rect rect(0, 0, static_cast<float>(width - 10), static_cast<float>(height / 50 - 10));
    // The spacing grows with the screen: 15 at a height of 480, 33.75 at 1080.
    const float step = static_cast<float>(height) / 480.0f * 15.0f;
    std::string lines[] = {FrameLine(), ResolutionLine(), ServerLine()};
    for (const std::string& line : lines) {
        // An empty line, such as the server line without a configuration, takes up no row.
        if (line.empty()) continue;
        engine::Gui::Label(rect, line, style);
        rect.y += step;
    }
}
